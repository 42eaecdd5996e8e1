/*
 * Reduces web addresses to scheme, host and port with libcurl's URL parser, and decides from that
 * whether a plain http address may be used. Using curl's parser means the checks see an address
 * the way the transfer library does. Of brings the parts into one normal form, on which IsLoopback
 * and the comparison of origins rely. Refusal combines that origin with the build type and a
 * setting, and remembers which hosts it has warned about.
 */
#include "engine/platform/WebOrigin.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::optional<std::string> Part(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    // curl hands back a string it allocated, so the text is copied before curl_free.
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK || !text) return std::nullopt;
    std::string value = text;
    curl_free(text);
    return value;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::optional<WebOrigin> WebOrigin::Of(std::string_view url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    // curl takes a C string and would stop at a NUL, judging a shorter address than the one given.
    if (!parsed || url.find('\0') != std::string_view::npos) return std::nullopt;
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), CURLU_NON_SUPPORT_SCHEME) !=
        CURLUE_OK)
        return std::nullopt;
    auto scheme = Part(parsed.get(), CURLUPART_SCHEME);
    auto host = Part(parsed.get(), CURLUPART_HOST);
    auto port = Part(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port || host->empty()) return std::nullopt;
    WebOrigin origin;
    origin.scheme = Lower(*scheme);
    if (origin.scheme != "http" && origin.scheme != "https") return std::nullopt;
    origin.host = Lower(*host);
    if (origin.host.size() >= 2 && origin.host.front() == '[' && origin.host.back() == ']')
        origin.host = origin.host.substr(1, origin.host.size() - 2);
    while (!origin.host.empty() && origin.host.back() == '.') origin.host.pop_back();  // "localhost."
    try {
        origin.port = std::stol(*port);
    } catch (...) {
        return std::nullopt;
    }
    return origin;
}

std::optional<std::string> WebOrigin::Resolve(std::string_view base, std::string_view ref) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (!parsed || base.find('\0') != std::string_view::npos || ref.find('\0') != std::string_view::npos)
        return std::nullopt;
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(base).c_str(), CURLU_NON_SUPPORT_SCHEME) !=
            CURLUE_OK ||
        curl_url_set(parsed.get(), CURLUPART_URL, std::string(ref).c_str(), CURLU_NON_SUPPORT_SCHEME) !=
            CURLUE_OK)
        return std::nullopt;
    return Part(parsed.get(), CURLUPART_URL);
}

bool WebOrigin::IsLoopback() const {
    // The comparison is exact, so it needs the lower case, bare form that Of produces. The dot in
    // ".localhost" keeps out names such as "mylocalhost".
    if (host == "localhost" || EndsWith(host, ".localhost") || host == "::1") return true;
    // 127.0.0.0/8 written as a dotted quad (curl has normalised other spellings by now).
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    // Digits and dots only, so a name such as "127.example.com" does not pass as an address.
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return dots == 3;
}

bool PlainHttpPolicy::RefusesByDefault() {
#ifdef NDEBUG
    return true;
#else
    return false;
#endif
}

std::optional<std::string> PlainHttpPolicy::Refusal(std::string_view url) {
    std::optional<WebOrigin> origin = WebOrigin::Of(url);
    if (!origin || origin->scheme != "http" || origin->IsLoopback()) return std::nullopt;
    // A development build returns before the setting is read, so it logs no warning either.
    if (!RefusesByDefault()) return std::nullopt;
    if (!Settings::Instance().GetBool("allowPlainHttp", false))
        return "plain http:// to " + origin->host +
               " is refused: use https, or set allowPlainHttp in the settings for a test server";
    // The set is shared by all calls, so the lock covers the insert. It is keyed by host alone:
    // another port or path on the same host does not warn again.
    static std::mutex mutex;
    static std::set<std::string> warned;
    std::lock_guard<std::mutex> lock(mutex);
    if (warned.insert(origin->host).second)
        Log::Warning("HTTP: " + origin->host +
                     " is reached over plain http:// (allowPlainHttp is set): what is sent can be read "
                     "and changed on the way");
    return std::nullopt;
}

}  // namespace engine
