/*
 * Writes the clips played away from the track. Five are loops: a function turns a phase from 0 to
 * 1 into a pose, and PoseClipWriter::Cycle samples it at evenly spread keys. Their motion comes
 * from sines and cosines that run whole cycles per loop, so the end meets the start. The startled
 * clip is keyed by hand instead and runs off into the run cycle.
 */
#include "content/models/HeroMenuClips.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "content/models/BodyPoses.h"
#include "content/models/PoseSolver.h"

namespace Korvane::Dashvale {
namespace {

// Phase counts turns, not radians: Sin(0.25) is 1, and with two cycles the peak comes at 0.125.
// Cycles must be a whole number or the loop will jump where it closes.
float Sin(float phase, float cycles = 1.0f) {
    return std::sin(glm::two_pi<float>() * cycles * phase);
}
float Cos(float phase, float cycles = 1.0f) {
    return std::cos(glm::two_pi<float>() * cycles * phase);
}

Pose Idle(float phase) {
    // Weight from foot to foot, a look round, arms loose.
    Pose p = BodyPoses::Stand();
    const float s = Sin(phase);
    p.Hips({0.03f * s, 0.0f, 0.0f}, 0.0f, 0.0f, 3.0f * s);
    // The knee on the unweighted side bends: with s at 1 the hips are over to the right and the
    // left knee bends 10 against 4 for the right. At -1 it is the other way round.
    p.Leg(Side::Left, 2.0f, 3.0f - 2.0f * s, 4.0f + 6.0f * std::max(0.0f, s))
        .Leg(Side::Right, 2.0f, 3.0f + 2.0f * s, 4.0f + 6.0f * std::max(0.0f, -s));
    p.Torso(2.0f + Sin(phase, 2.0f), 0.0f, -2.0f * s);
    // The look leads the sway by a quarter turn, so the loop opens with the head already 25
    // degrees to the right while the body is centred.
    p.Head(-2.0f, 25.0f * Sin(phase + 0.25f), 3.0f * s);
    p.Arm(Side::Left, 4.0f + 4.0f * s, 8.0f, 12.0f).Arm(Side::Right, 4.0f - 4.0f * s, 8.0f, 12.0f);
    return PoseSolver::Planted(p);
}

// The crouch and the nod share the same four-cycle cosine, scaled to stay between 0 and 1, so they
// land together: crouch 0.2 to 0.32, nod 0 to 10 degrees.
Pose ShowOff(float phase) {
    // Bobbing to a beat on the hoverboard, head nodding, shoulders rolling.
    Pose p =
        BodyPoses::OnBoard(0.2f + 0.12f * (0.5f + 0.5f * Cos(phase, 4.0f)), 0.0f, 0.03f * Sin(phase, 2.0f));
    p.Rotation(Bone::Head).x += 10.0f * (0.5f + 0.5f * Cos(phase, 4.0f));
    p.Rotation(Bone::Torso).y = 15.0f * Sin(phase, 2.0f);
    p.Arm(Side::Left, 20.0f + 15.0f * Sin(phase, 2.0f), 20.0f, 70.0f + 15.0f * Cos(phase, 4.0f));
    p.Arm(Side::Right, 20.0f - 15.0f * Sin(phase, 2.0f), 20.0f, 70.0f + 15.0f * Cos(phase, 4.0f));
    // The feet are planted on the deck, raised by the board's own offset in this pose, so they
    // follow it as it bobs.
    return PoseSolver::Planted(p, Skeleton::kDeckTop + p.Offset(Bone::BoneSkis).y);
}

void AddOhNo(ClipSet& set) {
    Pose startle = BodyPoses::Stand();
    startle.Torso(-12.0f).Head(-12.0f);
    startle.Arm(Side::Left, 140.0f, 25.0f, 120.0f).Arm(Side::Right, 140.0f, 25.0f, 120.0f);
    startle.Leg(Side::Left, 10.0f, 8.0f, 25.0f).Leg(Side::Right, -5.0f, 8.0f, 20.0f);
    // Planted 0.08 above the ground, which makes the startle a small jump.
    startle = PoseSolver::Planted(startle, 0.08f);
    Pose look = BodyPoses::Stand();
    look.Torso(-4.0f, -45.0f).Head(5.0f, -60.0f, 8.0f);
    look.Arm(Side::Left, 120.0f, 30.0f, 130.0f).Arm(Side::Right, 125.0f, 30.0f, 130.0f);
    look.Leg(Side::Left, 0.0f, 10.0f, 20.0f).Leg(Side::Right, 0.0f, 10.0f, 20.0f);
    look = PoseSolver::Planted(look);
    PoseClipWriter w("OhNoMenu", false);
    // The look is held until 0.62. The strides that follow advance a quarter cycle every 0.125
    // seconds, the run loop's pace of 0.5 seconds a cycle, and the last lands on phase 2.0, a
    // whole number of cycles.
    w.Key(0.0f, BodyPoses::Stand()).Key(0.2f, startle).Key(0.5f, look).Hold(0.62f);
    // Away: the first strides of the run, ending on the run loop's first frame.
    for (int q = 0; q <= 6; ++q)
        w.Key(0.75f + 0.125f * static_cast<float>(q), BodyPoses::Run(0.5f + 0.25f * q));
    // Must agree with the last stride's time: 0.75 + 0.125 * 6 = 1.5.
    set.Add(w, 1.5f);
}

// Pitch follows the sine and roll the cosine, so the torso and head circle instead of rocking. The
// hips roll against the torso to keep the body roughly over the feet.
Pose Dazed(float phase) {
    Pose p = BodyPoses::Stand();
    p.Torso(6.0f + 6.0f * Sin(phase), 0.0f, 7.0f * Cos(phase));
    p.Head(10.0f + 8.0f * Cos(phase), 0.0f, 14.0f * Sin(phase));
    p.Hips({0.04f * Cos(phase), 0.0f, 0.0f}, 0.0f, 0.0f, -4.0f * Cos(phase));
    p.Arm(Side::Left, 8.0f, 6.0f + 6.0f * Sin(phase), 5.0f)
        .Arm(Side::Right, 8.0f, 6.0f - 6.0f * Sin(phase), 5.0f);
    p.Leg(Side::Left, 4.0f, 4.0f, 14.0f).Leg(Side::Right, 0.0f, 4.0f, 10.0f);
    return PoseSolver::Planted(p);
}

Pose Cheer(float phase) {
    // Fist pumps, one arm then the other, with a hop on each.
    const float hop = std::max(0.0f, Sin(phase, 2.0f));
    Pose p = BodyPoses::Stand();
    // The left arm pumps in the first half of the loop and the right in the second. At phase 0.25
    // the left is up at 170 with the elbow opened from 90 to 30.
    p.Arm(Side::Left, 90.0f + 80.0f * std::max(0.0f, Sin(phase)), 30.0f,
          90.0f - 60.0f * std::max(0.0f, Sin(phase)));
    p.Arm(Side::Right, 90.0f + 80.0f * std::max(0.0f, -Sin(phase)), 30.0f,
          90.0f - 60.0f * std::max(0.0f, -Sin(phase)));
    // The knees bend 40 while the feet are down and 20 at the top of the hop.
    p.Leg(Side::Left, 10.0f, 5.0f, 20.0f + 20.0f * (1.0f - hop))
        .Leg(Side::Right, 10.0f, 5.0f, 20.0f + 20.0f * (1.0f - hop));
    p.Head(-15.0f);
    return PoseSolver::Planted(p, 0.1f * hop);
}

Pose Mope(float phase) {
    // Hands in the air in disbelief, then a kick at the ground.
    Pose p = BodyPoses::Stand();
    p.Torso(16.0f, 0.0f, 0.0f).Head(30.0f, 10.0f * Sin(phase), 0.0f);
    p.Arm(Side::Left, 5.0f, 12.0f, 15.0f).Arm(Side::Right, 5.0f, 12.0f, 15.0f);
    // Cut off below zero, so the right leg kicks in the first half of the loop and rests in the
    // second.
    const float kick = std::max(0.0f, Sin(phase));
    p.Leg(Side::Right, 25.0f * kick - 5.0f, 5.0f, 30.0f * kick + 5.0f, 10.0f * kick);
    p.Leg(Side::Left, 0.0f, 3.0f, 5.0f);
    return PoseSolver::Planted(p);
}

}  // namespace

void HeroMenuClips::AddTo(ClipSet& set) {
    set.Add(PoseClipWriter::Cycle("IdleMenu", 2.0f, 8, Idle), 2.0f);
    // Sixteen keys give each of the four beats four samples. The period is passed to both Cycle
    // and Add, here and below, and the two must stay equal.
    set.Add(PoseClipWriter::Cycle("ActionMenu", 2.5f, 16, ShowOff).StandOnBoard(), 2.5f);
    AddOhNo(set);
    set.Add(PoseClipWriter::Cycle("IdelStun", 1.6f, 8, Dazed), 1.6f);
    set.Add(PoseClipWriter::Cycle("IdelWin", 1.2f, 12, Cheer), 1.2f);
    set.Add(PoseClipWriter::Cycle("IdelLose", 2.0f, 8, Mope), 2.0f);
}

}  // namespace Korvane::Dashvale
