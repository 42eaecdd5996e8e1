// Track data and tuning: a track file read as the track folder's only file, or the tuning file read by the
// track's and the hero's loaders (the first byte picks which).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzFiles.h"
#include "FuzzQuiet.h"
#include "content/track/TrackLayout.h"
#include "content/track/TrackTuning.h"
#include "game/HeroTuning.h"

using namespace Korvane::Dashvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1) {
        const std::string path = FuzzWrite("tuning.json", text);
        (void)TrackTuning::Load(path);
        (void)HeroTuning::Load(path);
        return 0;
    }
    // The input as the one file of a track folder: read, codes linked, pools checked.
    static const bool folder = [] {
        std::filesystem::create_directories(FuzzFolder() + "/track/themes");
        return true;
    }();
    (void)folder;
    FuzzWrite("track/themes/fuzz.json", text);
    TrackLayout layout = TrackLayout::Load(FuzzFolder() + "/track");
    for (const TrackTheme& theme : layout.themes()) (void)layout.FindTheme(theme.name);
    for (const TrackSegment& segment : layout.segments()) (void)layout.FindSegment(segment.codeTerrain);
    return 0;
}
