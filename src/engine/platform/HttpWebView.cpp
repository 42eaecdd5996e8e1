/*
 * Loads pages through HttpClient and imitates what a user does on them by searching the HTML as
 * plain text. Load, GoBack and Press start a navigation that ends in Send, whose completion
 * reaches OnAnswer; that either follows a hop, which leads back to Send, or finishes the page and
 * records it in the history. Page events call out to handlers that may navigate again, so
 * generation_ is compared after such a call before the old navigation goes on. request_ is nonzero
 * only while an answer is awaited, and Press and Type refuse to act during that time.
 */
#include "engine/platform/HttpWebView.h"

#include <cctype>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/WebAddress.h"

namespace engine {
namespace {

constexpr const char* kNoScripts = "-1";
// Counts Location and meta refresh hops together: the 20th is followed, the 21st is not.
constexpr int kMaxHops = 20;
constexpr double kPageTimeoutSeconds = 30.0;

// "&amp;" is replaced last so that text is decoded once: "&amp;lt;" becomes "&lt;" and not "<".
// The search resumes behind each replaced character for the same reason.
std::string Unescaped(std::string text) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::char_traits<char>::length(entity), plain);
    return text;
}

// The value of attribute `name` in the tag text `tag` ("" when absent).
std::string Attribute(std::string_view tag, std::string_view name) {
    const std::string key = std::string(name) + "=\"";
    for (std::size_t at = tag.find(key); at != std::string_view::npos; at = tag.find(key, at + 1)) {
        // The name must follow a blank, otherwise a search for "name" would accept the end of
        // "data-name".
        if (at > 0 && tag[at - 1] != ' ' && tag[at - 1] != '\t' && tag[at - 1] != '\n') continue;
        const std::size_t start = at + key.size();
        const std::size_t end = tag.find('"', start);
        if (end == std::string_view::npos) return {};
        return Unescaped(std::string(tag.substr(start, end - start)));
    }
    return {};
}

// The text between the opening tag ending at `open` and `</close>`, trimmed.
std::string InnerText(std::string_view page, std::size_t open, std::string_view close) {
    // Tags inside the element stay in the text, so a link around "<b>Play</b>" does not match the
    // label "Play".
    const std::size_t end = page.find(close, open);
    if (end == std::string_view::npos) return {};
    std::string_view text = page.substr(open, end - open);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return Unescaped(std::string(text));
}

// A 3xx answer without a Location leads nowhere and is shown as an ordinary page.
bool IsRedirect(const HttpClientResponse& response) {
    return response.statusCode >= 300 && response.statusCode < 400 && !response.Header("Location").empty();
}

}  // namespace

HttpWebView::HttpWebView(HttpClient& client) : client_(client) {}

HttpWebView::~HttpWebView() {
    Stop();
}

void HttpWebView::Load(const std::string& url) {
    Stop();
    pushOnFinish_ = true;
    hops_ = 0;
    Navigate(url);
}

void HttpWebView::GoBack() {
    // The last entry is the page shown, so going back needs two. From [A, B] the entry B is
    // dropped and A is loaded again.
    if (history_.size() < 2) return;
    history_.pop_back();
    std::string target = history_.back();
    Stop();
    pushOnFinish_ = false;  // the entry is there already; redirects may still change it
    hops_ = 0;
    Navigate(target);
}

// The aborted request still completes at a later Poll, but its id no longer equals request_, so
// OnAnswer ignores it. Raising generation_ tells a Send or OnAnswer waiting on a handler that its
// navigation is over.
void HttpWebView::Stop() {
    ++generation_;
    if (request_ != 0) client_.Abort(request_);
    request_ = 0;
}

void HttpWebView::Navigate(const std::string& url) {
    HttpClientRequest request;
    request.url = url;
    Send(std::move(request));
}

void HttpWebView::Submit(const std::string& url, HttpForm form) {
    HttpClientRequest request;
    request.method = HttpMethod::Post;
    request.url = url;
    request.form = std::move(form);
    Send(std::move(request));
}

void HttpWebView::Send(HttpClientRequest request) {
    // The address and the emptied page are in place before the started event, so its handler sees
    // the new state. Clearing body_ also ends the life of views into the old page.
    url_ = request.url;
    body_.clear();
    typed_.clear();
    unsigned generation = ++generation_;
    RaisePageStarted(url_);
    // Going on would overwrite request_ of the navigation the handler began, or load a page it had
    // just stopped.
    if (generation != generation_) return;  // the handler went elsewhere
    request.followRedirects = false;        // each hop is reported
    request.timeoutSeconds = kPageTimeoutSeconds;
    // The destructor aborts the request, yet its completion runs at a later Poll. The weak pointer
    // has expired by then and keeps the lambda from touching the destroyed view.
    std::weak_ptr<int> alive = alive_;
    request_ = client_.Send(request, [this, alive](const HttpClientResponse& response) {
        if (!alive.expired()) OnAnswer(response);
    });
}

