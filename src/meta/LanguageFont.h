#pragma once
#include <string>
#include <string_view>

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace Korvane::Dashvale {

// The fonts of AllLanguages' font lists as the interface's fonts: a font name ("Noto Sans
// Arabic Bold") is turned into the font library's font for that script and weight. An unknown
// name is reported once and gives the built-in font, which still draws every script the
// machine has a face for.
class LanguageFont {
  public:
    LanguageFont() = delete;

    // Font A of a language: titles, values, buttons and short labels.
    static const engine::Font* A(int language);
    // Font B of a language: longer notes.
    static const engine::Font* B(int language);
    static const engine::Font* Named(std::string_view name);
    // Every label is set with its text and the language's font together (B for notes).
    static void SetLabel(engine::Text* label, const std::string& text, int language, bool notes = false);
};

}  // namespace Korvane::Dashvale
