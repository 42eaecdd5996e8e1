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
        // Optional: the sun's colour and the light in the shade, the obstacles' own colours
        // (chosen to stand out from the buildings and the ground), and the buildings' windows.
        glm::vec3 light{1.0f, 0.95f, 0.86f};
        glm::vec3 ambient{0.45f};
        glm::vec3 trains{0.20f, 0.45f, 0.72f};
        glm::vec3 trainStripe{0.95f, 0.95f, 0.92f};
        glm::vec3 barriers{0.86f, 0.20f, 0.16f};
        glm::vec3 barrierStripe{0.95f, 0.95f, 0.92f};
        glm::vec3 windows{0.16f, 0.22f, 0.30f};
        bool windowsGlow = false;  // lit windows: the theme is at night
        float fogStart = 45.0f, fogEnd = 190.0f;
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
