/*
 * Loads a page as a chain of single requests, reporting each address as it is visited and keeping
 * a history for going back. Load and GoBack reset the hop count and enter Navigate, whose answer
 * reaches OnAnswer; that either finishes the page or follows a redirect into Navigate again.
 * Handlers may call back into the view, so _generation shows whether one of them has moved it
 * elsewhere.
 */
#include "engine/platform/HttpWebView.h"

#include "engine/core/Log.h"
#include "engine/platform/WebAddress.h"

namespace engine {
namespace {

constexpr const char* kNoScripts = "-1";
// Counted per Load or GoBack: 20 hops are followed and the 21st ends the chain.
constexpr int kMaxHops = 20;
constexpr double kPageTimeoutSeconds = 30.0;

bool IsRedirect(const HttpClientResponse& response) {
    return response.statusCode >= 300 && response.statusCode < 400 && !response.Header("Location").empty();
}

}  // namespace

HttpWebView::HttpWebView(HttpClient& client) : _client(client) {}

HttpWebView::~HttpWebView() {
    Stop();
}

void HttpWebView::Load(const std::string& url) {
    Stop();
    _pushOnFinish = true;
    _hops = 0;
    Navigate(url);
}

void HttpWebView::GoBack() {
    // The last entry is the current page, so going back needs two.
    if (_history.size() < 2) return;
    _history.pop_back();
    std::string target = _history.back();
    Stop();
    _pushOnFinish = false;  // the entry is there already; redirects may still change it
    _hops = 0;
    Navigate(target);
}

void HttpWebView::Stop() {
    // Changing the generation also stops a Navigate or OnAnswer that is waiting on a handler.
    ++_generation;
    if (_request != 0) _client.Abort(_request);
    _request = 0;
}

void HttpWebView::Navigate(const std::string& url) {
    _url = url;
    unsigned generation = ++_generation;
    RaisePageStarted(url);
    if (generation != _generation) return;  // the handler went elsewhere
    HttpClientRequest request;
    request.url = url;
    request.followRedirects = false;  // each hop is reported
    request.timeoutSeconds = kPageTimeoutSeconds;
    // An aborted request still completes at a later poll, perhaps after the view is destroyed; the
    // expired pointer then keeps the callback off `this`.
    std::weak_ptr<int> alive = _alive;
    _request = _client.Send(request, [this, alive](const HttpClientResponse& response) {
        if (!alive.expired()) OnAnswer(response);
    });
}

void HttpWebView::OnAnswer(const HttpClientResponse& response) {
    if (response.requestId != _request) return;  // an answer to a page left since
    _request = 0;
    if (!response.Finished()) {
        Log::Warning(std::string("Web view: a page did not load (") + HttpRequestStateName(response.state) +
                     ")");
        FinishPage();
        return;
    }
    if (IsRedirect(response)) {
        FollowHop(WebAddress::Resolve(_url, response.Header("Location")), true);
        return;
    }
    unsigned generation = _generation;
    // The page counts as finished before its refresh is followed, so the refresh target replaces
    // its history entry: A refreshing to B leaves only B.
    FinishPage();
    if (generation != _generation) return;
    if (auto target = WebAddress::MetaRefreshTarget(response.body))
        FollowHop(WebAddress::Resolve(_url, *target), false);
}

void HttpWebView::FollowHop(const std::string& target, bool finishOnLimit) {
    if (++_hops > kMaxHops) {
        Log::Warning("Web view: too many redirects; the page stops here");
        // A meta refresh page was already finished by OnAnswer, so only a Location redirect
        // finishes here.
        if (finishOnLimit) FinishPage();
        return;
    }
    Navigate(target);
}

void HttpWebView::FinishPage() {
    if (_pushOnFinish || _history.empty())
        _history.push_back(_url);
    else
        _history.back() = _url;
    _pushOnFinish = false;
    RaisePageFinished(_url);
}

void HttpWebView::RegisterScript(const std::string&, ScriptResult onResult) {
    if (onResult) onResult(kNoScripts);
}

void HttpWebView::EvaluateScript(const std::string&, ScriptResult onResult) {
    if (onResult) onResult(kNoScripts);
}

}  // namespace engine
