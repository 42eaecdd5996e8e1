#pragma once
#include "content/models/Pose.h"

namespace Korvane::Dashvale {

// How a body runs: degrees of thigh, knee and arm swing, forward lean, and how high the body
// floats between two steps (metres).
struct Gait {
    float stride = 34.0f;
    float kneeLift = 95.0f;
    float armSwing = 55.0f;
    float elbow = 85.0f;
    float lean = 12.0f;
    float twist = 10.0f;
    float flight = 0.05f;
};

// The stock poses clips are made from, set against the ground, the deck or the seat.
class BodyPoses {
  public:
    static Pose Stand();
    // One moment of a run cycle: phase 0 is the left foot landing ahead, 0.5 the right one.
    // Arms swing against the legs; the soles touch the ground during each stance.
    static Pose Run(float phase, const Gait& gait = {});
    // Standing on the hoverboard, knees bent by `crouch` (0 upright, 1 deep), swaying over by
    // `tilt` degrees; the deck hovers `hover` metres above its rest height.
    static Pose OnBoard(float crouch, float tilt = 0.0f, float hover = 0.0f);
    // The rider's legs for a thigh angle and knee bend: left foot ahead of the right, both
    // close to the middle so they fit a narrow deck, both soles flat at the same height.
    static void BoardLegs(Pose& pose, float thigh, float knee);
    // Seated on the hoverbike, hands on the bars.
    static Pose Seated(float lean = 0.0f);
    // Flying with the jetpack: body tipped forwards, legs trailing.
    static Pose Flying(float phase);
    // Hanging from the balloon by both hands.
    static Pose Hanging(float phase);
    // A tight ball: knees to chest, arms round the shins.
    static Pose Tuck();

    // The right arm held out ahead, as the magnet is carried.
    static Pose HoldMagnet(Pose pose);
};

}  // namespace Korvane::Dashvale
