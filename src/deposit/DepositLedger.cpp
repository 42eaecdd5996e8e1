#include "deposit/DepositLedger.h"

#include <algorithm>

#include "deposit/FunctionDefine.h"
#include "engine/platform/PreferenceStore.h"
#include "net/Commodity.h"
#include "net/DebugLog.h"
#include "net/JsonHelper.h"

namespace NetWork {
namespace {

struct PendingList {
    std::vector<DepositLedger::PendingOrder> orders;

    template <class Io>
    void JsonFields(Io& io) {
        io("orders", orders);
    }
};

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Default();
}

}  // namespace

std::vector<std::string> DepositLedger::Credited() {
    std::vector<std::string> keys;
    const std::string text = Store().GetString(kCreditedKey);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) keys.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

bool DepositLedger::IsCredited(const std::string& key) {
    const std::vector<std::string> keys = Credited();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool DepositLedger::ClaimCredit(const std::string& key) {
    if (key.empty() || key.find('\n') != std::string::npos) {
        DebugLog::LogError("DepositLedger: an order without a usable id is not credited");
        return false;
    }
    std::vector<std::string> keys = Credited();
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
        DebugLog::LogWarning("DepositLedger: order " + key + " was credited before; not again");
        return false;
    }
    keys.push_back(key);
    if (keys.size() > kCreditedKept) keys.erase(keys.begin(), keys.end() - kCreditedKept);
    std::string text;
    for (const std::string& k : keys) text += k + "\n";
    Store().SetString(kCreditedKey, text);
    std::vector<PendingOrder> pending = Pending();
    std::erase_if(pending, [&](const PendingOrder& o) { return o.key == key; });
    StorePending(pending);
    return true;
}

bool DepositLedger::ReportPaid(const std::string& key, const std::shared_ptr<Commodity>& commodity) {
    if (!ClaimCredit(key)) return false;
    FunctionDefine* config = FunctionDefine::Instance;
    if (config && !config->chargeSuccessCallBackParams1.IsEmpty())
        config->chargeSuccessCallBackParams1.Invoke(commodity);
    else if (creditWithoutListener)
        creditWithoutListener(commodity);
    else
        DebugLog::LogError("DepositLedger: order " + key + " is paid but nothing credits it");
    Store().Save();
    return true;
}

std::vector<DepositLedger::PendingOrder> DepositLedger::Pending() {
    const std::string text = Store().GetString(kPendingKey);
    if (text.empty()) return {};
    std::string reason;
    std::optional<PendingList> list = JsonHelper::ToObject<PendingList>(text, &reason);
    if (!list) {
        DebugLog::LogError("DepositLedger: the pending orders could not be read (" + reason + "); dropped");
        return {};
    }
    return std::move(list->orders);
}

void DepositLedger::StorePending(const std::vector<PendingOrder>& orders) {
    if (orders.empty()) {
        Store().DeleteKey(kPendingKey);
        return;
    }
    PendingList list{orders};
    Store().SetString(kPendingKey, JsonHelper::ToJson(list));
}

void DepositLedger::RecordPending(const PendingOrder& order) {
    if (order.key.empty() || IsCredited(order.key)) return;
    std::vector<PendingOrder> orders = Pending();
    std::erase_if(orders, [&](const PendingOrder& o) { return o.key == order.key; });
    orders.push_back(order);
    if (orders.size() > kPendingKept) orders.erase(orders.begin(), orders.end() - kPendingKept);
    StorePending(orders);
    Store().Save();
}

void DepositLedger::UpdatePending(const PendingOrder& order) {
    std::vector<PendingOrder> orders = Pending();
    for (PendingOrder& o : orders)
        if (o.key == order.key) {
            o = order;
            StorePending(orders);
            Store().Save();
            return;
        }
}

void DepositLedger::Forget(const std::string& key) {
    std::vector<PendingOrder> orders = Pending();
    const std::size_t before = orders.size();
    std::erase_if(orders, [&](const PendingOrder& o) { return o.key == key; });
    if (orders.size() == before) return;
    StorePending(orders);
    Store().Save();
}

std::shared_ptr<Commodity> DepositLedger::PackOf(const PendingOrder& order) {
    auto pack = std::make_shared<Commodity>();
    pack->id = order.chargeId;
    pack->amount = order.amount;
    pack->posision = order.posision;
    return pack;
}

}  // namespace NetWork
