/*
 * Runs the card payment form, from typed fields to a settled order. Update checks the fields each
 * frame and enables the confirm button; OnConfirm then posts the launch request, and OnLaunched
 * follows the step named in the answer: a web page, the browser, or a direct query of the order.
 * OnConfirmed reads the order's state and reports it as paid or failed. Each request is tracked as
 * a PaymentAttempt in attempts_: Begin opens it, and either Settle closes it when the answer comes
 * or WatchRequest takes it when none does.
 */
#include "deposit/CreditCardUI.h"

#include <ctime>
#include <utility>

#include "deposit/DepositInfoUI.h"
#include "deposit/DepositLedger.h"
#include "deposit/FunctionDefine.h"
#include "deposit/WebViewCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tween.h"
#include "net/Commodity.h"
#include "net/DebugLog.h"
#include "net/DepositChargeData.h"
#include "net/HelperFuncs.h"
#include "paycenter/LaunchCreditCardRequest.h"
#include "paycenter/LaunchCreditCardResponse.h"
#include "paycenter/QueryOrderRequest.h"
#include "paycenter/QueryOrderResponse.h"
#include "paycenter/QueryOrderState.h"

namespace NetWork {

using NetWorkPayC::QueryOrderState;

namespace {

// The cases of CheckField and the array in Field follow the same order and must change with this
// number. It is also the pass mark: a form with one control missing reaches 5 at most and can
// never be confirmed.
constexpr int kFieldCount = 6;

// The whole-field check of the form's field `index`, with the right mark when it passes.
bool CheckField(NoticeInputField& field, int index) {
    switch (index) {
        case 0:
            return field.CheckCardNumber(true);
        case 1:
            return field.CheckDateLen7(true);
        case 2:
            return field.CheckCVC(true);
        case 3:
            return field.CheckFirstName(true);
        case 4:
            return field.CheckLastName(true);
        default:
            return field.CheckEmail(true);
    }
}

// An order in one of these states will not change any more; the others (created, paying) may
// still be paid, so a browser payment is asked about again at the next return.
bool IsFinal(int status) {
    switch (static_cast<QueryOrderState>(status)) {
        case QueryOrderState::PaySuccess:
        case QueryOrderState::PayFailed:
        case QueryOrderState::PayCancel:
        case QueryOrderState::PayBacking:
        case QueryOrderState::PayBacked:
            return true;
        // A status number outside the listed states ends here too and counts as still open.
        default:
            return false;
    }
}

// Builds the ledger's record of an order that was launched but not yet confirmed. The key comes
// from the pay centre's orderNo, not from appOrderId, and OnConfirmed derives it the same way to
// report or forget the order.
DepositLedger::PendingOrder Pending(const std::string& appOrderId, const std::string& orderNo,
                                    const Commodity& pack) {
    DepositLedger::PendingOrder order;
    order.key = DepositLedger::PayCenterKey(orderNo);
    order.payCenter = true;
    order.orderId = appOrderId;
    order.orderNo = orderNo;
    order.chargeId = pack.id;
    order.amount = pack.amount;
    order.posision = pack.posision;
    order.createdAt = static_cast<std::int64_t>(std::time(nullptr));
    return order;
}

}  // namespace

CreditCardUI::CreditCardUI() {
    // WatchRequest is started and cancelled by this name, so the text must match the one in Begin,
    // Settle and WatchRequest.
    RegisterMethod("WatchRequest", &CreditCardUI::WatchRequest);
}

CreditCardUI::~CreditCardUI() {
    if (pauseListener_) engine::Device::Instance().RemoveListener(pauseListener_);
}

// The controls are looked up before the form hides itself, and the pause listener is tied to the
// device rather than to the form being shown, so a return from the browser reaches OnResume with
// the form closed as well.
void CreditCardUI::_OnCreated() {
    FindControls();
    engine::Ref<CreditCardUI> self(this);
    pauseListener_ = engine::Device::Instance().AddPauseListener([self](bool paused) {
        if (!paused && self) self->OnResume();
    });
    gameObject()->SetActive(false);
}

// Looks up the controls by path and wires the buttons. A control that is missing stays null, and
// the methods that use it test for that, so one broken name does not stop the rest of the form.
void CreditCardUI::FindControls() {
    engine::GameObject* root = gameObject();
    engine::GameObject* content = root->FindChild(kContentPath);
    auto field = [&](const char* name, const char* title, NIFType mode) -> std::unique_ptr<NoticeInputField> {
        engine::GameObject* object = content ? content->FindChild(name) : nullptr;
        if (!object || !object->GetComponent<engine::InputField>()) {
            DebugLog::LogError(std::string("CreditCardUI: no input field ") + name);
            return nullptr;
        }
        auto f = std::make_unique<NoticeInputField>(object->transform(), title, mode);
        f->InputClearNotice = false;  // the per-frame check rewrites the notice
        return f;
    };
    if_cardnumber = field("InputField_Number", "Card Number", NIFType::CardNumber);
    if_carddate = field("InputField_Date", "Vaild Thru", NIFType::CreditDate);
    if_cardcvc = field("InputField_CVC", "CVC", NIFType::CVC);
    if_firstname = field("InputField_First", "First Name", NIFType::EnName);
    if_lastname = field("InputField_Last", "Last Name", NIFType::EnName);
    if_email = field("InputField_Email", "Email", NIFType::Email);
    if (if_cardnumber) if_cardnumber->LimitLength(NoticeInputField::kCardNumberLimit);
    if (if_carddate) if_carddate->LimitLength(NoticeInputField::kDateLimit);
    if (if_cardcvc) if_cardcvc->LimitLength(NoticeInputField::kCvcMax);
    if (if_firstname) if_firstname->LimitLength(40);
    if (if_lastname) if_lastname->LimitLength(40);
    if (if_email) if_email->LimitLength(100);

    if (engine::GameObject* scroll = root->FindChild(kScrollPath))
        scrollRect = scroll->GetComponent<engine::ScrollRect>();
    gob_ClickCVC = root->FindChild(kClickCvcPath);
    if (engine::GameObject* hint = root->FindChild(kFloatCvcPath))
        tf_floatCVC = hint->GetComponent<engine::RectTransform>();
    // The hint and the click area around it start hidden; ShowFloatCVC brings both up.
    if (engine::GameObject* click = gob_ClickCVC.get()) click->SetActive(false);
    if (engine::GameObject* hint = root->FindChild(kFloatCvcPath)) hint->SetActive(false);

    engine::Ref<CreditCardUI> self(this);
    auto bind = [&](engine::GameObject* object, const char* what,
                    void (CreditCardUI::*method)()) -> engine::Button* {
        engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            DebugLog::LogError(std::string("CreditCardUI: no button ") + what);
            return nullptr;
        }
        // Listeners already on the button are dropped first, so that a press does not run them
        // beside the method bound here.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, method] {
            if (self) (self.get()->*method)();
        });
        return button;
    };
    btn_confirm = bind(root->FindChild(kConfirmPath), kConfirmPath, &CreditCardUI::OnConfirm);
    closeBtn = bind(root->FindChild(kClosePath), kClosePath, &CreditCardUI::ClosePanel);
    // The help button is a child of the CVC field, so its path is searched from that field's
    // object and not from the root.
    if (if_cardcvc && if_cardcvc->gameObject)
        bind(if_cardcvc->gameObject->FindChild(kHelpPath), kHelpPath, &CreditCardUI::ShowFloatCVC);
    bind(gob_ClickCVC.get(), kClickCvcPath, &CreditCardUI::HideFloatCVC);
}

