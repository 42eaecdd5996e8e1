#pragma once
#include <string>

namespace Korvane::Dashvale {

class HeroController;

// The hero's movement values as a character asset gives them. The defaults are the game's feel
// targets and equal the shipped values of the track content's tuning file (a test holds them
// equal): a lane change in 0.17 s, a normal jump of about 0.7 s in the air that clears a low
// barrier, a roll of 0.6 s, gravity strong enough for a snappy landing. That file
// (assets/track/tuning.json), when it exists, overrides them, so that the hero and the track's
// route search always move by the same numbers. The speeds the file does not give are set for
// its action factor of 1.
class HeroTuning {
  public:
    float numSpeedAni = 3.0f;
    float numSpeedAct = 1.0f;
    float moveLeftRight = 5.0f;
    float speedMoveLeftRight = 30.0f;
    float speedMoveBack = 20.0f;
    float jumpNormalHeight = 2.0f;
    float speedJumpNormal = 8.0f;
    float jumpPowerHeight = 7.0f;
    float speedJumpPower = 16.0f;
    float jumpRocketHeight = 20.0f;
    float speedJumpRocket = 20.0f;
    float jumpJumperHeight = 20.0f;
    float speedJumpJumper = 24.0f;
    float jumpCableHeight = 20.0f;
    float speedJumpCable = 20.0f;
    float jumpBonusHeight = 10.0f;
    float speedJumpBonus = 8.0f;
    float balloonHeight = 100.0f;
    float speedBalloonFly = 30.0f;
    float timeFallJumper = 2.0f;
    float timeFallPower = 0.3f;
    float timeFallNormal = 0.2f;
    // How long a roll lasts when the character has no roll clip.
    float rollSeconds = 0.6f;
    // The downward pushes, × speedGame × numSpeedAct: after an action and into a roll.
    float pushAfterAction = 7.0f;
    float pushRoll = 20.0f;
    // The physics gravity the jump was tuned with (world units per second², downwards).
    float gravity = -60.0f;

    // Reads the "hero" section (and the world's "gravity") of a tuning file. A missing or
    // unreadable file keeps every default; a value out of range keeps its default; both are
    // logged. Fields the hero does not use are left to the file's other readers.
    static HeroTuning Load(const std::string& file);
    // The game's tuning file, read once per process.
    static const HeroTuning& Shared();
    static std::string DefaultFile();

    void ApplyTo(HeroController& hero) const;
};

}  // namespace Korvane::Dashvale
