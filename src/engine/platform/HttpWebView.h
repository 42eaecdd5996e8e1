#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"
#include "engine/platform/WebView.h"

namespace engine {

// A web view without a screen, for tests and headless runs: fetches pages with HttpClient,
// follows redirects (a Location header, or <meta http-equiv="refresh" content="N;url=...">
// at once, whatever N) and raises page started / finished as the address changes. It runs no
// scripts: every script call reports a code other than "0". Press stands in for the player's
// finger on a link or a form button of the page shown. Pages load while the client is polled;
// the client must outlive the view.
class HttpWebView : public WebView {
  public:
    explicit HttpWebView(HttpClient& client);
    ~HttpWebView() override;

    void Load(const std::string& url) override;
    std::string Url() const override { return url_; }
    void GoBack() override;
    void Stop() override;
    void ClearCache() override {}
    void SetVisible(bool visible) override { visible_ = visible; }
    void SetLoadingSpinner(bool enabled) override { spinner_ = enabled; }
    void RegisterScript(const std::string& script, ScriptResult onResult) override;
    void EvaluateScript(const std::string& script, ScriptResult onResult) override;

    // Follows the link (<a href>) or submits the form (<form> with its hidden inputs, GET or
    // POST) whose visible text is `label`, on the page last finished. False when the page has
    // no such control.
    bool Press(const std::string& label);
    // Types `value` into the page's text field named `name`, as a finger and keyboard would; the
    // next Press of that field's form sends it. False when the page shown has no such field.
    // Typed values are forgotten when another page loads.
    bool Type(const std::string& name, const std::string& value);
    // The body of the page last finished ("" while loading).
    const std::string& PageText() const { return body_; }

    bool IsLoading() const { return request_ != 0; }
    bool IsVisible() const { return visible_; }
    bool LoadingSpinner() const { return spinner_; }

  private:
    void Navigate(const std::string& url);
    void Submit(const std::string& url, HttpForm form);
    void Send(HttpClientRequest request);
    void OnAnswer(const HttpClientResponse& response);
    void FollowHop(const std::string& target, bool finishOnLimit);
    void FinishPage();

    HttpClient& client_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    HttpClient::RequestId request_ = 0;
    std::string url_;
    std::string body_;
    std::vector<std::string> history_;
    std::map<std::string, std::string> typed_;
    bool pushOnFinish_ = false;
    int hops_ = 0;
    unsigned generation_ = 0;  // moves on with every navigation a handler may start or stop
    bool visible_ = true;
    bool spinner_ = false;
};

}  // namespace engine
