/*
 * Opens one font face at the sizes and directions asked for, and measures text with it. Get looks
 * through the open instances and lets Open add a missing one, which closes the least recently used
 * when the cache is full. A TTF_Font pointer is therefore good only until a later call opens
 * another instance: ask again instead of keeping it. Digits and Measure build on Get, and plain
 * digit runs are measured from stored glyphs where these are exact.
 */
#include "engine/ui/FontFace.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/DigitGlyphs.h"

namespace engine {
namespace {
constexpr int kProbeSize = 16;
constexpr int kMaxPixelSize = 512;
}  // namespace

FontFace::FontFace(std::string name, std::string path, long faceIndex, std::string script)
    : name_(std::move(name)), path_(std::move(path)), script_(std::move(script)), faceIndex_(faceIndex) {
    instances_.reserve(kMaxInstances);
    digits_.reserve(kMaxDigitSizes);
}

FontFace::~FontFace() {
    if (!TTF_WasInit()) return;  // the library is gone: its fonts went with it
    for (Instance& i : instances_) TTF_CloseFont(i.font);
}

bool FontFace::usable() {
    if (failed_) return false;
    // An open instance proves as much as the probe does.
    if (checked_ || !instances_.empty()) return true;
    // A fallback face (another script's) is asked only whether it opens; most runs never draw
    // with it, and an open instance of a large face holds hundreds of kilobytes.
    TTF_Font* probe = Open(kProbeSize, false);
    if (!probe) return false;
    checked_ = true;
    TTF_CloseFont(probe);
    // The probe is the only entry, since this point is reached only with an empty cache.
    instances_.pop_back();
    return true;
}

bool FontFace::Provides(char32_t c) {
    // One fixed size keeps repeated questions on the same instance.
    TTF_Font* font = Get(kProbeSize, false);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

TTF_Font* FontFace::Get(int pixelSize, bool rtl) {
    // Clamped before the search, so that 600 and 512 share one instance.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    ++useClock_;
    for (Instance& i : instances_)
        if (i.size == pixelSize && i.rtl == rtl) {
            i.lastUse = useClock_;
            return i.font;
        }
    return Open(pixelSize, rtl);
}

TTF_Font* FontFace::Open(int pixelSize, bool rtl) {
    // A library that is not running leaves failed_ unset, so the face can still open later. A file
    // that fails to open is not tried again.
    if (failed_ || !TTF_WasInit()) return nullptr;
    // Through SDL_RWops: on a phone the path names a file inside the APK's assets.
    SDL_RWops* file = SDL_RWFromFile(path_.c_str(), "rb");
    // The 1 hands the stream to SDL_ttf, which closes it with the font, or at once when opening
    // fails.
    TTF_Font* font = file ? TTF_OpenFontIndexRW(file, 1, pixelSize, faceIndex_) : nullptr;
    if (!font) {
        failed_ = true;
        Log::Error("fonts: cannot open " + name_ + " from " + path_ + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    if (!script_.empty() && TTF_SetFontScriptName(font, script_.c_str()) != 0)
        Log::Warning("fonts: " + name_ + ": script " + script_ + " not set (" + TTF_GetError() + ")");
    TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Room is made only after the new font has opened, so a failure costs no working instance.
    if (instances_.size() == kMaxInstances) {
        auto oldest =
            std::min_element(instances_.begin(), instances_.end(),
                             [](const Instance& a, const Instance& b) { return a.lastUse < b.lastUse; });
        TTF_CloseFont(oldest->font);
        instances_.erase(oldest);
    }
    instances_.push_back({pixelSize, rtl, font, useClock_});
    return font;
}

FontFace::Metrics FontFace::MetricsAt(int pixelSize) {
    TTF_Font* font = Get(pixelSize, false);
    if (!font) return {};
    // SDL_ttf gives the descent as a negative number: -5 becomes 5.
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

const DigitGlyphs* FontFace::Digits(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    for (const SizedDigits& d : digits_)
        if (d.size == pixelSize) return d.digits.get();
    TTF_Font* font = Get(pixelSize, false);
    if (!font) return nullptr;
    // The size made first goes, however recently it was used, and pointers to its digits end with
    // it. The others stay valid, as only their unique_ptrs move.
    if (digits_.size() == kMaxDigitSizes) digits_.erase(digits_.begin());
    // Digits found unusable are kept too, so their costly check is not repeated.
    digits_.push_back({pixelSize, std::make_unique<DigitGlyphs>(font)});
    return digits_.back().digits.get();
}

int FontFace::Measure(int pixelSize, bool rtl, const std::string& utf8) {
    // Right-to-left runs, and sizes whose digits are not exact, go through the font library below.
    if (!rtl && DigitGlyphs::IsDigits(utf8))
        if (const DigitGlyphs* digits = Digits(pixelSize); digits && digits->usable())
            return digits->Width(utf8);
    TTF_Font* font = Get(pixelSize, rtl);
    if (!font || utf8.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace engine
