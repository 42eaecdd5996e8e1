#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace Korvane::Dashvale {

// One scene theme: its pool order and the colours the renderer is asked to use.
struct TrackTheme {
    struct Palette {
        glm::vec3 ground{0.5f};
        glm::vec3 rails{0.4f};
        glm::vec3 buildings{0.6f};
        glm::vec3 sky{0.7f};
        glm::vec3 fog{0.8f};
    };

    std::string name;
    int index = 0;  // the theme number: the index of its pool
    bool bonus = false;
    Palette palette;
    // The segment codes in track order (its ListCodeTerrain's listTerrain); a code may repeat.
    std::vector<std::string> listTerrain;
    std::string file;
};

}  // namespace Korvane::Dashvale