// Gives the fields in the order CheckField expects. An index outside 0 to 5 or a control that was
// not found gives null, which the loops skip.
NoticeInputField* CreditCardUI::Field(int index) const {
    const std::unique_ptr<NoticeInputField>* fields[kFieldCount] = {&if_cardnumber, &if_carddate, &if_cardcvc,
                                                                    &if_firstname,  &if_lastname, &if_email};
    return index >= 0 && index < kFieldCount ? fields[index]->get() : nullptr;
}

void CreditCardUI::Show(std::shared_ptr<Commodity> pack) {
    if (!pack) {
        DebugLog::LogError("CreditCardUI: Show without a pack is ignored");
        return;
    }
    // A filled backShowUI makes ClosePanel return to the deposit panel; CloseUI and a paid order
    // clear it.
    backShowUI = kBackToDeposit;
    // A newly shown form stops asking about an earlier browser order, since OnResume does nothing
    // while this is false.
    IsBrowserMode = false;
    commodity = std::move(pack);
    if (gameObject()->activeSelf()) OnRefreshUI();  // already shown: start again all the same
    gameObject()->SetActive(true);
}

bool CreditCardUI::isShown() const {
    return gameObject()->activeInHierarchy();
}

void CreditCardUI::OnEnable() {
    OnRefreshUI();
}

