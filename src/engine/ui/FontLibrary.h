#pragma once
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/CSingleton.h"

namespace engine {

class Font;
class FontFace;

enum class FontScript {
    Latin,
    Arabic,
    Japanese,
    Korean,
    ChineseSimplified,
    ChineseTraditional,
    ChineseHongKong,
    Count
};
enum class FontWeight { Regular, Bold };

// The Noto families shipped in assets/fonts, read through the asset reader (so a phone reads
// them from its APK), never from the system's font folders: Latin/Cyrillic/Vietnamese NotoSans,
// Arabic NotoSansArabic, and one face of Noto Sans CJK for each of Japanese, Korean and
// simplified Chinese. Faces open on first use; a file that cannot be opened is logged and its
// script falls back to the other faces.
class FontLibrary : public CSingleton<FontLibrary> {
  public:
    FontLibrary();
    ~FontLibrary();

    // The font whose primary face draws `script`; the other scripts fall back to their own faces.
    const Font* Get(FontScript script, FontWeight weight = FontWeight::Regular);
    // By the game's language codes ("EN", "RU", "SA", "JP", "KR", "CN", "VN", ...) or ISO codes
    // ("ar", "ja", "zh-TW"); anything else is a Latin-script language.
    const Font* ForLanguage(std::string_view code, FontWeight weight = FontWeight::Regular);
    // The engine's built-in font: Latin regular.
    const Font* Default() { return Get(FontScript::Latin); }
    static FontScript ScriptForLanguage(std::string_view code);
    bool ready() const { return ready_; }

  private:
    FontFace* Face(FontScript script, FontWeight weight);
    FontFace* Locate(FontScript script, FontWeight weight);

    static constexpr size_t kScripts = static_cast<size_t>(FontScript::Count);
    std::vector<std::unique_ptr<FontFace>> owned_;
    std::array<std::array<FontFace*, 2>, kScripts> faces_{};
    std::array<std::array<bool, 2>, kScripts> looked_{};
    std::array<std::array<std::unique_ptr<Font>, 2>, kScripts> fonts_;
    bool ready_ = false;
};

}  // namespace engine
