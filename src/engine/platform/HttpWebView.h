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
    std::string Url() const override { return _url; }
    void GoBack() override;
    void Stop() override;
    void ClearCache() override {}
    void SetVisible(bool visible) override { _visible = visible; }
    void SetLoadingSpinner(bool enabled) override { _spinner = enabled; }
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
    const std::string& PageText() const { return _body; }

    bool IsLoading() const { return _request != 0; }
    bool IsVisible() const { return _visible; }
    bool LoadingSpinner() const { return _spinner; }

  private:
    void Navigate(const std::string& url);
    void Submit(const std::string& url, HttpForm form);
    void Send(HttpClientRequest request);
    void OnAnswer(const HttpClientResponse& response);
    void FollowHop(const std::string& target, bool finishOnLimit);
    void FinishPage();

    HttpClient& _client;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    HttpClient::RequestId _request = 0;
    std::string _url;
    std::string _body;
    std::vector<std::string> _history;
    std::map<std::string, std::string> _typed;
    bool _pushOnFinish = false;
    int _hops = 0;
    unsigned _generation = 0;  // moves on with every navigation a handler may start or stop
    bool _visible = true;
    bool _spinner = false;
};

}  // namespace engine