void CreditCardUI::OnDisable() {
    EmptyFields();  // nothing the player typed outlives the form
    if (engine::GameObject* hint = tf_floatCVC ? tf_floatCVC->gameObject() : nullptr) {
        engine::Tween::Kill(hint);
        hint->SetActive(false);
    }
    if (engine::GameObject* click = gob_ClickCVC.get()) click->SetActive(false);
}

void CreditCardUI::OnRefreshUI() {
    EmptyFields();
    for (int i = 0; i < kFieldCount; ++i)
        if (NoticeInputField* f = Field(i)) f->RefreshTitle();
    // The button starts disabled because the fields have just been emptied; Validate enables it
    // once all of them pass.
    if (engine::Button* confirm = btn_confirm.get()) {
        confirm->gameObject()->SetActive(true);
        confirm->interactable = false;
    }
    checkCount = 0;
}

// Clears the text together with what each field remembers of it, so that the next entry is not
// judged against the previous one. Editing ends before the text is replaced.
void CreditCardUI::EmptyFields() {
    for (int i = 0; i < kFieldCount; ++i) {
        NoticeInputField* f = Field(i);
        if (!f) continue;
        if (engine::InputField* input = f->inputField.get()) {
            input->DeactivateInputField();
            input->SetText("");
        }
        f->lastLength = 0;
        f->temp_value.clear();
        if (f->noticePanel) f->noticePanel->Clear();
    }
}

// Hiding comes first, then the deposit panel opens again with the same pack. The attempt in
// attempts_ is not touched, so closing the form does not withdraw a request that has already been
// sent.
void CreditCardUI::ClosePanel() {
    gameObject()->SetActive(false);
    if (!backShowUI.empty() && DepositInfoUI::Instance && commodity) DepositInfoUI::Instance->Show(commodity);
}

void CreditCardUI::CloseUI() {
    // Cleared before ClosePanel reads it; otherwise the deposit panel would open again.
    backShowUI.clear();
    ClosePanel();
}

void CreditCardUI::Update() {
    Validate();
}

void CreditCardUI::LateUpdate() {
    if (!engine::Input::backKeyDown()) return;
    // The web page lies over the form and has the first claim on the back key. If it closed in
    // this very frame it is no longer active, so the frame number is compared as well; without
    // that, one press would close both the page and the form.
    const WebViewCanvas* page = WebViewCanvas::Instance;
    if (page &&
        (page->gameObject()->activeInHierarchy() || page->closedByBackKeyAt() == engine::Time::frameCount))
        return;
    // Noted before closing, in the same way as the page does it, so the press can be recognised as
    // already used in this frame.
    closedByBackKeyAt_ = engine::Time::frameCount;
    ClosePanel();
}

