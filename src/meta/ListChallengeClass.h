#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

// One challenge letter: its text and the pick-up model that offers it on the track.
struct ListChallengeClass {
    std::string value;
    engine::Ref<engine::GameObject> model;
};

}  // namespace Korvane::Dashvale
