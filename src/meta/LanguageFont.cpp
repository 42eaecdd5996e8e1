/*
 * Resolves font names from the AllLanguages lists to font library fonts and applies them to
 * labels. SetLabel picks list A or B, and both go through Named, which splits a name into family
 * and weight and looks the family up in kFamilies. A family missing from that table ends in
 * ReportUnknown and the default font.
 */
#include "meta/LanguageFont.h"

#include <array>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "meta/AllLanguages.h"

namespace Korvane::Dashvale {
namespace {

struct Family {
    std::string_view name;
    engine::FontScript script;
};

// The family names the font library gives its fonts.
constexpr std::array<Family, 7> kFamilies{{
    {"Noto Sans", engine::FontScript::Latin},
    {"Noto Sans Arabic", engine::FontScript::Arabic},
    {"Noto Sans CJK JP", engine::FontScript::Japanese},
    {"Noto Sans CJK KR", engine::FontScript::Korean},
    {"Noto Sans CJK SC", engine::FontScript::ChineseSimplified},
    {"Noto Sans CJK TC", engine::FontScript::ChineseTraditional},
    {"Noto Sans CJK HK", engine::FontScript::ChineseHongKong},
}};

constexpr std::string_view kBold = " Bold";

void ReportUnknown(std::string_view name) {
    // Kept between calls, so relabelling a screen many times logs a bad name once.
    static std::set<std::string, std::less<>> reported;
    if (reported.find(name) != reported.end()) return;
    reported.emplace(name);
    engine::Log::Warning("fonts: no font is named \"" + std::string(name) +
                         "\"; the built-in font stands in");
}

}  // namespace

const engine::Font* LanguageFont::A(int language) {
    return Named(AllLanguages::listFontLangA[language]);
}

const engine::Font* LanguageFont::B(int language) {
    return Named(AllLanguages::listFontLangB[language]);
}

const engine::Font* LanguageFont::Named(std::string_view name) {
    engine::FontWeight weight = engine::FontWeight::Regular;
    std::string_view family = name;
    // "Noto Sans Arabic Bold" loses its last five characters and becomes "Noto Sans Arabic" with
    // weight Bold. The size must be strictly greater, so the family left over is never empty.
    if (family.size() > kBold.size() && family.substr(family.size() - kBold.size()) == kBold) {
        weight = engine::FontWeight::Bold;
        family.remove_suffix(kBold.size());
    }
    // The whole family must match; otherwise "Noto Sans" would also claim "Noto Sans Arabic".
    for (const Family& known : kFamilies)
        if (known.name == family) return engine::FontLibrary::Instance().Get(known.script, weight);
    ReportUnknown(name);
    return engine::FontLibrary::Instance().Default();
}

void LanguageFont::SetLabel(engine::Text* label, const std::string& text, int language, bool notes) {
    if (!label) return;
    label->text = text;
    label->font = notes ? B(language) : A(language);
}

}  // namespace Korvane::Dashvale