// Recounts the passing fields from zero. An empty field loses its notice and does not count, so an
// untouched form shows no complaints yet cannot be confirmed. The button also stays disabled while
// a request runs, even with all six fields valid.
void CreditCardUI::Validate() {
    checkCount = 0;
    for (int i = 0; i < kFieldCount; ++i) {
        NoticeInputField* f = Field(i);
        if (!f) continue;
        const engine::InputField* input = f->inputField.get();
        if (!input || input->text().empty()) {
            if (f->noticePanel) f->noticePanel->Clear();
            continue;
        }
        if (CheckField(*f, i)) ++checkCount;
    }
    if (engine::Button* confirm = btn_confirm.get())
        confirm->interactable = checkCount == kFieldCount && !attempts_.InFlight();
}

// Opens the CVC hint: it grows from zero height, stays for kHintShownSeconds and then shrinks away
// through ShrinkHint, unless a press on the click area ends it sooner.
void CreditCardUI::ShowFloatCVC() {
    engine::RectTransform* hintRect = tf_floatCVC.get();
    if (!hintRect) return;
    engine::GameObject* hint = hintRect->gameObject();
    if (engine::GameObject* click = gob_ClickCVC.get()) click->SetActive(true);
    hint->SetActive(true);
    // An earlier tween may still be running, and the end of an old shrink would hide the hint that
    // is opening now.
    engine::Tween::Kill(hint);
    glm::vec3 scale = hint->transform()->localScale();
    hint->transform()->SetLocalScale({scale.x, 0.0f, scale.z});
    engine::Ref<CreditCardUI> self(this);
    engine::Tween::ScaleY(hint, 1.0f, kHintGrowSeconds).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (self) self->ShrinkHint(kHintShownSeconds);
    });
}

void CreditCardUI::HideFloatCVC() {
    engine::RectTransform* hintRect = tf_floatCVC.get();
    if (!hintRect) return;
    // Stops either the growing or a shrink still waiting out its delay, so that the new one starts
    // at once from the current height.
    engine::Tween::Kill(hintRect->gameObject());
    ShrinkHint(0.0f);
}

// Flattens the hint after the delay. Both objects are switched off only when the tween completes,
// so the click area stays active while the hint is still visible.
void CreditCardUI::ShrinkHint(float delay) {
    engine::RectTransform* hintRect = tf_floatCVC.get();
    if (!hintRect) return;
    engine::Ref<CreditCardUI> self(this);
    engine::Tween::ScaleY(hintRect->gameObject(), 0.0f, kHintShrinkSeconds)
        .SetEase(engine::Ease::InBack)
        .SetDelay(delay)
        .OnComplete([self] {
            if (!self) return;
            if (self->tf_floatCVC) self->tf_floatCVC->gameObject()->SetActive(false);
            if (engine::GameObject* click = self->gob_ClickCVC.get()) click->SetActive(false);
        });
}

void CreditCardUI::ReportFailure() {
    HelperFuncs::ShowNotification(kFailedText);
}

void CreditCardUI::ChargeFailed(const std::shared_ptr<Commodity>& pack, int code,
                                const std::string& message) {
    if (FunctionDefine::Instance) FunctionDefine::Instance->OnChargeFailed(pack, code, message, false);
}

// Opens an attempt for the pack shown at this moment. The answer handlers take the pack from the
// attempt, because Show may have replaced commodity by the time an answer arrives.
std::shared_ptr<PaymentAttempt> CreditCardUI::Begin(TransportWatch watch) {
    std::shared_ptr<PaymentAttempt> attempt = attempts_.Begin(commodity, std::move(watch));
    // Cancelled before it is started again, so that one timer runs and its first check comes a
    // full kWatchSeconds after this request.
    CancelInvoke("WatchRequest");
    InvokeRepeating("WatchRequest", kWatchSeconds, kWatchSeconds);
    return attempt;
}

