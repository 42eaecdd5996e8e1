/*
 * Makes text fit for the log by replacing sensitive stretches with a mask. Masked runs two passes:
 * the first cuts the query and fragment off each address it finds, the second hides values whose
 * name holds "token", which also reaches JSON fields and headers outside an address. Address and
 * Answer build on Masked, one for a single address and one for a bounded prefix of a body. Nothing
 * is kept between calls.
 */
#include "engine/platform/SafeLogText.h"

#include <cctype>

namespace engine {
namespace {

constexpr std::string_view kMask = "\xE2\x80\xA6";  // "…"
// Masking looks this far into an answer: enough for any prefix shown, bounded for huge answers.
constexpr std::size_t kScanLimit = 8192;

bool EndsAddress(char c) {
    return c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '`' ||
           std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c));
}

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// True when the name just before `at` (letters, digits, '_' and '-') contains "token".
bool TokenNameBefore(std::string_view text, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && IsNameCharacter(text[start - 1])) --start;
    std::string_view name = text.substr(start, at - start);
    // Written as i + 5 because size() - 5 would wrap round for a name shorter than five
    // characters.
    for (std::size_t i = 0; i + 5 <= name.size(); ++i)
        if (EqualsNoCase(name.substr(i, 5), "token")) return true;
    return false;
}

// Where an address that starts at `schemeEnd` ("://" or ":\/\/") ends.
std::size_t AddressEnd(std::string_view text, std::size_t from) {
    while (from < text.size()) {
        // Tested before EndsAddress, since a lone backslash ends an address while "\/" is only a
        // slash as JSON may write it.
        if (text[from] == '\\' && from + 1 < text.size() && text[from + 1] == '/')
            from += 2;  // "\/" in JSON text
        else if (!EndsAddress(text[from]))
            ++from;
        else
            break;
    }
    return from;
}

// Every address's query and fragment replaced by "?…".
std::string MaskQueries(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ':' && (text.substr(i, 3) == "://" || text.substr(i, 5) == ":\\/\\/")) {
            const std::size_t end = AddressEnd(text, i + 1);
            std::string_view address = text.substr(i, end - i);
            const std::size_t cut = address.find_first_of("?#");
            out.append(address.substr(0, cut));
            if (cut != std::string_view::npos) out.append("?").append(kMask);
            i = end;
            continue;
        }
        out += text[i++];
    }
    return out;
}

// name=value (a query or form), "name":"value" (JSON) and Name: value (a header) where the name
// holds "token": the value replaced by "…".
std::string MaskTokens(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if ((c == '=' || c == ':') && i > 0) {
            // In JSON the colon follows the name's closing quote, so the name ends one character
            // earlier; i > 0 above makes the look back valid.
            const std::size_t nameEnd = c == ':' && text[i - 1] == '"' ? i - 1 : i;
            if (TokenNameBefore(text, nameEnd)) {
                out += c;
                std::size_t v = i + 1;
                while (v < text.size() && text[v] == ' ') out += text[v++];
                if (v < text.size() && text[v] == '"') {
                    out += '"';
                    // An escape is skipped as a pair, so \" does not close the value. A backslash
                    // at the very end carries close past the text, hence the min below.
                    std::size_t close = v + 1;
                    while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
                    out.append(kMask);
                    i = std::min(close, text.size());  // the closing quote is copied next
                } else {
                    // "access_token=abc&x=1" becomes "access_token=…&x=1": the value stops at '&',
                    // which the main loop then copies. An empty value gets no mask.
                    std::size_t end = v;
                    while (end < text.size() && text[end] != '&' && text[end] != ',' && text[end] != '}' &&
                           !EndsAddress(text[end]))
                        ++end;
                    if (end > v) out.append(kMask);
                    i = end;
                }
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace

std::string SafeLogText::Masked(std::string_view text) {
    return MaskTokens(MaskQueries(text));
}

std::string SafeLogText::Address(std::string_view url) {
    // Cut here first because MaskQueries only recognises a query that follows "://".
    std::string_view address = url.substr(0, url.find_first_of("?#"));
    std::string out = Masked(address);
    if (address.size() < url.size()) out.append("?").append(kMask);
    return out;
}

std::string SafeLogText::Answer(std::string_view body, std::size_t maxBytes) {
    std::string shown = Masked(body.substr(0, std::min(body.size(), kScanLimit)));
    if (shown.size() <= maxBytes && body.size() <= kScanLimit) return shown;
    // The cut comes after masking, so maxBytes counts bytes as shown; the note with the full size
    // is added on top. With maxBytes 160 and a three-byte character at bytes 159 to 161, byte 160
    // is a continuation byte, so cut steps back to 159 and the whole character is dropped.
    std::size_t cut = std::min(maxBytes, shown.size());
    // Never end inside a UTF-8 sequence.
    while (cut > 0 && cut < shown.size() && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
    shown.resize(cut);
    return shown + " " + std::string(kMask) + " (" + std::to_string(body.size()) + " bytes)";
}

}  // namespace engine
