#include "deposit/DepositRecovery.h"

#include <ctime>
#include <memory>
#include <string>

#include "deposit/DepositLedger.h"
#include "deposit/TransportWatch.h"
#include "net/ApiHttpManager.h"
#include "net/ChargeWebviewCommitRequest.h"
#include "net/ChargeWebviewCommitResponse.h"
#include "net/DebugLog.h"
#include "paycenter/QueryOrderRequest.h"
#include "paycenter/QueryOrderResponse.h"
#include "paycenter/QueryOrderState.h"

namespace NetWork {
namespace {

constexpr int kPaid = 3;

struct Outcome {
    bool answered = false;
    int status = -1;  // the order's state; -1 without a usable answer
};

std::shared_ptr<Outcome> Ask(const DepositLedger::PendingOrder& order, TransportWatch& watch) {
    auto outcome = std::make_shared<Outcome>();
    if (order.payCenter) {
        auto request =
            std::make_shared<NetWorkPayC::QueryOrderRequest>(order.orderNo, [outcome](std::string text) {
                outcome->answered = true;
                auto answer = NetWorkPayC::PayCenterResponse::ToObject<NetWorkPayC::QueryOrderResponse>(text);
                if (answer && !answer->IsFailed() && answer->data) outcome->status = answer->data->status;
            });
        watch = TransportWatch(true, NetWorkPayC::QueryOrderRequest::API);
        request->Get();
    } else {
        // Committing again is how the game server tells an order's state; it settles nothing.
        auto request = std::make_shared<ChargeWebviewCommitRequest>(
            order.orderId, "", "", [outcome](std::shared_ptr<Response> response) {
                outcome->answered = true;
                auto commit = std::dynamic_pointer_cast<ChargeWebviewCommitResponse>(response);
                if (commit && commit->code == 0 && commit->data) outcome->status = commit->data->status;
            });
        watch = TransportWatch(false, std::string(ChargeWebviewCommitRequest::kApi));
        ApiHttpManager::Post(request);
    }
    return outcome;
}

}  // namespace

void DepositRecovery::Start() {
    StartCoroutine(Run());
}

engine::Task DepositRecovery::Run() {
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    // A named list: a temporary in a coroutine's range-for does not reliably live across waits.
    const std::vector<DepositLedger::PendingOrder> pending = DepositLedger::Pending();
    for (DepositLedger::PendingOrder order : pending) {
        if (now - order.createdAt > DepositLedger::kPendingMaxAgeSeconds ||
            order.checks >= DepositLedger::kPendingMaxChecks) {
            DebugLog::LogWarning("DepositRecovery: order " + order.key + " is given up");
            DepositLedger::Forget(order.key);
            continue;
        }
        ++order.checks;
        DepositLedger::UpdatePending(order);
        TransportWatch watch;
        std::shared_ptr<Outcome> outcome = Ask(order, watch);
        // A plain loop: a capturing lambda in the awaited expression is destroyed twice by this
        // compiler's coroutines.
        while (!outcome->answered && !watch.Gone()) co_await engine::NextFrame();
        if (outcome->status == kPaid) {
            DebugLog::Log("DepositRecovery: order " + order.key + " was paid; crediting it");
            DepositLedger::ReportPaid(order.key, DepositLedger::PackOf(order));
        } else if (outcome->status == static_cast<int>(NetWorkPayC::QueryOrderState::PayFailed) ||
                   outcome->status == static_cast<int>(NetWorkPayC::QueryOrderState::PayCancel)) {
            DepositLedger::Forget(order.key);
        }
    }
    finished_ = true;
}

}  // namespace NetWork