// Closes the attempt and tells whether its answer still counts. On false, OnLaunched and
// OnConfirmed drop the answer, so a request already given up is not reported a second time.
bool CreditCardUI::Settle(const std::shared_ptr<PaymentAttempt>& attempt) {
    const bool fresh = attempts_.Settle(attempt);
    if (!attempts_.InFlight()) CancelInvoke("WatchRequest");
    return fresh;
}

// Runs on the timer and looks for a request that ended without its callback being handled. A lost
// launch only shows the notice, while a lost order query also reports the charge as failed with
// code -1.
void CreditCardUI::WatchRequest() {
    std::shared_ptr<PaymentAttempt> attempt = attempts_.TakeAbandoned();
    if (!attempts_.InFlight()) CancelInvoke("WatchRequest");
    if (!attempt) return;
    DebugLog::LogError("CreditCardUI: the request ended without an answer");
    ReportFailure();
    // After a return from the browser the order is asked about again at the next return.
    if (attempt->confirming && !attempt->browser) ChargeFailed(attempt->pack, -1, "no answer");
}

void CreditCardUI::OnConfirm() {
    if (attempts_.InFlight()) {
        DebugLog::LogWarning("CreditCardUI: a request is still running; the press is ignored");
        return;
    }
    // The fields are checked again because the text may have changed since the last Update. A full
    // count also proves that all six controls exist, which the unguarded uses below depend on.
    Validate();
    if (checkCount != kFieldCount) return;  // the button is disabled: nothing is sent
    const FunctionDefine* config = FunctionDefine::Instance;
    if (!commodity || !config || config->payCenterUrl.empty()) {
        DebugLog::LogError(commodity ? "CreditCardUI: no payment back end is configured; nothing is charged"
                                     : "CreditCardUI: no pack to pay for");
        ReportFailure();
        return;
    }
    DepositChargeData charge;
    charge.name = DepositInfoUI::channel_key_credit_card;
    charge.method = "";
    charge.merchant_id = "";
    // Each confirmed press gets its own order id. The callback carries a copy, since charge is
    // gone by the time the answer arrives, and the ledger record and the web page receive the same
    // id.
    charge.app_order_id = HelperFuncs::GenerateOrderId(HelperFuncs::GetUserId());
    charge.amount = commodity->amount;
    charge.charge_id = commodity->id;
    charge.call_back_url = kCallbackUrl;
    charge.currency = "USD";

    std::string month, year;
    NoticeInputField::SplitDate(if_carddate->Value(), month, year);
    // Opened before the request is posted, so a second press meets InFlight and is turned away.
    std::shared_ptr<PaymentAttempt> attempt =
        Begin(TransportWatch(true, NetWorkPayC::LaunchCreditCardRequest::API));
    engine::Ref<CreditCardUI> self(this);
    auto request = std::make_shared<NetWorkPayC::LaunchCreditCardRequest>(
        [self, attempt, appOrderId = charge.app_order_id](std::string text) {
            // The answer is ignored once the form has been destroyed; the attempt itself is kept
            // alive by the callback.
            if (self) self->OnLaunched(attempt, appOrderId, text);
        });
    request->AddParam("app_order_id", charge.app_order_id);
    request->AddParam("amount", charge.amount);
    request->AddParam("callback_url", charge.call_back_url);
    request->AddParam("currency", charge.currency);
    request->AddParam("country", "US");
    request->AddParam("card_number", if_cardnumber->ToCardNumber());
    request->AddParam("cvc", if_cardcvc->Value());
    request->AddParam("year", year);
    request->AddParam("month", month);
    request->AddParam("first_name", if_firstname->Value());
    request->AddParam("last_name", if_lastname->Value());
    request->AddParam("email", if_email->Value());
    request->AddParam("white_list", "");
    request->waitName(kWaitName);
    request->Post();
}

