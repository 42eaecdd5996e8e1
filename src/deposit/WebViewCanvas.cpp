/*
 * Shows a payment page, notices when it ends and asks a server whether the order was paid. Show
 * loads the page in the web view or hands it to the browser. Update's address check, the Commit
 * button and every OnClose lead to ConfirmCommit, which picks the pay center or the game server.
 * The answer handlers are static and work on a shared Confirmation, settled once by Paid or
 * Failed; WatchConfirmation fails those that will get no answer. buyStatus limits a page to one
 * confirmation: 0 not asked, 1 asked, 2 failed but still open, 3 over.
 */
#include "deposit/WebViewCanvas.h"

#include <utility>

#include "deposit/CreditCardUI.h"
#include "deposit/DepositInfoUI.h"
#include "deposit/DepositLedger.h"
#include "deposit/FunctionDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/WebView.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/ApiHttpManager.h"
#include "net/ChargeWebviewCommitRequest.h"
#include "net/ChargeWebviewCommitResponse.h"
#include "net/Commodity.h"
#include "net/DebugLog.h"
#include "net/HelperFuncs.h"
#include "paycenter/QueryOrderRequest.h"
#include "paycenter/QueryOrderResponse.h"
#include "paycenter/QueryOrderState.h"

namespace NetWork {

// What an answer needs, copied when the request is sent. The request's callback and watched_ share
// it, so an answer still reaches its own pack after Show has put another one into commodity.
struct WebViewCanvas::Confirmation {
    std::shared_ptr<Commodity> pack;
    std::string key;      // the order in DepositLedger
    std::string channel;  // the page's deposite_type
    bool payCenter = false;
    TransportWatch watch;
    // Set first thing by Paid and Failed; a later answer or watch tick then leaves the
    // confirmation alone.
    bool settled = false;
};

namespace {

// The order status that means paid, in the answers of both servers. It is a different scale from
// buyStatus, where 3 also covers orders that finally failed.
constexpr int kPaid = 3;

// Failed and cancelled orders are over; any other unpaid state may still turn into a payment,
// so the order stays pending and is asked about again at the next start.
bool IsFinalUnpaid(int status) {
    return status == static_cast<int>(NetWorkPayC::QueryOrderState::PayFailed) ||
           status == static_cast<int>(NetWorkPayC::QueryOrderState::PayCancel);
}

}  // namespace

WebViewCanvas::WebViewCanvas() {
    // InvokeRepeating, IsInvoking and CancelInvoke find the method by this string, so the name
    // must be the same in all of them.
    RegisterMethod("WatchConfirmation", &WebViewCanvas::WatchConfirmation);
}

WebViewCanvas::~WebViewCanvas() = default;

void WebViewCanvas::_OnCreated() {
    FindControls();
    gameObject()->SetActive(false);
    // Spaces the address checks in Update one second apart.
    intervalTime = IntervalTime(1.0f);
}

// Finds the controls of both layouts by path. A missing input leaves an empty reference that users
// of the field test for; a missing button is logged by bind, while a missing Close button is
// passed over.
void WebViewCanvas::FindControls() {
    engine::GameObject* root = gameObject();
    auto input = [root](const char* path) -> engine::InputField* {
        engine::GameObject* object = root->FindChild(path);
        return object ? object->GetComponent<engine::InputField>() : nullptr;
    };
    // The listeners hold this reference and test it, because a button may outlive the canvas.
    engine::Ref<WebViewCanvas> self(this);
    auto bind = [&](const char* path, void (WebViewCanvas::*method)()) {
        engine::GameObject* object = root->FindChild(path);
        engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            DebugLog::LogError(std::string("WebViewCanvas: no button at ") + path);
            return;
        }
        // Earlier listeners go first, so one press runs the method once.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, method] {
            if (self) (self.get()->*method)();
        });
    };
    gob_MobilePlatform = root->FindChild("MobilePlatform");
    inputField = input("MobilePlatform/Toolbar/InputField");
    if (engine::GameObject* content =
            root->FindChild("MobilePlatform/Toolbar/DescScrollView/Viewport/Content"))
        desc = content->GetComponent<engine::Text>();
    gob_Editor = root->FindChild("Editor");
    if_order_id = input("Editor/order_id");
    if_end_url = input("Editor/end_url");
    if_url_params = input("Editor/url_params");
    if_js = input("Editor/js");
    bind("MobilePlatform/Toolbar/Go", &WebViewCanvas::OnGo);
    bind("MobilePlatform/Toolbar/Back", &WebViewCanvas::OnBack);
    // bind takes methods without arguments and OnClose has one, so the two Close buttons are wired
    // separately.
    auto close = [this] { OnClose(true); };
    for (const char* path : {"MobilePlatform/Toolbar/Close", "Editor/Close"}) {
        engine::GameObject* object = root->FindChild(path);
        if (engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self, close] {
                if (self) close();
            });
        }
    }
    bind("Editor/Commit", &WebViewCanvas::OnCommit);
    bind("Editor/js/Copy", &WebViewCanvas::OnCopy);
}

