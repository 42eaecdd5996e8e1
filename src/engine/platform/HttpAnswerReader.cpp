#include "engine/platform/HttpAnswerReader.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/platform/SafeLogText.h"
#include "engine/platform/WebOrigin.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && ::strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

bool IsNamed(std::string_view name, std::string_view wanted) {
    return name.size() == wanted.size() && StartsWithNoCase(name, wanted);
}

}  // namespace

void HttpAnswerReader::Start(std::string url, bool followRedirects, std::size_t maxBytes) {
    _url = std::move(url);
    _followRedirects = followRedirects;
    _maxBytes = maxBytes;
}

bool HttpAnswerReader::TooLong(std::string why) {
    _stopReason = std::move(why);
    return false;
}

bool HttpAnswerReader::Line(std::string_view line, std::string_view effectiveUrl) {
    if (StartsWithNoCase(line, "HTTP/")) {
        // A new answer (after a redirect or a "100 Continue"): only the last one counts.
        _headers.clear();
        _body.clear();
        size_t codeAt = line.find(' ');
        size_t reasonAt = codeAt == line.npos ? line.npos : line.find(' ', codeAt + 1);
        _reason = reasonAt == line.npos ? "" : std::string(Trim(line.substr(reasonAt + 1)));
        _status = 0;
        // Each hop was checked before it was followed; this only makes sure of it.
        if (_followRedirects && !effectiveUrl.empty() && WebOrigin::Of(effectiveUrl) != WebOrigin::Of(_url)) {
            _stopReason = "the answer came from another origin than the one asked";
            return false;
        }
        if (codeAt != line.npos) {
            std::string_view code = Trim(line.substr(codeAt + 1, 3));
            std::from_chars(code.data(), code.data() + code.size(), _status);
        }
        return true;
    }
    size_t colon = line.find(':');
    if (colon == line.npos) return true;
    std::string_view name = Trim(line.substr(0, colon));
    std::string_view value = Trim(line.substr(colon + 1));
    const bool redirect = _status >= 300 && _status < 400;
    if (redirect && _followRedirects && IsNamed(name, "Location") && !OnRedirect(value)) return false;
    if (!redirect && IsNamed(name, "Content-Length")) {
        unsigned long long length = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        if (error == std::errc() && length > _maxBytes)
            return TooLong("the answer is longer than " + std::to_string(_maxBytes) + " bytes");
    }
    _headers.emplace_back(std::string(name), std::string(value));
    return true;
}

bool HttpAnswerReader::Body(std::string_view bytes) {
    if (bytes.size() > _maxBytes - std::min(_maxBytes, _body.size()))
        return TooLong("the answer is longer than " + std::to_string(_maxBytes) + " bytes");
    _body.append(bytes);
    return true;
}

bool HttpAnswerReader::OnRedirect(std::string_view location) {
    // curl follows the redirect once these headers end; it must not, unless the target shares
    // the origin of the address that answered.
    const std::string target = WebOrigin::Resolve(_url, location).value_or(std::string(location));
    std::optional<WebOrigin> from = WebOrigin::Of(_url);
    std::optional<WebOrigin> to = WebOrigin::Of(target);
    if (!from || !to || *from != *to) {
        _stopReason = "a redirect to " + SafeLogText::Address(target) + " was not followed: it leaves " +
                      (from ? from->scheme + "://" + from->host + ":" + std::to_string(from->port)
                            : std::string("the address"));
        return false;
    }
    _url = target;
    return true;
}

}  // namespace engine