// Decides how the payment goes on after the launch. An unreadable answer or one without an order
// number fails at once; otherwise the step names the route.
void CreditCardUI::OnLaunched(const std::shared_ptr<PaymentAttempt>& attempt, const std::string& appOrderId,
                              const std::string& text) {
    if (!Settle(attempt)) return;
    std::optional<NetWorkPayC::LaunchCreditCardResponse> answer =
        NetWorkPayC::PayCenterResponse::ToObject<NetWorkPayC::LaunchCreditCardResponse>(text);
    if (!answer) {
        DebugLog::LogError("CreditCardUI: the launch answer cannot be read");
        ReportFailure();
        ChargeFailed(attempt->pack, -1, "");
        return;
    }
    launchCreditCardPayResponse = std::make_shared<NetWorkPayC::LaunchCreditCardResponse>(std::move(*answer));
    const NetWorkPayC::LaunchCreditCardResponse& launch = *launchCreditCardPayResponse;
    const std::string orderNo = launch.data ? launch.data->order_no : std::string();
    // A refused launch is not taken as the final word: the order is queried if the answer carries
    // a number. Without one, ConfirmCommit_PayC shows the notice and sends nothing.
    if (launch.IsFailed()) {
        DebugLog::Log("CreditCardUI: launch status=" + std::to_string(launch.Status()) + " " +
                      launch.ErrorString());
        ConfirmCommit_PayC(orderNo);
        return;
    }
    if (!launch.data || orderNo.empty()) {
        DebugLog::LogError("CreditCardUI: the launch answer lacks its data or order number");
        ReportFailure();
        ChargeFailed(attempt->pack, -1, "");
        return;
    }
    const NetWorkPayC::LaunchCreditCardResponse::Data& data = *launch.data;
    DebugLog::Log("CreditCardUI: order_no " + orderNo);
    const std::string& step = data.step;
    if (step == "wait_form") {
        ReportFailure();
        ChargeFailed(attempt->pack, -1, "wait_form");
    } else if (step == "webview") {
        if (data.url.empty() || !WebViewCanvas::Instance) {
            DebugLog::LogError("CreditCardUI: the launch gave no page to open");
            ReportFailure();
            ChargeFailed(attempt->pack, -1, "");
            return;
        }
        // Recorded only after the page address has been checked, so a launch that cannot go on
        // leaves no pending order, and before the page opens, so the ledger knows the order while
        // the player pays.
        DepositLedger::RecordPending(Pending(appOrderId, orderNo, *attempt->pack));
        WebViewParams page;
        page.deposite_type = DepositInfoUI::channel_key_credit_card;
        page.order_no = orderNo;
        page.order_id = appOrderId;
        page.url = data.url;
        page.charge_id = attempt->pack->id;
        page.sub_string = data.monitor.sub_string;
        page.javascripts = data.HelperToJavaScript();
        page.currency = "USD";
        WebViewCanvas::Instance->Show(attempt->pack, std::move(page));  // the form stays open beneath
    } else if (step == "complete") {
        // Even a launch that calls itself complete is only pending here; the order query decides
        // whether it was paid.
        DepositLedger::RecordPending(Pending(appOrderId, orderNo, *attempt->pack));
        ConfirmCommit_PayC(orderNo);
    } else if (step == "browser") {
        if (data.url.empty()) {
            DebugLog::LogError("CreditCardUI: the launch gave no page to open");
            ReportFailure();
            ChargeFailed(attempt->pack, -1, "");
            return;
        }
        DepositLedger::RecordPending(Pending(appOrderId, orderNo, *attempt->pack));
        // Set before leaving for the browser, and kept when the browser fails to open, so the next
        // return to the game asks about the order either way.
        IsBrowserMode = true;
        if (!engine::Device::Instance().OpenURL(data.url))
            DebugLog::LogError(
                "CreditCardUI: the browser could not be opened; the order is asked about on return");
    } else {
        DebugLog::LogError("CreditCardUI: unknown launch step \"" + step + "\"");
    }
}

