#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace Korvane::Dashvale {

// One mission item kind: the icon the panels show and the pick-up model laid on the track.
struct ListMissionsClass {
    engine::Sprite icon;
    engine::Ref<engine::GameObject> model;
};

}  // namespace Korvane::Dashvale
