#include "content/models/BodyPoses.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "content/models/PoseSolver.h"

namespace Korvane::Dashvale {
namespace {

float Wrap(float phase) {
    return phase - std::floor(phase);
}

// A raised-cosine bump on the cycle: 1 at `centre`, 0 from `width` away on either side.
float Bump(float phase, float centre, float width) {
    float d = Wrap(phase - centre + 0.5f) - 0.5f;
    if (std::abs(d) >= width) return 0.0f;
    return 0.5f * (1.0f + std::cos(glm::pi<float>() * d / width));
}

struct LegAngles {
    float thigh, knee, foot;
};

// One leg through its cycle, phase 0 landing ahead. The stance keeps the sole flat on the
// ground; the swing folds the knee high and points the toes.
LegAngles RunLeg(float phase, const Gait& g) {
    const float thigh = g.stride * std::cos(glm::two_pi<float>() * phase);
    const float knee = 14.0f + 28.0f * Bump(phase, 0.22f, 0.22f) + g.kneeLift * Bump(phase, 0.68f, 0.3f);
    const float stance = Bump(phase, 0.2f, 0.32f);
    const float flat = knee - thigh;  // cancels the shin's tilt
    return {thigh, knee, stance * flat + (1.0f - stance) * -18.0f};
}

void SetLeg(Pose& pose, Side side, const LegAngles& a, float spread) {
    pose.Leg(side, a.thigh, spread, a.knee, a.foot);
}

}  // namespace

Pose BodyPoses::Stand() {
    Pose p;
    p.Arm(Side::Left, 2.0f, 7.0f, 10.0f).Arm(Side::Right, 2.0f, 7.0f, 10.0f);
    p.Leg(Side::Left, 0.0f, 2.0f, 2.0f).Leg(Side::Right, 0.0f, 2.0f, 2.0f);
    return PoseSolver::Planted(p);
}

Pose BodyPoses::Run(float phase, const Gait& g) {
    phase = Wrap(phase);
    const float c = std::cos(glm::two_pi<float>() * phase);
    Pose p;
    SetLeg(p, Side::Left, RunLeg(phase, g), 3.0f);
    SetLeg(p, Side::Right, RunLeg(phase + 0.5f, g), 3.0f);
    // Each arm swings against its own leg; the forward arm folds more.
    p.Arm(Side::Left, -g.armSwing * c, 10.0f, g.elbow + 10.0f * c);
    p.Arm(Side::Right, g.armSwing * c, 10.0f, g.elbow - 10.0f * c);
    p.Hand(Side::Left, 10.0f).Hand(Side::Right, 10.0f);
    // The pelvis turns with the forward leg, the shoulders the other way; the head keeps
    // looking ahead.
    const float hipTurn = 0.5f * g.twist * c;
    const float shoulderTurn = -g.twist * c;
    const float bob = std::sin(glm::two_pi<float>() * 2.0f * phase);
    p.Hips({0.0f, 0.0f, 0.0f}, 0.0f, hipTurn, 2.0f * std::sin(glm::two_pi<float>() * phase));
    p.Torso(g.lean + 2.0f * bob, shoulderTurn - hipTurn);
    p.Head(-g.lean + 3.0f * bob, -shoulderTurn);
    const float flight = g.flight * (Bump(phase, 0.44f, 0.1f) + Bump(phase, 0.94f, 0.1f));
    return PoseSolver::Planted(p, flight);
}

namespace {

// Bends one knee (from straight-shinned to folded) until its sole is at `height`: more bend
// lifts the foot.
void BendTo(Pose& p, Side side, float thigh, float spread, float height) {
    float lo = thigh, hi = thigh + 170.0f;
    for (int i = 0; i < 24; ++i) {
        const float bend = 0.5f * (lo + hi);
        p.Leg(side, thigh, spread, bend, bend - thigh);
        (PoseSolver::SoleHeight(p, side) < height ? lo : hi) = bend;
    }
    const float bend = 0.5f * (lo + hi);
    p.Leg(side, thigh, spread, bend, bend - thigh);
}

}  // namespace

void BodyPoses::BoardLegs(Pose& p, float thigh, float knee) {
    constexpr float kStagger = 9.0f, kInward = -4.0f;
    const float front = thigh + kStagger, back = thigh - kStagger;
    p.Leg(Side::Right, back, kInward, knee, knee - back);
    // The front foot comes down to the back one; where it cannot reach that far (a deep
    // crouch), the back knee folds up to it instead.
    p.Leg(Side::Left, front, kInward, front, 0.0f);
    const float frontLowest = PoseSolver::SoleHeight(p, Side::Left);
    if (frontLowest > PoseSolver::SoleHeight(p, Side::Right))
        BendTo(p, Side::Right, back, kInward, frontLowest);
    else
        BendTo(p, Side::Left, front, kInward, PoseSolver::SoleHeight(p, Side::Right));
}

Pose BodyPoses::OnBoard(float crouch, float tilt, float hover) {
    Pose p;
    BoardLegs(p, 14.0f + 48.0f * crouch, 28.0f + 62.0f * crouch);
    p.Hips({0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, tilt * 0.5f);
    p.Torso(12.0f + 38.0f * crouch, 0.0f, tilt * 0.5f);
    p.Head(-8.0f - 30.0f * crouch, 0.0f, -tilt * 0.6f);
    p.Arm(Side::Left, 18.0f, 38.0f - tilt, 30.0f).Arm(Side::Right, 18.0f, 38.0f + tilt, 30.0f);
    p.Board({0.0f, hover, 0.0f}, 0.0f, 0.0f, tilt * 0.4f);
    return PoseSolver::Planted(p, Skeleton::kDeckTop + hover);
}

Pose BodyPoses::Seated(float lean) {
    Pose p;
    p.Hips({0.0f, Skeleton::kSeatedHips - Skeleton::kHipHeight, -0.05f});
    // Knees out round the hull, feet on the pegs, hands on the grips.
    p.Leg(Side::Left, 72.0f, 16.0f, 80.0f, 6.0f).Leg(Side::Right, 72.0f, 16.0f, 80.0f, 6.0f);
    p.Torso(32.0f + lean);
    p.Head(-26.0f - lean);
    p.Arm(Side::Left, 26.0f + lean, 4.0f, 96.0f).Arm(Side::Right, 26.0f + lean, 4.0f, 96.0f);
    p.Hand(Side::Left, -10.0f).Hand(Side::Right, -10.0f);
    return PoseSolver::CarryBike(p);
}

Pose BodyPoses::Flying(float phase) {
    const float s = std::sin(glm::two_pi<float>() * phase);
    Pose p;
    p.Hips({0.0f, 0.04f * s, 0.0f}, 28.0f);
    p.Torso(6.0f + 2.0f * s);
    p.Head(-30.0f);
    p.Leg(Side::Left, -8.0f + 6.0f * s, 4.0f, 25.0f + 8.0f * s, -30.0f);
    p.Leg(Side::Right, -14.0f - 6.0f * s, 4.0f, 40.0f - 8.0f * s, -30.0f);
    p.Arm(Side::Left, -18.0f, 24.0f + 4.0f * s, 20.0f).Arm(Side::Right, -18.0f, 24.0f - 4.0f * s, 20.0f);
    return p;
}

Pose BodyPoses::Hanging(float phase) {
    const float s = std::sin(glm::two_pi<float>() * phase);
    Pose p;
    p.Hips({0.0f, 0.12f, 0.0f}, 4.0f * s);
    p.Arm(Side::Left, 168.0f, 12.0f, 8.0f).Arm(Side::Right, 168.0f, 12.0f, 8.0f);
    p.Leg(Side::Left, 12.0f + 14.0f * s, 4.0f, 20.0f, -25.0f);
    p.Leg(Side::Right, 6.0f - 14.0f * s, 4.0f, 35.0f, -25.0f);
    p.Head(-14.0f);
    return p;
}

Pose BodyPoses::Tuck() {
    Pose p;
    p.Leg(Side::Left, 125.0f, 8.0f, 145.0f, 10.0f).Leg(Side::Right, 125.0f, 8.0f, 145.0f, 10.0f);
    p.Torso(58.0f);
    p.Head(32.0f);
    p.Arm(Side::Left, 40.0f, 22.0f, 95.0f).Arm(Side::Right, 40.0f, 22.0f, 95.0f);
    return p;
}

Pose BodyPoses::HoldMagnet(Pose p) {
    // Held level whatever the body's lean.
    p.Arm(Side::Right, 82.0f - p.Rotation(Bone::Torso).x - p.Rotation(Bone::Hips).x, 12.0f, 10.0f);
    p.Hand(Side::Right, -8.0f);
    return p;
}

}  // namespace Korvane::Dashvale
