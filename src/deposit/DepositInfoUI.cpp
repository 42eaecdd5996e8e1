#include "deposit/DepositInfoUI.h"

#include <ctime>
#include <utility>

#include "deposit/CreditCardUI.h"
#include "deposit/DepositLedger.h"
#include "deposit/FunctionDefine.h"
#include "deposit/SupportMail.h"
#include "deposit/WebViewCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/ApiHttpManager.h"
#include "net/ChargeCreateRequest.h"
#include "net/ChargeCreateResponse.h"
#include "net/Commodity.h"
#include "net/DebugLog.h"
#include "net/DepositChargeData.h"
#include "net/HelperFuncs.h"
#include "paycenter/LaunchCashAppRequest.h"
#include "paycenter/LaunchCashAppResponse.h"
#include "paycenter/LaunchPaypalRequest.h"
#include "paycenter/LaunchPaypalResponse.h"
#include "paycenter/QueryOrderRequest.h"
#include "paycenter/QueryOrderResponse.h"
#include "paycenter/QueryOrderState.h"

namespace NetWork {

using NetWorkPayC::PayCenterResponse;

namespace {

// What the dialog reads of a pay-center launch answer; PayPal and Cash App answer alike.
struct Launch {
    int status = -1;
    std::string error;
    bool hasData = false;
    std::string step, orderNo, url;
    std::vector<std::string> marks;
};

template <class T>
Launch ReadLaunch(const std::string& text) {
    Launch launch;
    std::optional<T> answer = PayCenterResponse::ToObject<T>(text);
    if (!answer) return launch;
    launch.status = answer->Status();
    launch.error = answer->ErrorString();
    if (answer->data) {
        launch.hasData = true;
        launch.step = answer->data->step;
        launch.orderNo = answer->data->order_no;
        launch.url = answer->data->url;
        launch.marks = answer->data->monitor.sub_string;
    }
    return launch;
}

bool IsWebChannel(const std::string& key) {
    return key == DepositInfoUI::channel_key_paypal || key == DepositInfoUI::channel_key_cash_app;
}

DepositLedger::PendingOrder Pending(bool payCenter, const std::string& orderId, const std::string& orderNo,
                                    const Commodity& pack) {
    DepositLedger::PendingOrder order;
    order.key = payCenter ? DepositLedger::PayCenterKey(orderNo) : DepositLedger::GameServerKey(orderId);
    order.payCenter = payCenter;
    order.orderId = orderId;
    order.orderNo = orderNo;
    order.chargeId = pack.id;
    order.amount = pack.amount;
    order.posision = pack.posision;
    order.createdAt = static_cast<std::int64_t>(std::time(nullptr));
    return order;
}

}  // namespace

DepositInfoUI::DepositInfoUI() {
    RegisterMethod("WatchRequest", &DepositInfoUI::WatchRequest);
}

void DepositInfoUI::_OnCreated() {
    FindControls();
    gameObject()->SetActive(false);
}

void DepositInfoUI::FindControls() {
    engine::GameObject* root = gameObject();
    auto find = [root](const char* path) { return root->FindChild(path); };
    auto button = [&](const char* path) -> engine::Button* {
        engine::GameObject* object = find(path);
        engine::Button* b = object ? object->GetComponent<engine::Button>() : nullptr;
        if (!b) DebugLog::LogError(std::string("DepositInfoUI: no button at ") + path);
        return b;
    };
    if (engine::GameObject* amount = find(kAmountPath)) text_amount = amount->GetComponent<engine::Text>();
    sandboxNotice = find(kSandboxPath);
    OnPaypal = button(kPaypalPath);
    OnCredit = button(kCreditPath);
    OnCashApp = button(kCashAppPath);
    closeBtn = button(kClosePath);
    contactUsBtn = button(kContactPath);
    engine::Ref<DepositInfoUI> self(this);
    // Each channel button takes its channel key as its object name; a press names the channel.
    const std::pair<engine::Button*, const char*> channels[] = {{OnPaypal.get(), channel_key_paypal},
                                                                {OnCredit.get(), channel_key_credit_card},
                                                                {OnCashApp.get(), channel_key_cash_app}};
    for (const auto& [channel, key] : channels) {
        if (!channel) continue;
        channel->gameObject()->name = key;
        channel->onClick.AddListener([self, key = channel->gameObject()->name] {
            if (self) self->OnCharge(key);
        });
    }
    if (engine::Button* close = closeBtn.get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([self] {
            if (self) self->ClosePanel(false);
        });
    }
    if (engine::Button* contact = contactUsBtn.get()) {
        contact->onClick.RemoveAllListeners();
        contact->onClick.AddListener([self] {
            if (self) self->SendServiceEmail();
        });
    }
}

void DepositInfoUI::Show(std::shared_ptr<Commodity> pack) {
    if (!pack) {
        DebugLog::LogError("DepositInfoUI: Show without a pack is ignored");
        return;
    }
    commodity = std::move(pack);
    gameObject()->SetActive(true);
    RefreshAmount();
}

void DepositInfoUI::ClosePanel(bool /*isRealClose*/) {
    gameObject()->SetActive(false);
}

bool DepositInfoUI::isShown() const {
    return gameObject()->activeInHierarchy();
}

void DepositInfoUI::OnEnable() {
    RefreshAmount();
}

void DepositInfoUI::LateUpdate() {
    if (!engine::Input::backKeyDown()) return;
    const WebViewCanvas* page = WebViewCanvas::Instance;
    if (page &&
        (page->gameObject()->activeInHierarchy() || page->closedByBackKeyAt() == engine::Time::frameCount))
        return;  // the page in front takes the press
    // The card form the same press closed has just reopened the dialog.
    if (CreditCardUI::Instance && CreditCardUI::Instance->closedByBackKeyAt() == engine::Time::frameCount)
        return;
    ClosePanel(false);
}

void DepositInfoUI::RefreshAmount() {
    if (engine::Text* amount = text_amount.get())
        amount->text = "$" + HelperFuncs::AutoDoubleCash(commodity ? commodity->amount : 0.0);
    if (engine::GameObject* notice = sandboxNotice.get())
        notice->SetActive(FunctionDefine::Instance && FunctionDefine::Instance->isSandbox);
}

void DepositInfoUI::ReportFailure() {
    HelperFuncs::ShowNotification(kFailedText);
}

void DepositInfoUI::OnCharge(const std::string& channelKey) {
    if (channelKey == channel_key_credit_card) {
        if (!CreditCardUI::Instance || !commodity) {
            DebugLog::LogWarning("DepositInfoUI: card payments are not offered here");
            return;
        }
        CreditCardUI::Instance->Show(commodity);
        ClosePanel(false);
        return;
    }
    if (!IsWebChannel(channelKey)) return;
    if (attempts_.InFlight()) {
        // Its answer decides; a second request would be a second charge.
        DebugLog::LogWarning("DepositInfoUI: a request is still running; the press is ignored");
        return;
    }
    const FunctionDefine* config = FunctionDefine::Instance;
    if (!commodity || !config || config->payCenterUrl.empty()) {
        DebugLog::LogError(commodity ? "DepositInfoUI: no payment back end is configured; nothing is charged"
                                     : "DepositInfoUI: no pack to pay for");
        ReportFailure();
        return;
    }
    DepositChargeData charge;
    charge.name = channelKey;
    charge.app_order_id = HelperFuncs::GenerateOrderId(HelperFuncs::GetUserId());
    charge.amount = commodity->amount;
    charge.call_back_url = "http://";
    charge.currency = "USD";
    charge.charge_id = commodity->id;
    if (config->isPayCenter)
        PayCenterFlow(charge);
    else
        GameServerFlow(charge);
}

std::shared_ptr<PaymentAttempt> DepositInfoUI::Begin(std::shared_ptr<Commodity> pack, TransportWatch watch) {
    std::shared_ptr<PaymentAttempt> attempt = attempts_.Begin(std::move(pack), std::move(watch));
    CancelInvoke("WatchRequest");
    InvokeRepeating("WatchRequest", kWatchSeconds, kWatchSeconds);
    return attempt;
}

bool DepositInfoUI::Settle(const std::shared_ptr<PaymentAttempt>& attempt) {
    const bool fresh = attempts_.Settle(attempt);
    if (!attempts_.InFlight()) CancelInvoke("WatchRequest");
    return fresh;
}

void DepositInfoUI::WatchRequest() {
    std::shared_ptr<PaymentAttempt> attempt = attempts_.TakeAbandoned();
    if (!attempts_.InFlight()) CancelInvoke("WatchRequest");
    if (!attempt) return;
    DebugLog::LogError("DepositInfoUI: the request ended without an answer");
    ReportFailure();
    if (attempt->confirming && FunctionDefine::Instance)
        FunctionDefine::Instance->OnChargeFailed(attempt->pack, -1, "no answer", false);
}

void DepositInfoUI::GameServerFlow(const DepositChargeData& charge) {
    std::shared_ptr<PaymentAttempt> attempt =
        Begin(commodity, TransportWatch(false, std::string(ChargeCreateRequest::kApiPrefix) + charge.method));
    engine::Ref<DepositInfoUI> self(this);
    auto request = std::make_shared<ChargeCreateRequest>(
        charge.method, charge.name, charge.charge_id,
        [self, attempt, channel = charge.name](std::shared_ptr<Response> response) {
            if (self) self->OnChargeCreated(attempt, channel, response);
        });
    request->waitName = kWaitName;
    ApiHttpManager::Post(request);
}

void DepositInfoUI::OnChargeCreated(const std::shared_ptr<PaymentAttempt>& attempt,
                                    const std::string& channel, const std::shared_ptr<Response>& response) {
    if (!Settle(attempt)) return;
    if (!response || response->code != 0) {
        ReportFailure();
        return;
    }
    auto created = std::dynamic_pointer_cast<ChargeCreateResponse>(response);
    if (!created || !created->data) {
        DebugLog::LogError("DepositInfoUI: the charge answer has no data");
        ReportFailure();
        return;
    }
    chargeCreateResponse = created;
    const ChargeCreateResponse::Data& data = *created->data;
    if (data.IsInRisk()) {
        DebugLog::LogWarning("DepositInfoUI: the charge is held by risk control");
        ReportFailure();
        return;
    }
    if (!data.monitor || data.order_id.empty() || data.url.empty()) {
        DebugLog::LogError("DepositInfoUI: the charge answer lacks its monitor, order id or page");
        ReportFailure();
        return;
    }
    if (!WebViewCanvas::Instance) {
        DebugLog::LogError("DepositInfoUI: there is no payment page");
        ReportFailure();
        return;
    }
    DepositLedger::RecordPending(Pending(false, data.order_id, "", *attempt->pack));
    WebViewParams page;
    page.deposite_type = channel;
    page.charge_id = data.charge_id;
    page.order_id = data.order_id;
    page.order_no = "";
    page.url = data.url;
    page.sub_string = data.monitor->sub_string;
    WebViewCanvas::Instance->Show(attempt->pack, std::move(page));
}

void DepositInfoUI::PayCenterFlow(const DepositChargeData& charge) {
    engine::Ref<DepositInfoUI> self(this);
    std::shared_ptr<NetWorkPayC::PayCenterRequest> request;
    std::shared_ptr<PaymentAttempt> attempt;
    auto onResult = [self, charge, &attempt]() {
        return [self, charge, attempt](std::string text) {
            if (self) self->OnLaunched(attempt, charge, text);
        };
    };
    if (charge.name == channel_key_paypal) {
        attempt = Begin(commodity, TransportWatch(true, NetWorkPayC::LaunchPaypalRequest::API));
        request = std::make_shared<NetWorkPayC::LaunchPaypalRequest>(onResult());
    } else {
        attempt = Begin(commodity, TransportWatch(true, NetWorkPayC::LaunchCashAppRequest::API));
        request = std::make_shared<NetWorkPayC::LaunchCashAppRequest>(onResult());
    }
    request->AddParam("app_order_id", charge.app_order_id);
    request->AddParam("amount", charge.amount);
    request->AddParam("callback_url", charge.call_back_url);
    request->AddParam("currency", charge.currency);
    request->waitName(kWaitName);
    request->Post();
}

void DepositInfoUI::OnLaunched(const std::shared_ptr<PaymentAttempt>& attempt,
                               const DepositChargeData& charge, const std::string& text) {
    if (!Settle(attempt)) return;
    const Launch launch = charge.name == channel_key_paypal
                              ? ReadLaunch<NetWorkPayC::LaunchPaypalResponse>(text)
                              : ReadLaunch<NetWorkPayC::LaunchCashAppResponse>(text);
    if (launch.status != 1) {
        ReportFailure();
        DebugLog::Log("DepositInfoUI: launch status=" + std::to_string(launch.status) + " " + launch.error);
        return;
    }
    if (!launch.hasData || launch.orderNo.empty()) {
        DebugLog::LogError("DepositInfoUI: the launch answer lacks its data or order number");
        ReportFailure();
        return;
    }
    DebugLog::Log("DepositInfoUI: order_no " + launch.orderNo);
    if (launch.step == "webview") {
        if (launch.url.empty() || !WebViewCanvas::Instance) {
            DebugLog::LogError("DepositInfoUI: the launch gave no page to open");
            ReportFailure();
            return;
        }
        DepositLedger::RecordPending(Pending(true, charge.app_order_id, launch.orderNo, *attempt->pack));
        WebViewParams page;
        page.deposite_type = charge.name;
        page.charge_id = charge.charge_id;
        page.order_id = charge.app_order_id;
        page.order_no = launch.orderNo;
        page.url = launch.url;
        page.currency = charge.currency;
        page.sub_string = launch.marks;
        WebViewCanvas::Instance->Show(attempt->pack, std::move(page));
    } else if (launch.step == "complete") {
        DepositLedger::RecordPending(Pending(true, charge.app_order_id, launch.orderNo, *attempt->pack));
        ConfirmOrder(attempt, launch.orderNo);
    } else {
        DebugLog::LogError("DepositInfoUI: unknown launch step \"" + launch.step + "\"");
    }
}

void DepositInfoUI::ConfirmOrder(const std::shared_ptr<PaymentAttempt>& launched,
                                 const std::string& orderNo) {
    std::shared_ptr<PaymentAttempt> attempt =
        Begin(launched->pack, TransportWatch(true, NetWorkPayC::QueryOrderRequest::API));
    attempt->confirming = true;
    engine::Ref<DepositInfoUI> self(this);
    auto request =
        std::make_shared<NetWorkPayC::QueryOrderRequest>(orderNo, [self, attempt, orderNo](std::string text) {
            if (self) self->OnConfirmed(attempt, orderNo, text);
        });
    request->waitName(kWaitName);
    request->Get();
}

void DepositInfoUI::OnConfirmed(const std::shared_ptr<PaymentAttempt>& attempt, const std::string& orderNo,
                                const std::string& text) {
    if (!Settle(attempt)) return;
    std::optional<NetWorkPayC::QueryOrderResponse> answer =
        PayCenterResponse::ToObject<NetWorkPayC::QueryOrderResponse>(text);
    FunctionDefine* config = FunctionDefine::Instance;
    if (!answer || answer->IsFailed() || !answer->data) {
        ReportFailure();
        if (config) config->OnChargeFailed(attempt->pack, -1, answer ? answer->ErrorString() : "", false);
        return;
    }
    const std::string key = DepositLedger::PayCenterKey(orderNo);
    const int status = answer->data->status;
    if (status == static_cast<int>(NetWorkPayC::QueryOrderState::PaySuccess)) {
        DepositLedger::ReportPaid(key, attempt->pack);
        ClosePanel(false);
        return;
    }
    const int errorCode = answer->error ? answer->error->error_code : -1;
    const std::string tips = answer->error ? answer->error->error_msg.value_or("") : "";
    DebugLog::Log("<color=orange>ConfirmResult: status=" + std::to_string(status) +
                  " error_code=" + std::to_string(errorCode) + " tips_msg=" + tips + "</color>");
    if (status == static_cast<int>(NetWorkPayC::QueryOrderState::PayFailed) ||
        status == static_cast<int>(NetWorkPayC::QueryOrderState::PayCancel))
        DepositLedger::Forget(key);
    ReportFailure();
    if (config) config->OnChargeFailed(attempt->pack, errorCode, tips, false);
}

void DepositInfoUI::SendServiceEmail() {
    if (!SupportMail::Send(engine::Device::Instance()))
        DebugLog::LogWarning("DepositInfoUI: the support mail could not be opened");
}

}  // namespace NetWork
