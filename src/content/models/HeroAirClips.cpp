/*
 * Makes the runner's jumps and falls and the three balloon clips. Small functions build single
 * poses, others string them into lists keyed by fractions of the clip, and AddKeyed scales those
 * to seconds, passes each pose through Finish and adds the clip to the set. The same jump lists
 * therefore serve with and without the magnet. The balloon clips skip that path and key their
 * poses in seconds. AddTo drives it all and spells the clip names, which must match the catalog
 * for the set to accept them.
 */
#include "content/models/HeroAirClips.h"

#include <string>
#include <vector>

#include "content/models/BodyPoses.h"
#include "content/models/PoseSolver.h"

namespace Korvane::Dashvale {
namespace {

// Screen lengths in seconds, shared by all clips of a kind, so changing one stretches every key in
// those clips.
constexpr float kJump = 0.7f;
constexpr float kHighJump = 0.9f;
constexpr float kFall = 0.5f;

struct Keyed {
    float time;  // fraction of the clip
    Pose pose;
};

struct Variant {
    bool magnet = false;
    bool board = false;
};

// Magnet held out, and on a board the board kept under the soles.
Pose Finish(Pose p, const Variant& v) {
    if (v.magnet) p = BodyPoses::HoldMagnet(p);
    // The board comes last, after the magnet has changed the pose.
    return v.board ? PoseSolver::CarryBoard(p) : p;
}

void AddKeyed(ClipSet& set, const std::string& name, float seconds, const std::vector<Keyed>& keys,
              const Variant& v) {
    PoseClipWriter w(name, false);
    if (v.board) w.Carry(Bone::BoneSkis);
    // Fractions become seconds here: 0.82 of a 0.7 s jump is 0.574 s.
    for (const Keyed& k : keys) w.Key(k.time * seconds, Finish(k.pose, v));
    set.Add(w, seconds);
}

Pose PushOff() {
    // Starts from a running stride, then gives both arms the same angles and sets the torso's
    // pitch outright.
    Pose p = BodyPoses::Run(0.35f);
    p.Arm(Side::Left, 60.0f, 15.0f, 40.0f).Arm(Side::Right, 60.0f, 15.0f, 40.0f);
    p.Rotation(Bone::Torso).x = 18.0f;
    return p;
}

Pose LandingReady(float spread = 28.0f) {
    Pose p;
    p.Leg(Side::Left, 28.0f, 5.0f, 38.0f, 6.0f).Leg(Side::Right, 16.0f, 5.0f, 30.0f, 6.0f);
    p.Torso(12.0f).Head(-10.0f);
    p.Arm(Side::Left, 35.0f, spread, 40.0f).Arm(Side::Right, 40.0f, spread, 40.0f);
    return p;
}

Pose Tucked(float arms) {
    Pose p = BodyPoses::Tuck();
    // Sets the hip height outright, while WithHips adds to it, so Tucked has to come first: with a
    // lift of 0.1 the hips end at 0.18.
    p.Offset(Bone::Hips).y = 0.08f;
    p.Arm(Side::Left, arms, 25.0f, 30.0f).Arm(Side::Right, arms, 25.0f, 30.0f);
    p.Head(-10.0f);
    return p;
}

Pose Split() {
    Pose p;
    p.Leg(Side::Left, 72.0f, 4.0f, 14.0f, 10.0f).Leg(Side::Right, -48.0f, 4.0f, 55.0f, -20.0f);
    p.Torso(16.0f).Head(-14.0f);
    // The arms counter the legs: right arm up with the left leg ahead, left arm back with the
    // right leg.
    p.Arm(Side::Right, 150.0f, 15.0f, 20.0f).Arm(Side::Left, -40.0f, 20.0f, 30.0f);
    return p;
}

Pose Star() {
    Pose p;
    p.Leg(Side::Left, 8.0f, 38.0f, 10.0f, -10.0f).Leg(Side::Right, 8.0f, 38.0f, 10.0f, -10.0f);
    p.Arm(Side::Left, 150.0f, 45.0f, 10.0f).Arm(Side::Right, 150.0f, 45.0f, 10.0f);
    p.Head(-20.0f);
    return p;
}

// Adds to what the pose already has in the hips, so a pose's own lean survives. It works on a
// copy, which lets one pose be reused at several angles.
Pose WithHips(Pose p, float lean, float turn = 0.0f, float lift = 0.0f) {
    p.Rotation(Bone::Hips).x += lean;
    p.Rotation(Bone::Hips).y += turn;
    p.Offset(Bone::Hips).y += lift;
    return p;
}

// --- on foot ---------------------------------------------------------------------------

std::vector<Keyed> TuckJump() {
    return {{0.0f, PushOff()},
            {0.25f, Tucked(130.0f)},
            {0.5f, Tucked(110.0f)},
            {0.82f, LandingReady()},
            {1.0f, LandingReady(32.0f)}};
}

std::vector<Keyed> StrideJump() {
    Pose gather = Split();
    // Draws the split legs part of the way in before landing and leaves the arms and torso as
    // Split set them.
    gather.Leg(Side::Left, 60.0f, 4.0f, 25.0f).Leg(Side::Right, -30.0f, 4.0f, 70.0f);
    return {{0.0f, PushOff()},
            {0.28f, Split()},
            {0.55f, gather},
            {0.85f, LandingReady()},
            {1.0f, LandingReady()}};
}

// The lean climbs 30, 150, 270, 360 and stays at 360, which looks the same as 0, so the keyed
// angles never run back.
std::vector<Keyed> FlipJump() {
    // A front flip: the tuck turns a full circle about the pelvis and opens for the landing.
    return {{0.0f, PushOff()},
            {0.16f, WithHips(Tucked(80.0f), 30.0f, 0.0f, 0.1f)},
            {0.34f, WithHips(Tucked(70.0f), 150.0f, 0.0f, 0.15f)},
            {0.52f, WithHips(Tucked(70.0f), 270.0f, 0.0f, 0.15f)},
            {0.72f, WithHips(LandingReady(), 360.0f, 0.0f, 0.05f)},
            {1.0f, WithHips(LandingReady(), 360.0f)}};
}

std::vector<Keyed> StarJump() {
    // The star is keyed twice to hang in the air: in a 0.9 s jump from 0.378 to 0.558 s.
    return {{0.0f, PushOff()}, {0.2f, Tucked(150.0f)},  {0.42f, Star()},
            {0.62f, Star()},   {0.84f, LandingReady()}, {1.0f, LandingReady()}};
}

// --- on the board ----------------------------------------------------------------------

Pose Grab(Side hand) {
    Pose p = BodyPoses::OnBoard(0.95f);
    // Changes p in place, replacing the bend that OnBoard gave the legs.
    BodyPoses::BoardLegs(p, 80.0f, 120.0f);
    p.Torso(30.0f).Head(-24.0f);
    const Side other = hand == Side::Left ? Side::Right : Side::Left;
    p.Arm(hand, 30.0f, 22.0f, 10.0f).Arm(other, 60.0f, 60.0f, 20.0f);
    p.Offset(Bone::Hips).y = 0.05f;
    return p;
}

std::vector<Keyed> GrabJump(const Variant& v) {
    // The magnet takes the right hand, so the left one grabs the board then.
    const Side hand = v.magnet ? Side::Left : Side::Right;
    return {{0.0f, BodyPoses::OnBoard(0.75f)},
            {0.3f, Grab(hand)},
            {0.58f, Grab(hand)},
            {0.85f, BodyPoses::OnBoard(0.4f)},
            {1.0f, BodyPoses::OnBoard(0.35f)}};
}

Pose AirCrouch(float turn, float lean = 0.0f) {
    Pose p = BodyPoses::OnBoard(0.6f);
    p.Offset(Bone::Hips).y = 0.04f;
    p.Arm(Side::Left, 30.0f, 70.0f, 20.0f).Arm(Side::Right, 30.0f, 70.0f, 20.0f);
    return WithHips(p, lean, turn);
}

std::vector<Keyed> SpinJump(float turns) {
    // One turn gives keyed angles of 90, 216, 331.2 and 360, two turns give 180, 432, 662.4 and
    // 720. The last two keys stay at the full angle, facing the way the jump began.
    const float full = 360.0f * turns;
    return {{0.0f, BodyPoses::OnBoard(0.75f)},
            {0.2f, AirCrouch(full * 0.25f)},
            {0.42f, AirCrouch(full * 0.6f)},
            {0.66f, AirCrouch(full * 0.92f)},
            {0.85f, WithHips(BodyPoses::OnBoard(0.4f), 0.0f, full)},
            {1.0f, WithHips(BodyPoses::OnBoard(0.35f), 0.0f, full)}};
}

std::vector<Keyed> BackFlipBoard() {
    // One tight crouch is reused for three keys; only the hips change, leaning the opposite way to
    // FlipJump, down to -360.
    Pose tight = AirCrouch(0.0f);
    BodyPoses::BoardLegs(tight, 85.0f, 125.0f);
    return {{0.0f, BodyPoses::OnBoard(0.75f)},
            {0.18f, WithHips(tight, -40.0f, 0.0f, 0.1f)},
            {0.38f, WithHips(tight, -160.0f, 0.0f, 0.15f)},
            {0.58f, WithHips(tight, -280.0f, 0.0f, 0.15f)},
            {0.78f, WithHips(BodyPoses::OnBoard(0.45f), -360.0f, 0.0f, 0.05f)},
            {1.0f, WithHips(BodyPoses::OnBoard(0.35f), -360.0f)}};
}

// --- falls and the balloon -----------------------------------------------------------------

Pose Flail(float arms, float legs) {
    Pose p;
    // The right arm stays 20 below the left, and legs pulls the thighs apart: Flail(120, 10) gives
    // arms of 120 and 100, thighs of 30 and -4.
    p.Arm(Side::Left, arms, 40.0f, 30.0f).Arm(Side::Right, arms - 20.0f, 40.0f, 30.0f);
    p.Leg(Side::Left, 20.0f + legs, 4.0f, 30.0f, -5.0f).Leg(Side::Right, 6.0f - legs, 4.0f, 45.0f, -5.0f);
    p.Torso(6.0f).Head(-12.0f);
    return p;
}

void AddFall(ClipSet& set, const std::string& name, const Pose& from, const Pose& falling, const Variant& v) {
    // A small drift of the upper arms, in opposite directions, keeps the second half of the fall
    // from standing still. It is applied before Finish, which may pose an arm anew.
    Pose settled = falling;
    settled.Rotation(Bone::UpperArmL).x -= 10.0f;
    settled.Rotation(Bone::UpperArmR).x += 8.0f;
    AddKeyed(set, name, kFall, {{0.0f, from}, {0.5f, falling}, {1.0f, settled}}, v);
}

// The three clips chain: MoveUp ends on Hanging(0), where MoveDown begins, and Driver loops
// Hanging in between. MoveUp starts and MoveDown ends on Run(0), to join the run.
void AddBalloon(ClipSet& set) {
    Pose reach = BodyPoses::Run(0.1f);
    reach.Arm(Side::Left, 165.0f, 10.0f, 10.0f).Arm(Side::Right, 165.0f, 10.0f, 10.0f);
    reach.Head(-25.0f);
    PoseClipWriter up("MoveUp", false);
    up.Key(0.0f, BodyPoses::Run(0.0f)).Key(0.3f, reach).Key(0.8f, BodyPoses::Hanging(0.0f));
    set.Add(up, 0.8f);

    set.Add(PoseClipWriter::Cycle("Driver", 1.2f, 4, BodyPoses::Hanging), 1.2f);

    Pose touch = BodyPoses::Stand();
    touch.Leg(Side::Left, 40.0f, 4.0f, 75.0f, 35.0f).Leg(Side::Right, 40.0f, 4.0f, 75.0f, 35.0f);
    touch.Torso(25.0f).Arm(Side::Left, 70.0f, 30.0f, 30.0f).Arm(Side::Right, 70.0f, 30.0f, 30.0f);
    PoseClipWriter down("MoveDown", false);
    down.Key(0.0f, BodyPoses::Hanging(0.0f))
        .Key(0.3f, PoseSolver::Planted(touch))
        .Key(0.8f, BodyPoses::Run(0.0f));
    set.Add(down, 0.8f);
}

}  // namespace

void HeroAirClips::AddTo(ClipSet& set) {
    for (bool magnet : {false, true}) {
        // Two spellings are needed because the catalog says Normal only in some names: JumpNormal1
        // but JumpPower1 and JumpSkis1. With the magnet these become JumpMagnet1, JumpMagnetPower1
        // and JumpSkisMagnet1.
        const std::string m = magnet ? "Magnet" : "";
        const std::string plain = magnet ? "Magnet" : "Normal";
        const Variant foot{magnet, false}, board{magnet, true};
        AddKeyed(set, "Jump" + plain + "1", kJump, TuckJump(), foot);
        AddKeyed(set, "Jump" + plain + "2", kJump, StrideJump(), foot);
        AddKeyed(set, "Jump" + m + "Power1", kHighJump, FlipJump(), foot);
        AddKeyed(set, "Jump" + m + "Power2", kHighJump, StarJump(), foot);
        AddKeyed(set, "JumpSkis" + m + "1", kJump, GrabJump(board), board);
        AddKeyed(set, "JumpSkis" + m + "2", kJump, SpinJump(1.0f), board);
        AddKeyed(set, "JumpSkis" + m + "Power1", kHighJump, SpinJump(2.0f), board);
        AddKeyed(set, "JumpSkis" + m + "Power2", kHighJump, BackFlipBoard(), board);

        AddFall(set, "Fall" + plain, LandingReady(), Flail(120.0f, 10.0f), foot);
        // Falls open close to where the jumps end, here OnBoard(0.4) after a last key of 0.35, so
        // one can follow the other smoothly.
        AddFall(set, "FallSkis" + m, BodyPoses::OnBoard(0.4f), AirCrouch(0.0f), board);
    }
    // The empty braces mean neither magnet nor board, so Finish leaves these poses as they are.
    AddFall(set, "FallRocket", BodyPoses::Flying(0.0f), Flail(150.0f, 14.0f), {});
    AddFall(set, "FallJumper", LandingReady(), Star(), {});
    Pose offBike = Flail(90.0f, 20.0f);
    offBike.Leg(Side::Left, 45.0f, 20.0f, 60.0f).Leg(Side::Right, 30.0f, 20.0f, 70.0f);
    AddFall(set, "FallCable", BodyPoses::Seated(), offBike, {});
    AddBalloon(set);
}

}  // namespace Korvane::Dashvale
