/*
 * Turns a language code, or a script and weight, into a Font: a list of faces with the asked
 * script's own in front. ForLanguage picks the script, Get builds the list, Face settles each
 * script and weight once, and Locate creates the face from the table. Results are stored by script
 * and weight, failures included, so a file that does not open is not tried at every request.
 * owned_ keeps the FontFace objects alive for the plain pointers held in faces_ and in the fonts.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AssetReader.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontFace.h"

namespace engine {
namespace {

// Rows are picked by the numeric value of FontScript, so the table must keep the order of that
// enum, with one row for each value before Count.
struct FaceEntry {
    const char* name;
    const char* regularFile;
    const char* boldFile;
    const char* script;
};

// The Noto families shipped in assets/fonts (assets/fonts/README.md says what each file holds).
// Traditional Chinese has no face of its own: the simplified one, which holds the traditional
// forms of common names too, stands in.
constexpr FaceEntry kFaceTable[] = {
    {"Noto Sans", "fonts/NotoSans-Regular.ttf", "fonts/NotoSans-Bold.ttf", ""},
    {"Noto Sans Arabic", "fonts/NotoSansArabic-Regular.ttf", "fonts/NotoSansArabic-Bold.ttf", "Arab"},
    {"Noto Sans CJK JP", "fonts/NotoSansCJKJP-Regular.otf", "fonts/NotoSansCJKJP-Bold.otf", ""},
    {"Noto Sans CJK KR", "fonts/NotoSansCJKKR-Regular.otf", "fonts/NotoSansCJKKR-Bold.otf", ""},
    {"Noto Sans CJK SC", "fonts/NotoSansCJKSC-Regular.otf", "fonts/NotoSansCJKSC-Bold.otf", ""},
    {"Noto Sans CJK TC", "fonts/NotoSansCJKSC-Regular.otf", "fonts/NotoSansCJKSC-Bold.otf", ""},
    {"Noto Sans CJK HK", "fonts/NotoSansCJKSC-Regular.otf", "fonts/NotoSansCJKSC-Bold.otf", ""},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes; hence the step through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

FontLibrary::FontLibrary() {
    // If other code has started SDL_ttf already, it is used as it is and counts as ready.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("fonts: SDL_ttf could not start (") + TTF_GetError() +
                   "): labels will be empty");
        return;
    }
    ready_ = true;
}

// Defined here because the header only declares Font and FontFace, and deleting them through
// unique_ptr needs the full types.
FontLibrary::~FontLibrary() = default;

FontScript FontLibrary::ScriptForLanguage(std::string_view code) {
    std::string c = Lower(code);
    if (c == "sa" || c == "ar" || c.rfind("ar-", 0) == 0 || c.rfind("ar_", 0) == 0) return FontScript::Arabic;
    if (c == "jp" || c == "ja" || c.rfind("ja-", 0) == 0) return FontScript::Japanese;
    if (c == "kr" || c == "ko" || c.rfind("ko-", 0) == 0) return FontScript::Korean;
    // The Taiwan and Hong Kong codes must be tested before the general "zh-" prefix below, which
    // would claim them. "zh-TW" becomes "zh-tw" and stops here, while "zh-CN" goes on to
    // simplified.
    if (c == "zh-tw" || c == "zh_tw" || c == "tw" || c == "zh-hant") return FontScript::ChineseTraditional;
    if (c == "zh-hk" || c == "zh_hk" || c == "hk") return FontScript::ChineseHongKong;
    if (c == "cn" || c == "zh" || c.rfind("zh-", 0) == 0 || c.rfind("zh_", 0) == 0)
        return FontScript::ChineseSimplified;
    return FontScript::Latin;
}

FontFace* FontLibrary::Locate(FontScript script, FontWeight weight) {
    const FaceEntry& entry = kFaceTable[static_cast<size_t>(script)];
    const bool bold = weight == FontWeight::Bold;
    std::string name = std::string(entry.name) + (bold ? " Bold" : "");
    const std::string path = AssetReader::Shipped().PathOf(bold ? entry.boldFile : entry.regularFile);
    // Rows that name the same file still get a FontFace each, with its own open instances. A face
    // that does not open stays in owned_ but is not handed out.
    owned_.push_back(std::make_unique<FontFace>(name, path, 0, entry.script));
    FontFace* face = owned_.back().get();
    return face->usable() ? face : nullptr;
}

FontFace* FontLibrary::Face(FontScript script, FontWeight weight) {
    const size_t s = static_cast<size_t>(script), w = weight == FontWeight::Bold ? 1 : 0;
    if (!looked_[s][w]) {
        // Set before the attempt, so a null result is remembered as well.
        looked_[s][w] = true;
        faces_[s][w] = ready_ ? Locate(script, weight) : nullptr;
        // A missing bold face is replaced by the regular one. The recursion goes one level deep at
        // most, since the regular weight does not come back here.
        if (!faces_[s][w] && w == 1) faces_[s][w] = Face(script, FontWeight::Regular);
        // Logged for the regular weight only: a failed bold request passes through it, so a script
        // missing in both weights gives one message. Without SDL_ttf the constructor has already
        // logged the cause.
        if (!faces_[s][w] && ready_ && w == 0)
            Log::Error(std::string("fonts: no font found for ") + kFaceTable[s].name +
                       "; its letters will be drawn by another font or not at all");
    }
    return faces_[s][w];
}

const Font* FontLibrary::Get(FontScript script, FontWeight weight) {
    // Count has no row in the table and would index past the arrays.
    if (script == FontScript::Count) script = FontScript::Latin;
    const size_t s = static_cast<size_t>(script), w = weight == FontWeight::Bold ? 1 : 0;
    if (!fonts_[s][w]) {
        // Face returns null for a script without a usable file, and such nulls go into this list
        // unfiltered.
        std::vector<FontFace*> faces{Face(script, weight)};
        // Order decides which face draws a shared character, as the first one holding the glyph
        // wins. A Japanese font gets Japanese, Latin, Arabic, Korean, simplified Chinese; the
        // search in the loop below keeps its own face from being added twice.
        if (script != FontScript::Latin) faces.push_back(Face(FontScript::Latin, weight));
        if (script != FontScript::Arabic) faces.push_back(Face(FontScript::Arabic, weight));
        // Each CJK face holds its own language's character set; the others stand in for the
        // rest (a Korean name on a Japanese board).
        for (FontScript cjk : {FontScript::Japanese, FontScript::Korean, FontScript::ChineseSimplified})
            if (FontFace* face = Face(cjk, weight);
                std::find(faces.begin(), faces.end(), face) == faces.end())
                faces.push_back(face);
        std::string name = std::string(kFaceTable[s].name) + (w ? " Bold" : "");
        // Once made, a font is not replaced, so the returned pointer stays good as long as the
        // library lives.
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
