#pragma once
#include <string>

namespace Korvane::Dashvale {

// The hero's movement values and the world's speed values, as the hero controller, the track
// controller and the route search all read them (assets/track/tuning.json). The defaults are
// that file's shipped values (a test holds them equal), so a value the file does not give, or a
// missing or broken file, plays exactly as shipped.
class TrackTuning {
  public:
    struct Hero {
        float moveLeftRight = 5.0f;  // lane spacing
        float numSpeedAct = 1.0f;    // multiplies every lane-change and jump speed, and the downward pushes
        float speedMoveLeftRight = 30.0f;  // lane-change speed before numSpeedAct
        float jumpNormalHeight = 2.0f;     // rise of a normal jump above the take-off height
        float speedJumpNormal = 8.0f;      // rise speed before numSpeedAct
        float timeFallNormal = 0.2f;       // hold at the top of a jump
        float jumpCableHeight = 20.0f;     // the hoverbike's height, from which the bonus road drops the hero
        float rollSeconds = 0.6f;          // a roll as played (the roll clip's length at its speed)
        float bodyWidth = 1.0f;            // the body collider
        float bodyHeight = 1.8f;
        float bodyDepth = 0.8f;
        float pushAfterAction = 7.0f;  // AddForceHero at the top of a jump and off an edge
        float pushRoll = 20.0f;        // AddForceHero of a roll
        // Read for the hero (HeroTuning); no route needs them.
        float speedJumpBonus = 8.0f;    // the rise into the bonus road
        float speedBalloonFly = 30.0f;  // the balloon's climb
    };
    struct World {
        float numEditSpeed = 38.5f;    // world speed per unit of speedGame (units per second)
        float gravity = -60.0f;        // the physics setting
        float frameRate = 60.0f;       // frames per second the jump's rise is stepped at
        float speedGameStart = 0.78f;  // speedGame at a run's start
        float maxSpeedGame = 1.5f;     // its cap (it may end one step above)
        float stepSpeedMove = 0.001f;  // one growth step
        // Seconds of play between two growth steps: 720 steps of 0.4 s bring the start speed to
        // the cap after 4.8 minutes.
        float timeChangeSpeed = 0.4f;
    };

    Hero hero;
    World world;

    // Reads the file; a missing file, a bad value or an unknown field is logged and the default kept.
    static TrackTuning Load(const std::string& file);
    // assets/track/tuning.json.
    static TrackTuning LoadDefault();

    float WorldSpeed(float speedGame) const { return world.numEditSpeed * speedGame; }
    // The fastest the track runs: the cap plus the one step it may overshoot by.
    float TopSpeed() const { return WorldSpeed(world.maxSpeedGame + world.stepSpeedMove); }
    float StartSpeed() const { return WorldSpeed(world.speedGameStart); }
};

}  // namespace Korvane::Dashvale
