/*
 * Resolves a link against the address of the page it came from, and finds the target of an HTML
 * meta refresh. Resolve picks one case by the reference's first characters, cuts the base into
 * origin, path and query with Split, and joins the pieces it needs. MetaRefreshTarget scans the
 * raw HTML for meta tags, reads their attributes with entities decoded, and passes the content
 * value to RefreshUrl. Its result is the address as the page wrote it, possibly relative.
 */
#include "engine/platform/WebAddress.h"

#include <strings.h>

#include <cctype>
#include <map>
#include <vector>

namespace engine {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A scheme is a letter followed by letters, digits, '+', '-' or '.' up to a colon. "mailto:x"
// qualifies; "a/b:c" does not, because the slash comes before the colon.
bool HasScheme(std::string_view ref) {
    if (ref.empty() || !std::isalpha(static_cast<unsigned char>(ref[0]))) return false;
    for (char c : ref) {
        if (c == ':') return true;
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

// RFC 3986 section 5.2.4 on a path without query or fragment.
std::string RemoveDotSegments(std::string_view path) {
    std::vector<std::string_view> out;
    bool trailingSlash = !path.empty() && path.back() == '/';
    size_t start = (!path.empty() && path[0] == '/') ? 1 : 0;
    // The bound is inclusive so that the empty segment after a final slash is visited too.
    // "/a/b/../c" collects a and b, drops b at "..", adds c and gives "/a/c".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == path.npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        bool last = end == path.size();
        if (segment == "..") {
            // Surplus ".." segments at the root are ignored, so the path cannot climb above "/".
            if (!out.empty()) out.pop_back();
            // A closing ".." or "." names a folder, so "/a/b/.." becomes "/a/" and not "/a".
            trailingSlash = trailingSlash || last;
        } else if (segment == ".") {
            trailingSlash = trailingSlash || last;
        } else if (!segment.empty() || !last) {
            // Empty segments in the middle are kept, so "/a//b" stays unchanged; the last one is
            // expressed by trailingSlash instead.
            out.push_back(segment);
        }
        start = end + 1;
    }
    std::string result;
    for (std::string_view segment : out) {
        result += '/';
        result += segment;
    }
    if (trailingSlash || result.empty()) result += '/';
    return result;
}

struct Parts {
    std::string origin;  // "scheme://authority"
    // Views into the text given to Split, which must outlive them. `query` keeps its leading '?',
    // so the parts can be joined as they are.
    std::string_view path, query;
};

Parts Split(std::string_view url) {
    Parts parts;
    size_t fragment = url.find('#');
    if (fragment != url.npos) url = url.substr(0, fragment);
    size_t colon = url.find(':');
    size_t pathAt = colon == url.npos ? 0 : colon + 1;
    if (url.substr(pathAt, 2) == "//") pathAt = std::min(url.find_first_of("/?", pathAt + 2), url.size());
    parts.origin = std::string(url.substr(0, pathAt));
    std::string_view rest = url.substr(pathAt);
    size_t queryAt = rest.find('?');
    parts.path = rest.substr(0, queryAt);
    if (queryAt != rest.npos) parts.query = rest.substr(queryAt);
    return parts;
}

std::string WithDotsRemoved(std::string_view pathAndRest) {
    // Dots are removed from the path alone: "/a/../b?x=../y" becomes "/b?x=../y".
    size_t restAt = std::min(pathAndRest.find_first_of("?#"), pathAndRest.size());
    return RemoveDotSegments(pathAndRest.substr(0, restAt)) + std::string(pathAndRest.substr(restAt));
}

std::string DecodeEntities(std::string_view text) {
    static const std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&#39;", '\''}, {"&lt;", '<'}, {"&gt;", '>'}};
    std::string out;
    // A single pass that jumps over each replaced entity, so "&amp;lt;" yields "&lt;" and is not
    // decoded twice. Unknown entities are copied unchanged.
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, c] : kEntities) {
            // The length check must come first, as the text need not be terminated and the
            // comparison would read past its end.
            if (text.size() - i >= entity.size() &&
                ::strncasecmp(text.data() + i, entity.data(), entity.size()) == 0) {
                out += c;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

// The attributes of one tag, names lower-cased; `at` is just past the tag name.
std::map<std::string, std::string> ReadAttributes(std::string_view html, size_t at) {
    std::map<std::string, std::string> attributes;
    while (at < html.size()) {
        while (at < html.size() && (IsSpace(html[at]) || html[at] == '/')) ++at;
        if (at >= html.size() || html[at] == '>') break;
        size_t nameAt = at;
        while (at < html.size() && !IsSpace(html[at]) && html[at] != '=' && html[at] != '>' &&
               html[at] != '/')
            ++at;
        std::string name(html.substr(nameAt, at - nameAt));
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        while (at < html.size() && IsSpace(html[at])) ++at;
        std::string value;
        if (at < html.size() && html[at] == '=') {
            ++at;
            while (at < html.size() && IsSpace(html[at])) ++at;
            if (at < html.size() && (html[at] == '"' || html[at] == '\'')) {
                size_t close = html.find(html[at], at + 1);
                // An unclosed quote takes the rest of the text; `at` then lies beyond the end and
                // the outer loop stops.
                if (close == html.npos) close = html.size();
                value = std::string(html.substr(at + 1, close - at - 1));
                at = close + 1;
            } else {
                // An unquoted value may contain '/', as in content=0;url=/next, so just a blank or
                // '>' ends it.
                size_t valueAt = at;
                while (at < html.size() && !IsSpace(html[at]) && html[at] != '>') ++at;
                value = std::string(html.substr(valueAt, at - valueAt));
            }
        }
        // emplace keeps the first of two attributes with the same name, as HTML parsers do. The
        // nameless case comes from a stray '=', whose value is consumed and dropped.
        if (!name.empty()) attributes.emplace(std::move(name), DecodeEntities(value));
    }
    return attributes;
}

// "0;url=/next", "0; URL='/next'", "3, url=/next"; nothing for a plain reload ("5").
std::optional<std::string> RefreshUrl(std::string_view content) {
    size_t separator = content.find_first_of(";,");
    if (separator == content.npos) return std::nullopt;
    std::string_view rest = Trim(content.substr(separator + 1));
    // The "url=" prefix is optional: "0;/next" gives "/next". Without an '=' after it, "url" is
    // taken as the start of the address itself.
    if (rest.size() >= 3 && ::strncasecmp(rest.data(), "url", 3) == 0) {
        std::string_view afterName = Trim(rest.substr(3));
        if (!afterName.empty() && afterName[0] == '=') rest = Trim(afterName.substr(1));
    }
    if (rest.size() >= 2 && (rest[0] == '\'' || rest[0] == '"')) {
        size_t close = rest.find(rest[0], 1);
        // Text after the closing quote is dropped. For '/a' in quotes close is 3, so two
        // characters are taken from index 1; a missing closing quote takes everything after the
        // opening one.
        rest = rest.substr(1, close == rest.npos ? rest.npos : close - 1);
    }
    if (rest.empty()) return std::nullopt;
    return std::string(rest);
}

}  // namespace

std::string WebAddress::Resolve(std::string_view base, std::string_view ref) {
    ref = Trim(ref);
    // An empty reference means the base itself, without its fragment.
    if (ref.empty()) return std::string(base.substr(0, base.find('#')));
    if (HasScheme(ref)) return std::string(ref);
    Parts parts = Split(base);
    // Must be tested before the single slash, which it would also match. The origin is cut after
    // its colon, so an "https:" base supplies just that prefix.
    if (ref.substr(0, 2) == "//")
        return parts.origin.substr(0, parts.origin.find(':') + 1) + std::string(ref);
    if (ref[0] == '/') return parts.origin + WithDotsRemoved(ref);
    // A query replaces the base's query, while a fragment, handled next, keeps both path and
    // query.
    if (ref[0] == '?') return parts.origin + std::string(parts.path) + std::string(ref);
    if (ref[0] == '#')
        return parts.origin + std::string(parts.path) + std::string(parts.query) + std::string(ref);
    // Drops the last segment of the base path: "/a/b" gives "/a/", and "../c" then merges to
    // "/a/../c" and ends as "/c". With no slash, npos + 1 wraps to 0 and the folder is empty.
    std::string_view dir = parts.path.substr(0, parts.path.rfind('/') + 1);
    // The added slash keeps a base with no path from running its host into the reference.
    std::string merged = (dir.empty() ? std::string("/") : std::string(dir)) + std::string(ref);
    return parts.origin + WithDotsRemoved(merged);
}

std::optional<std::string> WebAddress::MetaRefreshTarget(std::string_view html) {
    for (size_t at = 0; (at = html.find('<', at)) != html.npos; ++at) {
        // Six characters are required because the next test reads the one after "<meta".
        if (html.size() - at < 6 || ::strncasecmp(html.data() + at, "<meta", 5) != 0) continue;
        // Rejects longer tag names that start the same way, such as "<metadata".
        if (!IsSpace(html[at + 5]) && html[at + 5] != '/') continue;
        auto attributes = ReadAttributes(html, at + 5);
        auto equiv = attributes.find("http-equiv");
        auto content = attributes.find("content");
        if (equiv == attributes.end() || content == attributes.end()) continue;
        // The trimmed view is copied into a string because strcasecmp needs a terminated one.
        if (::strcasecmp(std::string(Trim(equiv->second)).c_str(), "refresh") != 0) continue;
        // The first refresh tag decides: if it is a plain reload the result is empty and later
        // tags are not examined.
        return RefreshUrl(content->second);
    }
    return std::nullopt;
}

}  // namespace engine
