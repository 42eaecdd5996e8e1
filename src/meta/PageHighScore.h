#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

class CountUpLabel;

// The new-record page, on the "MainCamera" child of its container: the best score counts up,
// the chosen character walks from `pointBeginHero` towards `pointShowHero`, and a tap (or the
// back key) moves on to the mystery-box page when boxes wait, else to the results page.
class PageHighScore : public engine::Component {
  public:
    PageHighScore();
    PageHighScore(const PageHighScore&) = default;

    engine::Ref<engine::GameObject> container;  // Modules::containHighScore when unset
    engine::Ref<CountUpLabel> textHighScore;
    engine::Ref<engine::Text> textTitleHighScore, textTapToContinue;
    glm::vec3 pointBeginHero{0.0f}, pointShowHero{0.0f}, angleBeginHero{0.0f};
    float speedMove = 3.0f;
    engine::Ref<engine::GameObject> myHero;
    // Makes the shown copy of a character: under `parent` (the page's container), or on a stage
    // of the maker's own, where the walk's points are then measured; none is shown while unset.
    std::function<engine::GameObject*(const std::string& code, engine::GameObject* parent)> buildHeroModel;

    void Update() override;

    void CallStart();
    void ChangeAllLanguage();
    void TapToContinue();
    void MovePageOver();

  private:
    engine::GameObject* Container() const;
    void ShowHero();
};

}  // namespace Korvane::Dashvale
