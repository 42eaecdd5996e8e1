#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/track/LayoutEntry.h"
#include "content/track/LayoutReport.h"
#include "content/track/TrackSegment.h"
#include "content/track/TrackTheme.h"

namespace Korvane::Dashvale {

// Reads one track file: an optional theme and any number of segments. Every entry is checked
// on its own; a bad one is reported and left out (or, for a bad optional value, read with its
// default), and the rest of the file is kept. Links between files (codes) are checked by
// TrackLayout once every file is read.
class LayoutReader {
  public:
    LayoutReader(std::string file, LayoutReport& report);

    void Read(std::string_view text);

    std::vector<TrackTheme>& themes() { return themes_; }
    std::vector<TrackSegment>& segments() { return segments_; }

  private:
    // What a layout list holds until the "other" links are resolved.
    template <typename Entry>
    struct Pending {
        Entry entry;
        std::string other;
    };

    std::optional<TrackTheme> ReadTheme(const NetWork::JsonValue& value);
    void ReadPalette(LayoutEntry&& p, TrackTheme::Palette& palette);
    std::vector<std::string> ReadCodes(LayoutEntry& e, std::string_view key);
    std::optional<TrackSegment> ReadSegment(const NetWork::JsonValue& value, size_t index);
    void ForEachEntry(const NetWork::JsonValue* list, const std::string& where,
                      const std::function<void(LayoutEntry&, const std::string&)>& read);
    void ReadObjects(const NetWork::JsonValue* list, const std::string& where, const TrackSegment& segment,
                     std::vector<Pending<LayoutObject>>& out);
    std::optional<LayoutObject> ReadObject(LayoutEntry& e, LayoutKind kind, const TrackSegment& segment);
    bool ReadGap(LayoutEntry& e, LayoutObject& o);
    bool ReadItem(LayoutEntry& e, LayoutObject& o);
    void ReadCoinGroups(const NetWork::JsonValue* list, const std::string& where, const TrackSegment& segment,
                        std::vector<Pending<CoinGroup>>& out);
    std::optional<CoinGroup> ReadCoinGroup(LayoutEntry& e, CoinShape shape, const TrackSegment& segment);
    bool ReadLanes(LayoutEntry& e, LaneRule rule, int& from, int& to);
    bool ReadPlacement(LayoutEntry& e, float defaultLength, float lengthTerrain, float& z, float& length);
    void ReadShowing(LayoutEntry& e, std::string& id, int& percentShow, std::string& other);

    template <typename Entry>
    void Link(const std::string& where, std::vector<Pending<Entry>>& displays,
              std::vector<Pending<Entry>>& insteads, std::vector<Entry>& displaysOut,
              std::vector<Entry>& insteadsOut);

    std::string file_;
    LayoutReport& report_;
    std::vector<TrackTheme> themes_;
    std::vector<TrackSegment> segments_;
};

}  // namespace Korvane::Dashvale
