#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/track/LayoutReport.h"
#include "content/track/TrackSegment.h"
#include "content/track/TrackTheme.h"

namespace Korvane::Dashvale {

// The track's content as plain data: every theme with its pool order and palette, and every
// segment template with its layout. Read from the *.json files of the track folder's "themes"
// folder (assets/track/README.md describes them).
//
// Reading never fails: each bad entry is logged once, naming its file and entry, and left out
// or read with its default; everything else is kept. A code that names no segment is dropped
// from the list that holds it, and a second segment or theme with a code, name or index
// already taken is left out.
class TrackLayout {
  public:
    // `trackFolder` holds "themes/" (and the tuning file).
    static TrackLayout Load(const std::string& trackFolder);
    // The game's track folder: the "track" folder of the assets folder.
    static std::string DefaultFolder();

    // Themes by index (theme i is pool i).
    const std::vector<TrackTheme>& themes() const { return themes_; }
    const std::vector<TrackSegment>& segments() const { return segments_; }
    const TrackTheme* FindTheme(std::string_view name) const;
    const TrackSegment* FindSegment(std::string_view code) const;

    // Lines logged while reading.
    int errors() const { return errors_; }
    int warnings() const { return warnings_; }

  private:
    void ReadFiles(const std::filesystem::path& folder, LayoutReport& report);
    void CheckCodes(LayoutReport& report);
    void CheckPools(LayoutReport& report) const;

    std::vector<TrackTheme> themes_;
    std::vector<TrackSegment> segments_;
    int errors_ = 0;
    int warnings_ = 0;
};

}  // namespace Korvane::Dashvale
