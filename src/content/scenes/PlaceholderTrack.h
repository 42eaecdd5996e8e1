#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

class CreatePoolTerrains;

// Stand-in track content until the authored segments arrive: three normal themes and a bonus
// theme of plain segments (ground, rails and kerbs of the theme's length and colours), each with
// a TerrainInformation carrying its code, so that the pools are built as they will be.
class PlaceholderTrack {
  public:
    PlaceholderTrack() = delete;

    struct Theme {
        std::string_view name;
        char prefix;    // codes are prefix + two digits
        float length;   // of every segment of the theme
        int templates;  // distinct segments
        int repeats;    // code list = every template once, then the first `repeats` again
        bool bonus;
    };

    static const Theme* Themes(int& count);
    // Segments the pools hold in all (the sum of the code lists).
    static int SegmentCount();
    // Makes the templates under `holder` (a hidden root) and fills the builder's template list
    // and code lists.
    static void Fill(CreatePoolTerrains& pool, engine::GameObject& holder);
};

}  // namespace Korvane::Dashvale