void WebViewCanvas::Show(std::shared_ptr<Commodity> pack, WebViewParams params) {
    retired_.reset();
    // An earlier page's confirmation still ends for its own pack, but no longer for this page.
    confirmation_.reset();
    // Opens the guard again: both confirm routes return at once while this is above 0.
    buyStatus = 0;
    commodity = std::move(pack);
    webViewParams = std::move(params);
    webViewParams.DeBase64JS();
    gameObject()->SetActive(true);
    for (const char* layout : {"MobilePlatform", "Editor"})
        if (engine::GameObject* notice = gameObject()->FindChild(std::string(layout) + "/" + kSandboxName))
            notice->SetActive(FunctionDefine::Instance && FunctionDefine::Instance->isSandbox);
    if (engine::InputField* field = if_url_params.get()) field->SetText("");
    // Without an embedded view there are no page callbacks and Update has no address to test. The
    // confirmation then starts from the Editor layout's Commit or Close button, or from the back
    // key.
    if (developerHost || !webViewFactory) {
        if (!developerHost)
            DebugLog::LogWarning("WebViewCanvas: no web view here; the page opens in the browser");
        engine::Device::Instance().OpenURL(webViewParams.url);
        if (engine::GameObject* editor = gob_Editor.get()) editor->SetActive(true);
        if (engine::GameObject* mobile = gob_MobilePlatform.get()) mobile->SetActive(false);
        if (engine::InputField* field = if_order_id.get()) field->SetText(webViewParams.order_id);
        if (engine::InputField* field = if_end_url.get()) field->SetText("");
        if (engine::InputField* field = if_js.get()) field->SetText(webViewParams.JavaScriptsToString());
        return;
    }
    if (engine::GameObject* editor = gob_Editor.get()) editor->SetActive(false);
    if (engine::GameObject* mobile = gob_MobilePlatform.get()) mobile->SetActive(true);
    // A view is still here when the last page was hidden by HidePage and its answer has not come
    // yet; it is used again for the new page.
    if (!webView) CreateWebView();
    if (webView) {
        webView->SetVisible(true);
        webView->Load(webViewParams.url);
    }
}

void WebViewCanvas::CreateWebView() {
    webView = webViewFactory();
    if (!webView) return;
    webView->OnPageStarted([this](const std::string& url) { OnPageStarted(url); });
    webView->OnPageFinished([this](const std::string& url) { OnPageFinished(url); });
    webView->OnCloseRequested([this] {
        OnClose(true);
        return true;
    });
    webView->SetLoadingSpinner(true);
}

void WebViewCanvas::OnPageStarted(const std::string& url) {
    if (engine::InputField* field = inputField.get()) field->SetTextWithoutNotify(url);
    if (engine::Text* text = desc.get()) text->text = "page started: " + url;
}

