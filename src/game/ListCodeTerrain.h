#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Korvane::Dashvale {

// The segment codes of one scene theme, in track order; a code may appear several times.
struct ListCodeTerrain {
    ListCodeTerrain() = default;
    explicit ListCodeTerrain(std::vector<std::string> codes) : listTerrain(std::move(codes)) {}

    std::vector<std::string> listTerrain;
};

}  // namespace Korvane::Dashvale
