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

// The system's Noto families, found at run time (Latin/Cyrillic/Vietnamese NotoSans, Arabic
// NotoSansArabic, CJK faces 0–4 of NotoSansCJK), opened on first use. A missing file is logged
// and replaced by fontconfig's nearest match, or dropped when there is none, so text still
// renders with what the machine has.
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
