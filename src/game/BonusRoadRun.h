#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

class HeroController;

// The hero's side of the bonus road. The entry pick-up ends every power-up and jumps the hero
// up while a cover closes over the screen; behind the cover the hero is hidden and held in the
// air while the track runs a bonus theme backwards at rising speed. When the track turns
// forwards again the hero drops onto it and runs until a crash, a fall off the road or the
// bonus box ends it: the cover closes once more and the hero drops from above onto a new normal
// scene. It sits on the hero's body object next to HeroController.
class BonusRoadRun : public engine::Component {
  public:
    BonusRoadRun();
    BonusRoadRun(const BonusRoadRun&) = default;

    // The cover's state once the screen is fully covered.
    static constexpr const char* kCoverShown = "BGEffectBonusRoadShow";
    // The banner's clip.
    static constexpr const char* kBannerClip = "TextEffectBonusRoadRun";
    // How often the end of the bonus road looks whether the cover is closed yet.
    static constexpr float kCoverPoll = 0.1f;
    // Where the camera shows the bonus road rushing away, and its angle.
    static constexpr glm::vec3 kShowPoint{0.0f, 19.5f, -5.5f};
    static constexpr glm::vec3 kShowAngle{25.0f, 0.0f, 0.0f};

    // The entry pick-up taken at `pointX`.
    void EnterBonusRoad(float pointX);
    // The top of the entry jump, each frame until the hero is released onto the road.
    void BonusRoadTop();
    // Ends the bonus road: 0 fell off it, 1 crashed, 2 took the bonus box.
    void SetDownBonusRoad(int typeAni);
    void CheckEffectBonusDone();
    // The hero dropped below the road.
    void BelowBonusRoad();
    // The bonus box: one reward drawn from four, then the road ends.
    void TakeBoxBonus();
    // The banner over the road: 2 shows "BONUS ROAD". A banner of type 0 or 1 still showing
    // stays.
    static void ShowMessageBonusRoad(int typeMessage);
    // The banner's lines laid out ahead (on the menu, once per language), so that showing one
    // in a run allocates nothing.
    static void PrepareBanner();
    // Room to hide each of the hero's children (on the menu, once its gear is made): the road's
    // start then allocates nothing.
    void Prepare(const HeroController& runner);

  private:
    HeroController* Runner() const;
    void SetAniAddBonus(HeroController& runner);
    void CoverAndSwitch(HeroController& runner);
    void Release(HeroController& runner);
    void PlayEndClip(HeroController& runner, int typeAni);
    void DropOntoNewScene(HeroController& runner);
    void ShowHero(HeroController& runner, bool show);
    static bool CoverShown();
    static void OpenCover();
    static void CloseCover();
    static void PlayMusic(bool bonus);

    // The hero's children hidden for the bonus road, shown again when it is released.
    std::vector<engine::Ref<engine::GameObject>> hidden_;
};

}  // namespace Korvane::Dashvale