void WebViewCanvas::OnPageFinished(const std::string& url) {
    if (engine::Text* text = desc.get()) text->text = "page finished: " + url;
    const std::string script = webViewParams.CheckEvaluateJavaScript(url);
    if (!script.empty()) InjectScript(script);
}

// Works in steps, each begun in the callback of the one before: register the script, have the page
// run all() after 1000 ms, and call all() directly if that scheduling answered anything but "0".
// For the registration, too, "0" is the answer that counts as success.
void WebViewCanvas::InjectScript(const std::string& script) {
    engine::WebView* view = webView.get();
    // The view outlives its own callbacks only while it is this page's: check before each step.
    engine::Ref<WebViewCanvas> self(this);
    view->RegisterScript(script, [self, view](const std::string& code) {
        // OnClose(true) moves webView to retired_, so the pointers differ and the chain stops. The
        // raw view pointer is not used before this comparison.
        if (!self || self->webView.get() != view) return;
        if (code != "0") {
            DebugLog::LogError("WebViewCanvas: the page script could not be registered (" + code + ")");
            return;
        }
        view->EvaluateScript("setTimeout(all,1000);", [self, view](const std::string& result) {
            if (!self || self->webView.get() != view || result == "0") return;
            view->EvaluateScript("all();", [](const std::string& last) {
                DebugLog::Log("WebViewCanvas: all() answered " + last);
            });
        });
    });
}

// Recognizes the end of the payment by the page's address. Once a confirmation has been sent
// buyStatus is no longer 0, so the end address, which stays loaded, does not count again.
void WebViewCanvas::Update() {
    if (!intervalTime.IsNextTime() || !webView) return;
    const std::string address = webView->Url();
    if (buyStatus == 0 && webViewParams.CheckChargeEnd(address))
        ConfirmCommit(webViewParams.order_no, 1, address, "");
}

void WebViewCanvas::LateUpdate() {
    if (!engine::Input::backKeyDown()) return;
    closedByBackKeyAt_ = engine::Time::frameCount;
    OnClose(true);
}

// Every confirmation starts here, and repeated calls do no harm because the chosen route checks
// buyStatus. The pay center is asked by order_no and told pay_status: 1 after the end address or
// Commit, 0 after a plain close. The game server gets order_id with the end address and the
// parameters instead.
void WebViewCanvas::ConfirmCommit(const std::string& order_no, int pay_status, const std::string& end_url,
                                  const std::string& url_params) {
    // Card charges are always the pay center's, whatever the configuration says.
    if ((FunctionDefine::Instance && FunctionDefine::Instance->isPayCenter) ||
        webViewParams.deposite_type == DepositInfoUI::channel_key_credit_card)
        ConfirmWithPayCenter(order_no, pay_status);
    else
        ConfirmWithGameServer(end_url, url_params);
}

std::shared_ptr<WebViewCanvas::Confirmation> WebViewCanvas::BeginConfirmation(TransportWatch watch,
                                                                              std::string key) {
    auto c = std::make_shared<Confirmation>();
    c->pack = commodity;
    c->key = std::move(key);
    c->channel = webViewParams.deposite_type;
    // The same test as in ConfirmCommit; the two must agree, since Paid uses this flag to decide
    // whether to close a deposit form.
    c->payCenter = (FunctionDefine::Instance && FunctionDefine::Instance->isPayCenter) ||
                   c->channel == DepositInfoUI::channel_key_credit_card;
    c->watch = std::move(watch);
    confirmation_ = c;
    // confirmation_ knows the current page's request alone, while watched_ keeps earlier pages'
    // unsettled ones too.
    watched_.push_back(c);
    ++confirmationsSent_;
    // One timer serves all confirmations. Its first tick comes after kWatchSeconds, not now, when
    // the request has yet to be sent and its path would look free.
    if (!IsInvoking("WatchConfirmation")) InvokeRepeating("WatchConfirmation", kWatchSeconds, kWatchSeconds);
    return c;
}

