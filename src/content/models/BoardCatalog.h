#pragma once
#include <span>
#include <string_view>

#include "content/models/BoardLook.h"

namespace Korvane::Dashvale {

// The ten hoverboards in shop order; "001" is free and owned from the start, "002" is the
// first-crash reward.
class BoardCatalog {
  public:
    static std::span<const BoardLook> Boards();
    static const BoardLook* Board(std::string_view code);
};

}  // namespace Korvane::Dashvale
