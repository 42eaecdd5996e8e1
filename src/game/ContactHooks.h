#pragma once

namespace Korvane::Dashvale {

class HeroController;

// The consequences of a contact that belong to the power-ups and to the chaser and continue
// offer. HeroContacts calls the real ones when no component implementing this is given; tests
// and stand-ins put one in HeroContacts::outcomeHooks.
class ContactHooks {
  public:
    // The crash's delayed step: the continue offer.
    virtual void ShowBoxSaveMe() = 0;
    // The chaser moves to its near (false) or far (true) point.
    virtual void SetNearFarPoint(bool farPoint) = 0;
    // The hoverboard's timer panel goes, which ends the hoverboard.
    virtual void EndHoverboard() {}
    // A side contact with a wall that allows it while the hoverboard is active.
    virtual void StartWallRide(HeroController&, bool /*leftWall*/) {}
    // A crash on the bonus road only ends it (1 crash, 2 bonus box).
    virtual void SetDownBonusRoad(int /*reason*/) {}
    virtual void HideChallengePanel() {}

  protected:
    ~ContactHooks() = default;
};

}  // namespace Korvane::Dashvale