void WebViewCanvas::ConfirmWithGameServer(const std::string& end_url, const std::string& url_params) {
    if (buyStatus > 0) return;  // a commit is running or done
    buyStatus = 1;
    std::shared_ptr<Confirmation> c =
        BeginConfirmation(TransportWatch(false, std::string(ChargeWebviewCommitRequest::kApi)),
                          DepositLedger::GameServerKey(webViewParams.order_id));
    auto request = std::make_shared<ChargeWebviewCommitRequest>(
        webViewParams.order_id, end_url, url_params,
        [c](std::shared_ptr<Response> response) { OnGameServerAnswer(c, response); });
    request->waitName = kWaitName;
    ApiHttpManager::Post(request);
    // The page disappears while the answer is awaited, but webView is kept; Paid or Failed ends it
    // through OnClose(true).
    HidePage();
}

void WebViewCanvas::ConfirmWithPayCenter(const std::string& order_no, int pay_status) {
    if (buyStatus > 0) return;
    buyStatus = 1;
    std::shared_ptr<Confirmation> c = BeginConfirmation(
        TransportWatch(true, NetWorkPayC::QueryOrderRequest::API), DepositLedger::PayCenterKey(order_no));
    auto request = std::make_shared<NetWorkPayC::QueryOrderRequest>(
        order_no, [c](std::string text) { OnPayCenterAnswer(c, text); });
    request->AddParam("pay_status", pay_status);
    request->waitName(kWaitName);
    request->Get();
    HidePage();
}

void WebViewCanvas::HidePage() {
    if (webView) webView->SetVisible(false);
    gameObject()->SetActive(false);
}

// Turns a confirmation whose transport let go of the path into a failure. That failure is not
// final, as nothing is known about the order, so its ledger entry stays.
void WebViewCanvas::WatchConfirmation() {
    std::erase_if(watched_, [](const std::shared_ptr<Confirmation>& c) { return c->settled; });
    // Copied: a failure may show or close pages, which changes the list.
    const std::vector<std::shared_ptr<Confirmation>> watched = watched_;
    for (const std::shared_ptr<Confirmation>& c : watched) {
        if (c->settled || !c->watch.Gone()) continue;
        DebugLog::LogError("WebViewCanvas: the confirmation ended without an answer");
        Failed(c, -1, "no answer", false);
    }
    // Failed has settled the abandoned ones. With none left the timer stops, and BeginConfirmation
    // starts it again.
    std::erase_if(watched_, [](const std::shared_ptr<Confirmation>& c) { return c->settled; });
    if (watched_.empty()) CancelInvoke("WatchConfirmation");
}

// The status counts only once the response has code 0 and carries data. Code 0 with status 3 leads
// to Paid, code 0 with a cancelled order to a final failure, and a null response to a failure with
// code -1 that leaves the order pending.
void WebViewCanvas::OnGameServerAnswer(const std::shared_ptr<Confirmation>& c,
                                       const std::shared_ptr<Response>& response) {
    if (c->settled) return;
    if (!response || response->code != 0) {
        Failed(c, response ? response->code : -1, response ? response->error : std::string(), false);
        return;
    }
    // The cast gives null for a response of another type, which is then handled like one without
    // data.
    auto commit = std::dynamic_pointer_cast<ChargeWebviewCommitResponse>(response);
    if (!commit || !commit->data) {
        DebugLog::LogError("WebViewCanvas: the commit answer has no data");
        Failed(c, -1, "no data", false);
        return;
    }
    if (commit->data->status == kPaid)
        Paid(c);
    else
        Failed(c, 0, commit->data->error, IsFinalUnpaid(commit->data->status));
}

