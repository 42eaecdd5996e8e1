#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

class HeroController;

// The main page's run side: the tap that starts a run, the start animation that brings the
// hero to its start point, the switch from the menu layer to the in-run layer, the main-page
// reset and the back key on the main view. The touch steering is PageMainGameInput's.
//
// The page animator (on this object) fires "TriPlay" when the player taps; its clip calls
// StartMainGame at its event. Without a page animator the start follows the tap at once.
class PageMainGame : public engine::Component {
  public:
    // The hero and the chaser approach their start points no faster than this (units/s).
    static constexpr float kApproachSpeed = 7.5f;
    // The start animation's length when the hero has no start clip.
    static constexpr float kStartSeconds = 1.5f;

    PageMainGame();
    PageMainGame(const PageMainGame&) = default;

    engine::Ref<engine::GameObject> containUIMenu, containUIPlay;
    engine::Ref<engine::GameObject> mesPauseGame, mesSetting;
    // Every dialog that, while shown, keeps the back key from the page.
    std::vector<engine::Ref<engine::GameObject>> listMessages;
    engine::Ref<engine::Animator> cameraAnimator;
    engine::Ref<engine::Component> track;   // TerrainController
    engine::Ref<engine::Component> camera;  // CameraController
    // The menu's painted street, which the real track replaces once it is laid.
    engine::Ref<engine::GameObject> menuStreet;

    bool mesAniStart = false;
    float timeAniStart = 1.0f;
    float runTimeAniStart = 0.0f;
    glm::vec3 pointHeroTarget{0.0f};
    // The score-to-beat marker shows after this many checks, a second apart.
    int maxTime = 5;
    int Runtime = 0;

    void ClickPlayGame(bool playAudio);
    void StartMainGame();
    void ResetGame();
    void ButtonPauseGameClick();
    bool CheckNoMessageShow() const;
    void SetupCharacterStart();
    void SetupCharacterPlay();
    void CheckAvatarEnemy();
    void UpdateAvatarEnemy();

    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    static HeroController* Hero();
    void ShowLayers(bool menu);
    void StepStartAnimation(float deltaTime);
    void BackKey();
    bool MainViewShown() const;
    void ResetCharacter();
    void StepScoreToBeat();

    bool playClicked_ = false;
    bool shownLastFrame_ = false;
    long long shownMissing_ = -1;
};

}  // namespace Korvane::Dashvale
