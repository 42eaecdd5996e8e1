#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One face of a font file (a .ttc holds several), opened by SDL_ttf at the pixel sizes and
// directions that labels ask for. Every opened instance gets its own script and direction
// (never the library-wide setters, which leak into every font).
class DigitGlyphs;

class FontFace {
  public:
    struct Metrics {
        int ascent = 0;   // pixels above the baseline
        int descent = 0;  // pixels below it (positive)
        int lineSkip = 0;
    };

    // script: an ISO 15924 tag for HarfBuzz ("Arab"), or empty to let it shape neutrally.
    FontFace(std::string name, std::string path, long faceIndex, std::string script);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    // False when the file could not be opened (logged once).
    bool usable();
    bool Provides(char32_t c);
    // The instance for this size and direction; null when the file cannot be opened.
    TTF_Font* Get(int pixelSize, bool rtl);
    Metrics MetricsAt(int pixelSize);
    // Advance width in pixels of UTF-8 text shaped at this size and direction.
    int Measure(int pixelSize, bool rtl, const std::string& utf8);
    // The digits of this size, drawn once (null when the file cannot be opened); see
    // DigitGlyphs::usable for whether they stand in for the font library's drawing.
    const DigitGlyphs* Digits(int pixelSize);

  private:
    struct Instance {
        int size;
        bool rtl;
        TTF_Font* font;
        uint64_t lastUse;
    };
    // The digits of a size outlive its font instance: they no longer need the font once made,
    // and a label that comes back at a size whose instance was closed meanwhile (a page left
    // and shown again mid-run) then makes nothing anew.
    struct SizedDigits {
        int size;
        std::unique_ptr<DigitGlyphs> digits;  // made at the first run of digits at this size
    };
    // Open sizes of one face (each holds its own glyph cache, ~0.35 MB). Not fewer: a label's
    // layout asks its size's metrics at every change, and with six a run's score reopened its
    // size every frame (the step took twice as long).
    static constexpr size_t kMaxInstances = 12;
    static constexpr size_t kMaxDigitSizes = 64;
    TTF_Font* Open(int pixelSize, bool rtl);

    std::string name_, path_, script_;
    long faceIndex_;
    std::vector<Instance> instances_;
    std::vector<SizedDigits> digits_;
    uint64_t useClock_ = 0;
    bool failed_ = false;
    bool checked_ = false;  // opened once (usable) and closed again
};

}  // namespace engine
