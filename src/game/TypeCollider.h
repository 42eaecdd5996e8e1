#pragma once

namespace Korvane::Dashvale {

// The class of the hero's latest contact.
enum class TypeCollider : int {
    top = 0,  // kept for the saved values; no contact is ever classed so
    bottom = 1,
    right = 2,
    left = 3,
    front = 4,
    slower = 5,
};

}  // namespace Korvane::Dashvale
