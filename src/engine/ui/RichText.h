#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Turns a label's text into plain code points and a colour per code point. Understood tags:
// <color=name>, <color=#RRGGBB>, <color=#RRGGBBAA> (value optionally in quotes) closed by
// </color>, nested. A tag without its partner, an unknown tag or a bad colour stays in the text
// as written, so a typo is visible instead of eating text.
class RichText {
  public:
    // Invalid UTF-8 bytes become U+FFFD. Colours outside tags are `baseColor`.
    static void Parse(std::string_view utf8, bool richText, glm::vec4 baseColor, std::u32string& text,
                      std::vector<glm::vec4>& colors);
    // "red", "lime", ... (the usual rich-text names) or #RRGGBB / #RRGGBBAA.
    static bool ParseColor(std::string_view value, glm::vec4& color);
    static void DecodeUtf8(std::string_view utf8, std::u32string& out);
    static void AppendUtf8(char32_t c, std::string& out);
};

}  // namespace engine
