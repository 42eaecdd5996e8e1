#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "deposit/TransportWatch.h"
#include "deposit/WebViewParams.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "net/IntervalTime.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
class WebView;
}  // namespace engine

namespace NetWork {

class Commodity;
class Response;

// The payment page. It shows the page of a charge in a web view, checks the page's address once
// a second (game clock) for the end marks the back end gave, injects the page scripts, and then
// confirms the order exactly once — with the game server (ChargeWebviewCommitRequest) or the pay
// center (QueryOrderRequest), as FunctionDefine::isPayCenter says — and reports the outcome
// through the payment configuration's events, at most once per order (DepositLedger).
//
// Where the web view comes from is the host's business (webViewFactory): a phone's own web view
// or, headless, engine::HttpWebView. On a desktop development host (developerHost) there is no
// embedded web view: the page opens in the system browser and the developer panel ("Editor")
// commits or closes by hand.
class WebViewCanvas : public engine::SceneSingleton<WebViewCanvas> {
  public:
    using WebViewFactory = std::function<std::unique_ptr<engine::WebView>()>;
    static inline WebViewFactory webViewFactory;
    static inline bool developerHost = false;

    static constexpr const char* kWaitName = "WebViewCanvas";
    static constexpr const char* kFailedText = "<color=#00FFDFFF>Failed</color>";
    static constexpr float kWatchSeconds = 0.25f;
    // The notice shown while the back end is the local sandbox, in both layouts.
    static constexpr const char* kSandboxName = "Sandbox";

    engine::Ref<engine::GameObject> gob_MobilePlatform;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::GameObject> gob_Editor;
    engine::Ref<engine::InputField> if_order_id, if_end_url, if_url_params, if_js;

    std::unique_ptr<engine::WebView> webView;
    IntervalTime intervalTime{1.0f};
    int buyStatus = 0;
    std::shared_ptr<Commodity> commodity;
    WebViewParams webViewParams;

    WebViewCanvas();
    WebViewCanvas(const WebViewCanvas&) = delete;
    WebViewCanvas& operator=(const WebViewCanvas&) = delete;
    ~WebViewCanvas() override;

    void Show(std::shared_ptr<Commodity> commodity, WebViewParams params);
    void ConfirmCommit(const std::string& order_no, int pay_status, const std::string& end_url,
                       const std::string& url_params);
    void OnClose(bool _dis);
    void OnCommit();
    void OnGo();
    void OnBack();
    void OnCopy();

    // Confirmation requests sent since the game started (tests count them per page).
    int confirmationsSent() const { return confirmationsSent_; }

    void Update() override;
    // The back key closes the page, as the platform's close request does.
    void LateUpdate() override;
    int closedByBackKeyAt() const { return closedByBackKeyAt_; }

  protected:
    void _OnCreated() override;

  private:
    struct Confirmation;

    void FindControls();
    void CreateWebView();
    void OnPageStarted(const std::string& url);
    void OnPageFinished(const std::string& url);
    void InjectScript(const std::string& script);
    void ConfirmWithGameServer(const std::string& end_url, const std::string& url_params);
    void ConfirmWithPayCenter(const std::string& order_no, int pay_status);
    std::shared_ptr<Confirmation> BeginConfirmation(TransportWatch watch, std::string key);
    void HidePage();
    void WatchConfirmation();
    static void OnGameServerAnswer(const std::shared_ptr<Confirmation>& c,
                                   const std::shared_ptr<Response>& r);
    static void OnPayCenterAnswer(const std::shared_ptr<Confirmation>& c, const std::string& text);
    // The answer's outcome for its own pack; the page itself only while it is still that page.
    static void Failed(const std::shared_ptr<Confirmation>& c, int code, const std::string& message,
                       bool final);
    static void Paid(const std::shared_ptr<Confirmation>& c);
    static void EndPage(const std::shared_ptr<Confirmation>& c, int status);

    // The shown page's confirmation; earlier pages' unanswered ones stay watched.
    std::shared_ptr<Confirmation> confirmation_;
    std::vector<std::shared_ptr<Confirmation>> watched_;
    // A web view closed from inside one of its own events lives on until the next page.
    std::unique_ptr<engine::WebView> retired_;
    int confirmationsSent_ = 0;
    int closedByBackKeyAt_ = -1;
};

}  // namespace NetWork