// Called at each return to the game. It acts only while a browser payment is open and a launch
// answer with data is held.
void CreditCardUI::OnResume() {
    if (!IsBrowserMode || !launchCreditCardPayResponse || !launchCreditCardPayResponse->data) return;
    if (attempts_.InFlight()) return;  // the last return's question is still open
    ConfirmCommit_PayC(launchCreditCardPayResponse->data->order_no);
    // ConfirmCommit_PayC begins no attempt for an empty order number, so there may be none to
    // mark. The mark tells OnConfirmed and WatchRequest that a missing result may be asked for
    // again.
    if (attempts_.InFlight()) attempts_.current()->browser = true;
}

void CreditCardUI::ConfirmCommit_PayC(const std::string& order_no) {
    if (order_no.empty()) {
        DebugLog::Log("ConfirmCommit_PayC order_no = null");
        ReportFailure();
        return;
    }
    std::shared_ptr<PaymentAttempt> attempt =
        Begin(TransportWatch(true, NetWorkPayC::QueryOrderRequest::API));
    // Marks the attempt as an order query, so that WatchRequest reports the charge as failed if no
    // answer comes.
    attempt->confirming = true;
    engine::Ref<CreditCardUI> self(this);
    auto request = std::make_shared<NetWorkPayC::QueryOrderRequest>(
        order_no, [self, attempt, order_no](std::string text) {
            if (self) self->OnConfirmed(attempt, order_no, text);
        });
    request->waitName(kWaitName);
    request->Get();
}

void CreditCardUI::OnConfirmed(const std::shared_ptr<PaymentAttempt>& attempt, const std::string& orderNo,
                               const std::string& text) {
    if (!Settle(attempt)) return;
    std::optional<NetWorkPayC::QueryOrderResponse> answer =
        NetWorkPayC::PayCenterResponse::ToObject<NetWorkPayC::QueryOrderResponse>(text);
    // These cases say nothing about the order itself. For a browser payment IsBrowserMode stays
    // set and the question is repeated later; any other payment is reported as failed, with the
    // server's error code if there is one and -1 if not.
    if (!answer || answer->IsFailed() || !answer->data) {
        ReportFailure();
        if (attempt->browser) {
            DebugLog::LogWarning(
                "CreditCardUI: the order could not be asked about; asked again at the next return");
            return;
        }
        ChargeFailed(attempt->pack, answer && answer->error ? answer->error->error_code : -1,
                     answer && answer->error ? answer->error->error_msg.value_or("") : "");
        return;
    }
    const std::string key = DepositLedger::PayCenterKey(orderNo);
    const int status = answer->data->status;
    // An order still in the paying state, for instance, keeps both its ledger entry and the
    // browser mode, and the player sees no failure.
    if (attempt->browser && !IsFinal(status)) {
        DebugLog::Log("CreditCardUI: the browser payment is not finished (status=" + std::to_string(status) +
                      "); asked again at the next return");
        return;
    }
    // The order has reached a final state, so later returns need not ask again.
    if (attempt->browser) IsBrowserMode = false;
    if (status == static_cast<int>(QueryOrderState::PaySuccess)) {
        // Cleared first so that ClosePanel does not lead a player who has paid back to the deposit
        // panel.
        backShowUI.clear();
        DepositLedger::ReportPaid(key, attempt->pack);
        ClosePanel();
        return;
    }
    const int errorCode = answer->error ? answer->error->error_code : -1;
    const std::string tips = answer->error ? answer->error->error_msg.value_or("") : "";
    DebugLog::Log("<color=orange>ConfirmResult: status=" + std::to_string(status) +
                  " error_code=" + std::to_string(errorCode) + " tips_msg=" + tips + "</color>");
    // Success has returned above, so this drops orders that failed, were cancelled or were
    // refunded. An order still being paid stays in the ledger although the failure is shown,
    // because it may yet be paid.
    if (IsFinal(status)) DepositLedger::Forget(key);
    ReportFailure();
    ChargeFailed(attempt->pack, errorCode, tips);
}

}  // namespace NetWork