void HttpWebView::OnAnswer(const HttpClientResponse& response) {
    if (response.requestId != request_) return;  // an answer to a page left since
    // Cleared before any event is raised, so a handler of the finished page can already use Press
    // or Type.
    request_ = 0;
    if (!response.Finished()) {
        Log::Warning(std::string("Web view: a page did not load (") + HttpRequestStateName(response.state) +
                     ")");
        // A page that failed to load still finishes, with an empty body, and takes its place in
        // the history.
        FinishPage();
        return;
    }
    if (IsRedirect(response)) {
        // A Location hop raises no finished event for the address it leaves; a meta refresh page
        // further down finishes first and hops afterwards.
        FollowHop(WebAddress::Resolve(url_, response.Header("Location")), true);
        return;
    }
    body_ = response.body;
    unsigned generation = generation_;
    FinishPage();
    if (generation != generation_) return;
    if (auto target = WebAddress::MetaRefreshTarget(response.body))
        FollowHop(WebAddress::Resolve(url_, *target), false);
}

void HttpWebView::FollowHop(const std::string& target, bool finishOnLimit) {
    if (++hops_ > kMaxHops) {
        Log::Warning("Web view: too many redirects; the page stops here");
        // A Location hop has not finished its page yet, so it must do so here or the load would
        // never end. A meta refresh page has already finished, and a second event would be wrong.
        if (finishOnLimit) FinishPage();
        return;
    }
    Navigate(target);
}

// The first page finished after Load or Press adds an entry and clears the flag; later hops
// overwrite that entry. If A refreshes to B, the history gains only B, and GoBack does not land on
// A and bounce forward again. The event comes last, so its handler sees the updated history.
void HttpWebView::FinishPage() {
    if (pushOnFinish_ || history_.empty())
        history_.push_back(url_);
    else
        history_.back() = url_;
    pushOnFinish_ = false;
    RaisePageFinished(url_);
}

// Links are tried before forms, and the first match in page order wins. A matching link without an
// href ends the search with false.
bool HttpWebView::Press(const std::string& label) {
    if (request_ != 0 || body_.empty()) return false;
    const std::string_view page = body_;
    // A link whose text is the label.
    for (std::size_t at = page.find("<a "); at != std::string_view::npos; at = page.find("<a ", at + 1)) {
        const std::size_t open = page.find('>', at);
        if (open == std::string_view::npos) break;
        if (InnerText(page, open + 1, "</a>") != label) continue;
        const std::string href = Attribute(page.substr(at, open - at), "href");
        if (href.empty()) return false;
        // href is a copy, which matters because Load empties body_ and leaves page dangling;
        // nothing may read page after this call.
        Load(WebAddress::Resolve(url_, href));
        return true;
    }
    // A form whose button's text is the label.
    for (std::size_t at = page.find("<form"); at != std::string_view::npos; at = page.find("<form", at + 1)) {
        const std::size_t open = page.find('>', at);
        const std::size_t end = page.find("</form>", at);
        if (open == std::string_view::npos || end == std::string_view::npos) break;
        const std::string_view form = page.substr(open + 1, end - open - 1);
        // Only the first button of a form is compared with the label.
        const std::size_t button = form.find("<button");
        const std::size_t buttonOpen = button == std::string_view::npos ? button : form.find('>', button);
        if (buttonOpen == std::string_view::npos || InnerText(form, buttonOpen + 1, "</button>") != label)
            continue;
        const std::string_view tag = page.substr(at, open - at);
        HttpForm fields;
        for (std::size_t in = form.find("<input"); in != std::string_view::npos;
             in = form.find("<input", in + 1)) {
            const std::size_t inEnd = form.find('>', in);
            if (inEnd == std::string_view::npos) break;
            const std::string_view input = form.substr(in, inEnd - in);
            const std::string name = Attribute(input, "name");
            if (name.empty()) continue;
            auto typed = typed_.find(name);
            // A typed value takes the place of the input's own value. It has to be read before
            // navigating, because Send clears typed_.
            fields.AddField(name, typed != typed_.end() ? typed->second : Attribute(input, "value"));
        }
        std::string action = Attribute(tag, "action");
        // A form without an action is sent to the address of the page itself.
        const std::string target = WebAddress::Resolve(url_, action.empty() ? url_ : action);
        std::string method = Attribute(tag, "method");
        // tolower is undefined for negative values, so each char passes through unsigned char.
        for (char& c : method) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        Stop();
        pushOnFinish_ = true;
        hops_ = 0;
        if (method == "post") {
            Submit(target, std::move(fields));
        } else {
            // The fields join a query the target may already have: with q set to "a b", a target
            // ending in "?x=1" becomes "?x=1&q=a%20b".
            const std::string query = fields.UrlEncoded();
            Navigate(query.empty() ? target
                                   : target + (target.find('?') == std::string::npos ? "?" : "&") + query);
        }
        return true;
    }
    return false;
}

bool HttpWebView::Type(const std::string& name, const std::string& value) {
    if (request_ != 0 || body_.empty() || name.empty()) return false;
    const std::string_view page = body_;
    for (std::size_t in = page.find("<input"); in != std::string_view::npos;
         in = page.find("<input", in + 1)) {
        const std::size_t end = page.find('>', in);
        if (end == std::string_view::npos) break;
        const std::string_view input = page.substr(in, end - in);
        const std::string type = Attribute(input, "type");
        // A hidden input is passed over, but the search continues, as a visible one of the same
        // name may follow.
        if (Attribute(input, "name") != name || type == "hidden") continue;
        typed_[name] = value;
        return true;
    }
    return false;
}

// The callback runs before this returns, and the script text is ignored.
void HttpWebView::RegisterScript(const std::string&, ScriptResult onResult) {
    if (onResult) onResult(kNoScripts);
}

void HttpWebView::EvaluateScript(const std::string&, ScriptResult onResult) {
    if (onResult) onResult(kNoScripts);
}

}  // namespace engine
