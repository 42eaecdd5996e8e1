/*
 * Turns the lines and bytes of an HTTP answer into a status, a reason, a header list and a body,
 * returning false when the transfer must stop. Start has to come first, because later checks
 * compare against its address and size cap. A status line resets what the previous answer left,
 * the header lines after it are judged by the status it stored, and Body appends under the same
 * cap. An accepted redirect moves url_ on, so the next answer is measured against the new address.
 */
#include "engine/platform/HttpAnswerReader.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/platform/SafeLogText.h"
#include "engine/platform/WebOrigin.h"

namespace engine {
namespace {

// The result is a view into the argument and lives no longer than that text; text of blanks alone
// gives an empty view.
std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// The size test comes first because a view need not end in a null: strncasecmp must not read past
// a text shorter than the prefix.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && ::strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

bool IsNamed(std::string_view name, std::string_view wanted) {
    return name.size() == wanted.size() && StartsWithNoCase(name, wanted);
}

}  // namespace

void HttpAnswerReader::Start(std::string url, bool followRedirects, std::size_t maxBytes) {
    url_ = std::move(url);
    followRedirects_ = followRedirects;
    maxBytes_ = maxBytes;
}

bool HttpAnswerReader::TooLong(std::string why) {
    stopReason_ = std::move(why);
    return false;
}

bool HttpAnswerReader::Line(std::string_view line, std::string_view effectiveUrl) {
    if (StartsWithNoCase(line, "HTTP/")) {
        // A new answer (after a redirect or a "100 Continue"): only the last one counts.
        headers_.clear();
        body_.clear();
        // For "HTTP/1.1 404 Not Found" codeAt is 8 and reasonAt is 12, which gives the code "404"
        // and the reason "Not Found". "HTTP/2 200" has no second space, so its reason stays empty.
        size_t codeAt = line.find(' ');
        size_t reasonAt = codeAt == line.npos ? line.npos : line.find(' ', codeAt + 1);
        reason_ = reasonAt == line.npos ? "" : std::string(Trim(line.substr(reasonAt + 1)));
        // from_chars leaves its target alone when the code is not a number, so this 0 then remains
        // as the status.
        status_ = 0;
        // Each hop was checked before it was followed; this only makes sure of it.
        if (followRedirects_ && !effectiveUrl.empty() && WebOrigin::Of(effectiveUrl) != WebOrigin::Of(url_)) {
            stopReason_ = "the answer came from another origin than the one asked";
            return false;
        }
        if (codeAt != line.npos) {
            std::string_view code = Trim(line.substr(codeAt + 1, 3));
            std::from_chars(code.data(), code.data() + code.size(), status_);
        }
        return true;
    }
    size_t colon = line.find(':');
    // The blank line that ends the headers has no colon and passes here without being stored.
    if (colon == line.npos) return true;
    std::string_view name = Trim(line.substr(0, colon));
    std::string_view value = Trim(line.substr(colon + 1));
    const bool redirect = status_ >= 300 && status_ < 400;
    if (redirect && followRedirects_ && IsNamed(name, "Location") && !OnRedirect(value)) return false;
    // A declared length above the cap stops the transfer before its body is collected. A value
    // that does not parse is let through, since Body still counts the bytes that arrive.
    if (!redirect && IsNamed(name, "Content-Length")) {
        unsigned long long length = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        if (error == std::errc() && length > maxBytes_)
            return TooLong("the answer is longer than " + std::to_string(maxBytes_) + " bytes");
    }
    headers_.emplace_back(std::string(name), std::string(value));
    return true;
}

bool HttpAnswerReader::Body(std::string_view bytes) {
    // Comparing with the room left, not with a sum, cannot overflow. With a cap of 100 and 90
    // bytes held, a chunk of 10 is accepted and one of 11 is refused whole.
    if (bytes.size() > maxBytes_ - std::min(maxBytes_, body_.size()))
        return TooLong("the answer is longer than " + std::to_string(maxBytes_) + " bytes");
    body_.append(bytes);
    return true;
}

bool HttpAnswerReader::OnRedirect(std::string_view location) {
    // curl follows the redirect once these headers end; it must not, unless the target shares
    // the origin of the address that answered.
    const std::string target = WebOrigin::Resolve(url_, location).value_or(std::string(location));
    std::optional<WebOrigin> from = WebOrigin::Of(url_);
    std::optional<WebOrigin> to = WebOrigin::Of(target);
    if (!from || !to || *from != *to) {
        stopReason_ = "a redirect to " + SafeLogText::Address(target) + " was not followed: it leaves " +
                      (from ? from->scheme + "://" + from->host + ":" + std::to_string(from->port)
                            : std::string("the address"));
        return false;
    }
    // The next Location is resolved against this address, and Line compares the origin of the next
    // answer with it.
    url_ = target;
    return true;
}

}  // namespace engine
