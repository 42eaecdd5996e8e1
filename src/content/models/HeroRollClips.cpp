/*
 * Writes the clips that take the runner under a barrier: a roll, a slide and two board ducks, each
 * without and with the magnet. Small functions make the key poses, and the Add functions place
 * them in time and wrap each one in the magnet hold when asked. The foot clips end on the first
 * run frame and the board clips on the resting crouch, so the loops can take over.
 */
#include "content/models/HeroRollClips.h"

#include <string>

#include "content/models/BodyPoses.h"
#include "content/models/PoseSolver.h"

namespace Korvane::Dashvale {
namespace {

// Time of the last key in each clip here, and the length given to the set.
constexpr float kRoll = 0.6f;

// Applied to finished poses, after their arms are set, so that nothing posed later undoes the
// hold.
Pose Magnet(const Pose& p, bool magnet) {
    return magnet ? BodyPoses::HoldMagnet(p) : p;
}

Pose Dive() {
    Pose p;
    p.Leg(Side::Left, 70.0f, 6.0f, 110.0f, 30.0f).Leg(Side::Right, 50.0f, 6.0f, 120.0f, 20.0f);
    p.Torso(55.0f).Head(-30.0f);
    p.Arm(Side::Left, 70.0f, 15.0f, 20.0f).Arm(Side::Right, 70.0f, 15.0f, 20.0f);
    return PoseSolver::Planted(p);
}

// The lean replaces the tuck's own hip pitch. Each angle is grounded afresh because a different
// part of the ball is lowest as it turns.
Pose Ball(float lean) {
    Pose p = BodyPoses::Tuck();
    p.Rotation(Bone::Hips).x = lean;
    return PoseSolver::Grounded(p);
}

// Shared by the roll, which passes 360, and the slide, which passes 0. Both look alike, but the
// roll's angle must carry on from the ball's.
Pose Rise(float lean) {
    Pose p;
    p.Leg(Side::Left, 75.0f, 6.0f, 120.0f, 45.0f).Leg(Side::Right, 30.0f, 6.0f, 100.0f, 50.0f);
    p.Torso(40.0f).Head(-25.0f);
    p.Arm(Side::Left, 30.0f, 25.0f, 50.0f).Arm(Side::Right, 50.0f, 25.0f, 50.0f);
    p.Rotation(Bone::Hips).x = lean;
    return PoseSolver::Planted(p);
}

void AddForwardRoll(ClipSet& set, const std::string& name, bool magnet) {
    Pose end = BodyPoses::Run(0.0f);
    // A full turn is added so the pitch does not fall back by 360 between the last two keys.
    end.Rotation(Bone::Hips).x += 360.0f;
    // The ball turns steadily, 110 degrees in each 0.11 seconds from 70 to 290, then eases through
    // the last 70 in 0.09.
    PoseClipWriter w(name, false);
    // Low for as long as the collider is halved: over the ground in a ball, up only at the end.
    w.Key(0.0f, Magnet(Dive(), magnet))
        .Key(0.07f, Magnet(Ball(70.0f), magnet))
        .Key(0.18f, Magnet(Ball(180.0f), magnet))
        .Key(0.29f, Magnet(Ball(290.0f), magnet))
        .Key(0.38f, Magnet(Ball(360.0f), magnet))
        .Key(0.5f, Magnet(Rise(360.0f), magnet))
        .Key(kRoll, Magnet(end, magnet));
    set.Add(w, kRoll);
}

// Feet first on the seat: both legs out ahead, one knee a little bent, body reclined.
Pose Slide() {
    Pose p;
    p.Hips({0.0f, 0.0f, 0.0f}, -70.0f);
    p.Leg(Side::Left, 20.0f, 6.0f, 4.0f, 15.0f).Leg(Side::Right, 28.0f, 12.0f, 24.0f, 10.0f);
    p.Torso(8.0f).Head(45.0f);
    p.Arm(Side::Left, 22.0f, 45.0f, 30.0f).Arm(Side::Right, 38.0f, 35.0f, 40.0f);
    return PoseSolver::Grounded(p);
}

void AddSlide(ClipSet& set, const std::string& name, bool magnet) {
    Pose drop = Slide();
    // Lifted after Slide has grounded the pose, so the runner drops the last 0.25 onto the seat
    // between 0.1 and 0.18.
    drop.Offset(Bone::Hips).y += 0.25f;
    PoseClipWriter w(name, false);
    w.Key(0.0f, Magnet(BodyPoses::Run(0.0f), magnet))
        .Key(0.1f, Magnet(drop, magnet))
        .Key(0.18f, Magnet(Slide(), magnet))
        .Hold(0.42f)
        .Key(0.52f, Magnet(Rise(0.0f), magnet))
        .Key(kRoll, Magnet(BodyPoses::Run(0.0f), magnet));
    set.Add(w, kRoll);
}

void AddBoardDuck(ClipSet& set, const std::string& name, bool magnet, bool grab) {
    // A deep squat on the deck, chest to knees.
    Pose low = BodyPoses::OnBoard(1.0f);
    // Bends the legs by hand, which is why the pose has to be planted on the deck again below.
    BodyPoses::BoardLegs(low, 86.0f, 135.0f);
    low.Rotation(Bone::Torso).x = 72.0f;
    low.Head(-50.0f);
    if (grab) {
        // One hand down on the deck's edge, the other arm back for balance.
        low.Arm(magnet ? Side::Left : Side::Right, 20.0f, 20.0f, 10.0f);
        low.Arm(magnet ? Side::Right : Side::Left, -40.0f, 40.0f, 20.0f);
    } else {
        low.Arm(Side::Left, 40.0f, 45.0f, 60.0f).Arm(Side::Right, 40.0f, 45.0f, 60.0f);
    }
    low = PoseSolver::Planted(low, Skeleton::kDeckTop);
    // The same crouch of 0.3 that the board's run loop has at phase 0.
    const Pose rest = BodyPoses::OnBoard(0.3f);
    PoseClipWriter w(name, false);
    w.StandOnBoard();
    w.Key(0.0f, Magnet(rest, magnet))
        .Key(0.1f, Magnet(low, magnet))
        .Hold(0.45f)
        .Key(kRoll, Magnet(rest, magnet));
    set.Add(w, kRoll);
}

}  // namespace

void HeroRollClips::AddTo(ClipSet& set) {
    for (bool magnet : {false, true}) {
        const std::string m = magnet ? "Magnet" : "Normal";
        AddForwardRoll(set, "Down" + m + "1", magnet);
        AddSlide(set, "Down" + m + "2", magnet);
        const std::string s = magnet ? "SkisMagnet" : "Skis";
        AddBoardDuck(set, "Down" + s + "1", magnet, false);
        AddBoardDuck(set, "Down" + s + "2", magnet, true);
    }
}

}  // namespace Korvane::Dashvale
