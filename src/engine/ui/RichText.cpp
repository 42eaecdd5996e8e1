/*
 * Turns a label's UTF-8 text into code points with one colour each, taking out the colour tags
 * that have a partner. Parse decodes first and then makes two passes: one finds tags and pairs
 * them through a stack of open ones, the other closes up the text in place while a colour stack
 * gives the current colour. After decoding, positions are code point indices, not bytes. The tag
 * list and both stacks are one static scratch shared by all calls, so two calls of Parse must not
 * overlap.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstring>

namespace engine {
namespace {

struct NamedColor {
    const char* name;
    uint32_t rgba;
};

// Names must be lower case, because EqualsIgnoreCase lowers only the text it is given. Values are
// packed with red in the top byte and alpha in the lowest.
constexpr NamedColor kNames[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},
};

// Unpacks from the top byte down and scales to 0..1: 0xffa500ff gives about (1, 0.647, 0, 1).
glm::vec4 FromRgba(uint32_t v) {
    return glm::vec4((v >> 24) & 0xff, (v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff) / 255.0f;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EqualsIgnoreCase(std::string_view a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

// One tag found in the plain text: where it starts and ends (code point indices), its kind.
struct Tag {
    size_t begin, end;
    bool open;
    glm::vec4 color;
    // Index of the matching tag in the same list; -1 leaves the tag in the text as ordinary
    // characters.
    int partner = -1;
};

// Reads "<color=...>" or "</color>" at position i; false when the text there is not such a tag.
bool ReadTag(const std::u32string& s, size_t i, Tag& tag) {
    // Bounds the buffer below: at most 39 characters can stand between the brackets when close - i
    // is 40 or less.
    constexpr size_t kLongest = 40;
    if (s[i] != U'<') return false;
    size_t close = s.find(U'>', i + 1);
    if (close == std::u32string::npos || close - i > kLongest) return false;
    char buffer[kLongest];
    size_t length = 0;
    for (size_t k = i + 1; k < close; ++k) {
        // Refused before the cast, which would cut a larger code point down to some unrelated
        // character.
        if (s[k] > 0x7f) return false;
        buffer[length++] = static_cast<char>(s[k]);
    }
    const std::string_view inner(buffer, length);
    tag.begin = i;
    tag.end = close + 1;
    if (EqualsIgnoreCase(inner, "/color")) {
        tag.open = false;
        return true;
    }
    // Seven is "color=" plus at least one character of value.
    if (inner.size() < 7 || !EqualsIgnoreCase(inner.substr(0, 6), "color=")) return false;
    std::string_view value = inner.substr(6);
    // Quotes go only as a matching pair; the length test keeps a single quote character from
    // counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    tag.open = true;
    return RichText::ParseColor(value, tag.color);
}

// Kept between calls (labels are parsed one at a time on the main thread), so parsing a tagged
// label again costs no allocation.
struct Scratch {
    std::vector<Tag> tags;
    // Indices into tags of the opening tags still waiting for a partner, innermost last.
    std::vector<int> open;
    std::vector<glm::vec4> stack;
};
Scratch& Shared() {
    static Scratch scratch;
    return scratch;
}

}  // namespace

// On failure color keeps its old value, as it is written only once the whole value has been read.
bool RichText::ParseColor(std::string_view value, glm::vec4& color) {
    if (!value.empty() && value[0] == '#') {
        if (value.size() != 7 && value.size() != 9) return false;
        uint32_t v = 0;
        for (size_t i = 1; i < value.size(); ++i) {
            int h = Hex(value[i]);
            if (h < 0) return false;
            v = (v << 4) | static_cast<uint32_t>(h);
        }
        // Six digits carry no alpha, so they move up one byte and get full opacity: #FFA500
        // becomes 0xffa500ff.
        if (value.size() == 7) v = (v << 8) | 0xffu;
        color = FromRgba(v);
        return true;
    }
    for (const NamedColor& n : kNames)
        if (EqualsIgnoreCase(value, n.name)) {
            color = FromRgba(n.rgba);
            return true;
        }
    return false;
}

void RichText::DecodeUtf8(std::string_view s, std::u32string& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a sequence, such as a stray continuation byte.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
        // A sequence cut off by the end of the input fails here, before any byte past the end is
        // read.
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc >> 6) != 0x2) ok = false;
            cp = (cp << 6) | (cc & 0x3f);
        }
        // Smallest code point allowed for each length, which rejects overlong forms: C0 80 decodes
        // to 0, below 0x80. Surrogates and values above 0x10FFFF are rejected with them.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kMin[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))) ok = false;
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Steps over one byte, not the whole sequence, so a valid character right after a
            // broken one is still found. E2 82 at the end of the input gives two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
}

// Picks the shortest form by range and appends without clearing out: U+20AC becomes E2 82 AC. The
// code point itself is not checked.
void RichText::AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xc0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xe0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else {
        out.push_back(static_cast<char>(0xf0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    }
}

void RichText::Parse(std::string_view utf8, bool richText, glm::vec4 baseColor, std::u32string& text,
                     std::vector<glm::vec4>& colors) {
    DecodeUtf8(utf8, text);
    if (!richText || text.find(U'<') == std::u32string::npos) {
        colors.assign(text.size(), baseColor);
        return;
    }
    // Pair the tags first, so that only matched ones act.
    Scratch& scratch = Shared();
    std::vector<Tag>& tags = scratch.tags;
    std::vector<int>& open = scratch.open;
    tags.clear();
    open.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        Tag tag{};
        if (!ReadTag(text, i, tag)) continue;
        tags.push_back(tag);
        int index = static_cast<int>(tags.size()) - 1;
        if (tag.open) {
            open.push_back(index);
        } else if (!open.empty()) {
            // A closing tag takes the latest open one, so pairs nest properly. In
            // "<color=red><color=lime>x</color>" lime is paired and the red tag stays visible.
            tags[static_cast<size_t>(open.back())].partner = index;
            tags.back().partner = open.back();
            open.pop_back();
        }
        // The loop's ++i then lands just after the closing bracket.
        i = tag.end - 1;
    }
    // The plain text is a subsequence of the text: it is written over it, never ahead of the reading.
    colors.clear();
    std::vector<glm::vec4>& stack = scratch.stack;
    // The base colour lies at the bottom. Pairs are properly nested, so each pop removes a colour
    // pushed earlier and back() stays valid.
    stack.assign(1, baseColor);
    size_t next = 0, kept = 0;
    for (size_t i = 0; i < text.size();) {
        while (next < tags.size() && tags[next].begin < i) ++next;
        // An unpaired tag fails this test and is copied below, character by character, in the
        // colour around it.
        if (next < tags.size() && tags[next].begin == i && tags[next].partner >= 0) {
            const Tag& tag = tags[next];
            if (tag.open)
                stack.push_back(tag.color);
            else
                stack.pop_back();
            i = tag.end;
            continue;
        }
        text[kept++] = text[i];
        colors.push_back(stack.back());
        ++i;
    }
    // Cuts off the leftover tail, so text and colors end with equal lengths.
    text.resize(kept);
}

}  // namespace engine