void WebViewCanvas::OnPayCenterAnswer(const std::shared_ptr<Confirmation>& c, const std::string& text) {
    if (c->settled) return;
    std::optional<NetWorkPayC::QueryOrderResponse> answer =
        NetWorkPayC::PayCenterResponse::ToObject<NetWorkPayC::QueryOrderResponse>(text);
    if (!answer || answer->IsFailed() || !answer->data) {
        // The server's own error code and message are passed on when there is an error object;
        // otherwise the failure carries -1 and an empty message.
        const bool hasError = answer && answer->error;
        Failed(c, hasError ? answer->error->error_code : -1,
               hasError ? answer->error->error_msg.value_or("") : std::string(), false);
        return;
    }
    if (answer->data->status == kPaid)
        Paid(c);
    else
        Failed(c, -1, "", IsFinalUnpaid(answer->data->status));
}

// Show clears confirmation_, so a late answer for an earlier page cannot change the buyStatus of
// the page now open.
void WebViewCanvas::EndPage(const std::shared_ptr<Confirmation>& c, int status) {
    if (!Instance || Instance->confirmation_ != c) return;  // another page is shown by now
    Instance->buyStatus = status;
}

// Ends an unpaid or unanswered confirmation. buyStatus is set before OnClose, whose own
// ConfirmCommit therefore returns without sending another request.
void WebViewCanvas::Failed(const std::shared_ptr<Confirmation>& c, int code, const std::string& message,
                           bool final) {
    c->settled = true;
    const bool current = Instance && Instance->confirmation_ == c;
    EndPage(c, final ? 3 : 2);
    if (final) DepositLedger::Forget(c->key);
    HelperFuncs::ShowNotification(kFailedText);
    if (current) Instance->OnClose(true);
    // Called for any page, current or not, because the failure belongs to c's pack. It comes last,
    // after this page has been closed.
    if (FunctionDefine::Instance) FunctionDefine::Instance->OnChargeFailed(c->pack, code, message, false);
}

// Reports the order from the key and pack kept in c, so a payment confirmed late is still booked
// when another page is open or the canvas is gone.
void WebViewCanvas::Paid(const std::shared_ptr<Confirmation>& c) {
    c->settled = true;
    const bool current = Instance && Instance->confirmation_ == c;
    EndPage(c, 3);
    DepositLedger::ReportPaid(c->key, c->pack);
    // Pay-center orders also close the form they came from: the card form for the credit card
    // channel, the deposit dialog for the others. After a game-server order both are left as they
    // are.
    if (c->payCenter) {
        if (c->channel == DepositInfoUI::channel_key_credit_card) {
            if (CreditCardUI::Instance) CreditCardUI::Instance->CloseUI();
        } else if (DepositInfoUI::Instance) {
            DepositInfoUI::Instance->ClosePanel(false);
        }
    }
    if (current) Instance->OnClose(true);
}

// Closing also asks about the order, since the player may have paid before the end address was
// seen. The address has to be read before the view is stopped and moved away. With _dis false the
// view stays in webView for the next Show.
void WebViewCanvas::OnClose(bool _dis) {
    ConfirmCommit(webViewParams.order_no, 0, webView ? webView->Url() : std::string(), "");
    if (webView) {
        webView->Stop();
        webView->ClearCache();
        if (_dis) {
            webView->SetVisible(false);
            // It may be the caller (its close request): destroyed at the next page.
            retired_ = std::move(webView);
        }
    }
    gameObject()->SetActive(false);
}

void WebViewCanvas::OnCommit() {
    ConfirmCommit(webViewParams.order_no, 1, if_end_url ? if_end_url->text() : std::string(),
                  if_url_params ? if_url_params->text() : std::string());
    // The ConfirmCommit inside OnClose finds buyStatus above 0, so the request sent is the one
    // above with pay_status 1.
    OnClose(true);
}

void WebViewCanvas::OnGo() {
    if (webView && inputField) webView->Load(inputField->text());
}

void WebViewCanvas::OnBack() {
    if (webView) webView->GoBack();
}

void WebViewCanvas::OnCopy() {
    if (!webViewParams.javascripts || webViewParams.javascripts->empty()) return;
    // Copies the first script alone, even when the page has several.
    engine::Device::Instance().SetClipboard(webViewParams.javascripts->front().script);
}

}  // namespace NetWork
