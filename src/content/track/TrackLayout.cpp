/*
 * Loads the track from its JSON files into one layout and checks that the parts fit together. Load
 * runs the steps in a fixed order: ReadFiles merges all files and sorts the themes, CheckCodes
 * removes references to unknown segments, and CheckPools then relies on the remaining codes being
 * valid. Problems do not stop the load; they gather in one report, whose errors and warnings are
 * copied into the layout at the end, so a caller has to look at them.
 */
#include "content/track/TrackLayout.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "content/track/LayoutReader.h"
#include "content/track/LayoutReport.h"
#include "engine/platform/AssetReader.h"
#include "meta/AllLanguages.h"

namespace Korvane::Dashvale {
namespace {

namespace fs = std::filesystem;

// Segments and themes from every file, the first of each code, name and index kept.
void Merge(LayoutReader& reader, std::vector<TrackSegment>& segments, std::vector<TrackTheme>& themes,
           LayoutReport& report) {
    // Kept entries are moved out of the reader, so its lists must not be read again after the
    // merge. The first entry wins, which makes the order of the files matter.
    for (TrackSegment& s : reader.segments()) {
        auto same = std::find_if(segments.begin(), segments.end(),
                                 [&](const TrackSegment& t) { return t.codeTerrain == s.codeTerrain; });
        if (same != segments.end()) {
            report.Error(s.file + ": segment " + s.codeTerrain,
                         "the code is already used by a segment of " + same->file + "; this one is left out");
            continue;
        }
        segments.push_back(std::move(s));
    }
    for (TrackTheme& t : reader.themes()) {
        auto same = std::find_if(themes.begin(), themes.end(),
                                 [&](const TrackTheme& u) { return u.name == t.name || u.index == t.index; });
        if (same != themes.end()) {
            // One clash is enough to leave a theme out. If both name and index are taken, the
            // message speaks of the name.
            const bool sameName = same->name == t.name;
            report.Error(t.file + ": theme \"" + t.name + "\"",
                         std::string(sameName ? "the name" : "index " + std::to_string(t.index)) +
                             " is already used by the theme of " + same->file + "; this one is left out");
            continue;
        }
        themes.push_back(std::move(t));
    }
}

}  // namespace

TrackLayout TrackLayout::Load(const std::string& trackFolder) {
    LayoutReport report;
    TrackLayout layout;
    const fs::path themesFolder = fs::path(trackFolder) / "themes";
    layout.ReadFiles(themesFolder, report);
    // Codes are checked once every file is in: segments may be shared between files.
    layout.CheckCodes(report);
    layout.CheckPools(report);
    // The themes are sorted and their indexes unique, so each must equal its position. Indexes 0,
    // 1, 3 fail at position 2, and the message names 2 as missing.
    for (size_t i = 0; i < layout.themes_.size(); ++i)
        if (layout.themes_[i].index != static_cast<int>(i)) {
            report.Error(
                layout.themes_[i].file,
                "theme indexes must run 0, 1, 2, ... without a gap; there is no theme " + std::to_string(i));
            // After the first gap the later positions would be off as well, so one message is
            // enough.
            break;
        }
    // This is also true for an empty list, so a layout without themes gets this error too.
    if (std::none_of(layout.themes_.begin(), layout.themes_.end(),
                     [](const TrackTheme& t) { return !t.bonus; }))
        report.Error(themesFolder.string(), "has no normal theme: a run has nowhere to start");
    // Copied last, so that the findings of every check above are included.
    layout.errors_ = report.errors();
    layout.warnings_ = report.warnings();
    return layout;
}

void TrackLayout::ReadFiles(const std::filesystem::path& folder, LayoutReport& report) {
    // The themes folder's parent is the track folder: the reader lists and reads below it, so a
    // phone reads the same names from its packaged assets.
    const engine::AssetReader track(folder.parent_path().string());
    const std::vector<std::string> files = track.List("themes", ".json");
    if (files.empty()) report.Error(folder.string(), "has no track files (*.json); the track is empty");
    for (const std::string& file : files) {
        const std::string name = "themes/" + file;
        std::optional<std::string> text = track.Read(name);
        if (!text) {
            report.Error(name, "cannot be read; nothing in it is used");
            continue;
        }
        // A new reader for each file keeps its segments and themes apart until Merge, while all
        // readers write to the same report.
        LayoutReader reader(name, report);
        reader.Read(*text);
        Merge(reader, segments_, themes_, report);
    }
    // Sorted once all files are in, because file order says nothing about index order. The gap
    // check in Load needs this order.
    std::sort(themes_.begin(), themes_.end(),
              [](const TrackTheme& a, const TrackTheme& b) { return a.index < b.index; });
}

void TrackLayout::CheckCodes(LayoutReport& report) {
    for (TrackTheme& theme : themes_) {
        const std::string where = theme.file + ": theme \"" + theme.name + "\"";
        std::erase_if(theme.listTerrain, [&](const std::string& code) {
            // Returning true removes the code. Only the lists of codes shrink here; segments_
            // keeps its entries, so the lookup gives the same answers throughout.
            if (FindSegment(code)) return false;
            report.Error(where, "listTerrain names " + code + ", which is no segment; it is left out");
            return true;
        });
        // The theme is reported but kept, so its index does not become a gap.
        if (theme.listTerrain.empty()) report.Error(where, "has no usable segment");
    }
    for (TrackSegment& segment : segments_) {
        const std::string where = segment.file + ": segment " + segment.codeTerrain;
        std::erase_if(segment.listTerrainRan, [&](const std::string& code) {
            if (FindSegment(code)) return false;
            report.Error(where, "listTerrainRan names " + code + ", which is no segment; it is left out");
            return true;
        });
    }
}

// Must run after CheckCodes: the result of FindSegment is used without a null check, which holds
// only once unknown codes are gone from listTerrain.
void TrackLayout::CheckPools(LayoutReport& report) const {
    // The track looks for an alternative only in the pool of the theme it is running.
    std::set<std::string> inSomeTheme;
    for (const TrackTheme& theme : themes_) {
        // A set makes the lookup simple and stops a code listed twice from giving the same warning
        // twice. If a theme lists A and B, and A may be replaced by B or C, only C is reported.
        const std::set<std::string> pool(theme.listTerrain.begin(), theme.listTerrain.end());
        inSomeTheme.insert(pool.begin(), pool.end());
        for (const std::string& code : pool)
            for (const std::string& alternative : FindSegment(code)->listTerrainRan)
                if (!pool.count(alternative))
                    report.Warning(theme.file + ": theme \"" + theme.name + "\"",
                                   code + " may be replaced by " + alternative +
                                       ", which is not in the theme's listTerrain: it is never drawn there");
    }
    for (const TrackSegment& segment : segments_)
        if (!inSomeTheme.count(segment.codeTerrain))
            report.Warning(segment.file + ": segment " + segment.codeTerrain, "is in no theme's listTerrain");
}

std::string TrackLayout::DefaultFolder() {
    return engine::AssetReader::Shipped().PathOf("track");
}

const TrackTheme* TrackLayout::FindTheme(std::string_view name) const {
    for (const TrackTheme& t : themes_)
        if (t.name == name) return &t;
    return nullptr;
}

// Returns null for an unknown code. Otherwise the pointer leads into this layout's own list, so it
// must not outlive the layout. Merge keeps codes unique, so there is at most one match.
const TrackSegment* TrackLayout::FindSegment(std::string_view code) const {
    for (const TrackSegment& s : segments_)
        if (s.codeTerrain == code) return &s;
    return nullptr;
}

}  // namespace Korvane::Dashvale
