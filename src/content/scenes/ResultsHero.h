#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

class HeroSpot;
class PageAchievement;

// The character on the results page (its `mainCharacter`): the chosen character, dazed after a
// run (its stunned idle), else idling as in the menus, both in a loop, standing in the page's
// hero spot at `pointShowHero`, scaled by `scaleShowHero` and turned 180° to face the viewer.
// Replaced each time the page opens.
class ResultsHero : public engine::Component {
  public:
    ResultsHero() = default;
    ResultsHero(const ResultsHero&) = default;

    engine::Ref<HeroSpot> spot;
    engine::Ref<engine::GameObject> mainCharacter;
    glm::vec3 pointShowHero{0.0f};
    float scaleShowHero = 1.0f;

    void Show(bool afterRun);

    // The stage, the spot at the top right above the summary, and the page's hook.
    static ResultsHero* Build(engine::GameObject* container, PageAchievement& page);
};

}  // namespace Korvane::Dashvale
