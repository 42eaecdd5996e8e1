/*
 * Turns a script or language code and a weight into a Font, looking for files only when a face is
 * first needed. ForLanguage maps the code to a script, Get assembles the script's own face and its
 * fallbacks, Face remembers each lookup, and Locate finds and opens the file. Fonts hold plain
 * pointers into owned_, so faces are not removed while the library lives. When SDL_ttf did not
 * start, Get still returns a Font, but one without faces.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/FontLocator.h"

namespace engine {
namespace {

// Rows are indexed by the numeric value of FontScript, so the table must keep the order of that
// enum; index picks the face inside a .ttc file.
struct FaceEntry {
    const char* name;
    const char* regularPath;
    const char* boldPath;
    long index;
    const char* script;
    const char* fcFamily;
};

// Debian's paths of the Noto families (fonts-noto-core, fonts-noto-cjk).
constexpr FaceEntry kFaceTable[] = {
    {"Noto Sans", "truetype/noto/NotoSans-Regular.ttf", "truetype/noto/NotoSans-Bold.ttf", 0, "",
     "Noto Sans"},
    {"Noto Sans Arabic", "truetype/noto/NotoSansArabic-Regular.ttf", "truetype/noto/NotoSansArabic-Bold.ttf",
     0, "Arab", "Noto Sans Arabic"},
    {"Noto Sans CJK JP", "opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc", 0, "",
     "Noto Sans CJK JP"},
    {"Noto Sans CJK KR", "opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc", 1, "",
     "Noto Sans CJK KR"},
    {"Noto Sans CJK SC", "opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc", 2, "",
     "Noto Sans CJK SC"},
    {"Noto Sans CJK TC", "opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc", 3, "",
     "Noto Sans CJK TC"},
    {"Noto Sans CJK HK", "opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc", 4, "",
     "Noto Sans CJK HK"},
};

bool IsCjk(FontScript s) {
    return s == FontScript::Japanese || s == FontScript::Korean || s == FontScript::ChineseSimplified ||
           s == FontScript::ChineseTraditional || s == FontScript::ChineseHongKong;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("fonts: SDL_ttf could not start (") + TTF_GetError() +
                   "): labels will be empty");
        return;
    }
    ready_ = true;
}

// Defined here because destroying the unique_ptr members needs the complete Font and FontFace
// types, which the header only declares.
FontLibrary::~FontLibrary() = default;

FontScript FontLibrary::ScriptForLanguage(std::string_view code) {
    std::string c = Lower(code);
    if (c == "sa" || c == "ar" || c.rfind("ar-", 0) == 0 || c.rfind("ar_", 0) == 0) return FontScript::Arabic;
    if (c == "jp" || c == "ja" || c.rfind("ja-", 0) == 0) return FontScript::Japanese;
    if (c == "kr" || c == "ko" || c.rfind("ko-", 0) == 0) return FontScript::Korean;
    // Traditional and Hong Kong codes are tested before the general zh- prefix, which would
    // otherwise take them: zh-TW is lowered to zh-tw and matches here, while zh-SG falls through
    // to Simplified.
    if (c == "zh-tw" || c == "zh_tw" || c == "tw" || c == "zh-hant") return FontScript::ChineseTraditional;
    if (c == "zh-hk" || c == "zh_hk" || c == "hk") return FontScript::ChineseHongKong;
    if (c == "cn" || c == "zh" || c.rfind("zh-", 0) == 0 || c.rfind("zh_", 0) == 0)
        return FontScript::ChineseSimplified;
    return FontScript::Latin;
}

FontFace* FontLibrary::Locate(FontScript script, FontWeight weight) {
    const FaceEntry& entry = kFaceTable[static_cast<size_t>(script)];
    const bool bold = weight == FontWeight::Bold;
    std::string fcPattern = std::string(entry.fcFamily) + (bold ? ":style=Bold" : ":style=Regular");
    // The empty pattern keeps Find to the font folders; the fontconfig match is made separately
    // below so that a substitute can be logged.
    std::optional<FontLocator::Location> where =
        FontLocator::Find(bold ? entry.boldPath : entry.regularPath, entry.index, {});
    if (!where) {
        where = FontLocator::Match(fcPattern);
        if (where)
            Log::Warning(std::string("fonts: ") + entry.name + (bold ? " Bold" : "") +
                         " is not installed; using " + where->path + " (fontconfig's nearest match)");
    }
    if (!where) return nullptr;
    std::string name = std::string(entry.name) + (bold ? " Bold" : "");
    owned_.push_back(std::make_unique<FontFace>(name, where->path, where->faceIndex, entry.script));
    FontFace* face = owned_.back().get();
    return face->usable() ? face : nullptr;
}

FontFace* FontLibrary::Face(FontScript script, FontWeight weight) {
    const size_t s = static_cast<size_t>(script), w = weight == FontWeight::Bold ? 1 : 0;
    if (!looked_[s][w]) {
        // Marked before the search, so a script that was not found is not searched for again.
        looked_[s][w] = true;
        faces_[s][w] = ready_ ? Locate(script, weight) : nullptr;
        // A missing bold face falls back to the regular one, and that inner call is the one that
        // logs when nothing is found.
        if (!faces_[s][w] && w == 1) faces_[s][w] = Face(script, FontWeight::Regular);
        if (!faces_[s][w] && ready_ && w == 0)
            Log::Error(std::string("fonts: no font found for ") + kFaceTable[s].name +
                       "; its letters will be drawn by another font or not at all");
    }
    return faces_[s][w];
}

const Font* FontLibrary::Get(FontScript script, FontWeight weight) {
    if (script == FontScript::Count) script = FontScript::Latin;
    const size_t s = static_cast<size_t>(script), w = weight == FontWeight::Bold ? 1 : 0;
    if (!fonts_[s][w]) {
        // The order is the fallback order: Korean gives Korean, Latin, Arabic; Arabic gives
        // Arabic, Latin, Japanese. Null entries are dropped by the Font constructor, so when the
        // script's own face is missing the next usable one becomes primary.
        std::vector<FontFace*> faces{Face(script, weight)};
        if (script != FontScript::Latin) faces.push_back(Face(FontScript::Latin, weight));
        if (script != FontScript::Arabic) faces.push_back(Face(FontScript::Arabic, weight));
        if (!IsCjk(script)) faces.push_back(Face(FontScript::Japanese, weight));
        std::string name = std::string(kFaceTable[s].name) + (w ? " Bold" : "");
        fonts_[s][w] = std::make_unique<Font>(name, faces);
        if (!fonts_[s][w]->primary())
            Log::Error("fonts: " + name + " has no usable face: its labels stay empty");
    }
    return fonts_[s][w].get();
}

const Font* FontLibrary::ForLanguage(std::string_view code, FontWeight weight) {
    return Get(ScriptForLanguage(code), weight);
}

}  // namespace engine
