#include "content/models/HeroMoveClips.h"

#include <string>

#include "content/models/BodyPoses.h"
#include "content/models/PoseSolver.h"

namespace Korvane::Dashvale {
namespace {

constexpr float kLane = 0.3f;
constexpr float kWall = 0.7f;

Pose Magnet(const Pose& p, bool magnet) {
    return magnet ? BodyPoses::HoldMagnet(p) : p;
}

// Each lean is posed to the left; the right one is its mirror.
Pose Toward(const Pose& leftLean, Side side) {
    return side == Side::Left ? leftLean : leftLean.Mirrored();
}

Pose FootLean() {
    // A side-step: the pelvis swings out, the body banks into the turn, the outer arm flies up.
    Pose p = BodyPoses::Run(0.25f);
    p.Hips({-0.06f, 0.0f, 0.0f}, 0.0f, -6.0f, -12.0f);
    p.Torso(14.0f, -4.0f, -8.0f);
    p.Head(-12.0f, -6.0f, 12.0f);
    p.Arm(Side::Right, 20.0f, 58.0f, 50.0f).Arm(Side::Left, -15.0f, 28.0f, 40.0f);
    p.Leg(Side::Left, 18.0f, 16.0f, 40.0f, 10.0f);
    return PoseSolver::Planted(p);
}

Pose FlightBank() {
    Pose p = BodyPoses::Flying(0.25f);
    p.Rotation(Bone::Hips).z += 26.0f;  // rolled over to the left
    p.Rotation(Bone::Head).z -= 12.0f;
    p.Arm(Side::Right, -10.0f, 40.0f, 20.0f);
    return p;
}

Pose BoardCarve() {
    return BodyPoses::OnBoard(0.5f, -18.0f, 0.02f);
}

// Rolled over to the left by `degrees`, bike and rider together.
Pose BikeBank(float degrees, bool look) {
    Pose p = BodyPoses::Seated(6.0f);
    p.Rotation(Bone::Hips).z += degrees;
    if (look) {
        p.Rotation(Bone::Head) += glm::vec3(0.0f, -35.0f, -10.0f);
        p.Leg(Side::Left, 60.0f, 30.0f, 70.0f);  // the inside knee out, into the turn
    }
    return PoseSolver::CarryBike(p);
}

// What the runner stands or sits on while leaning, which the written frames hold to.
enum class Ride { Foot, Board, Bike };

void AddLane(ClipSet& set, const std::string& name, const Pose& rest, const Pose& leftLean, Side side,
             bool magnet, Ride ride = Ride::Foot) {
    PoseClipWriter w(name, false);
    if (ride == Ride::Bike) w.Carry(Bone::BoneRide);
    if (ride == Ride::Board) w.StandOnBoard();
    w.Key(0.0f, Magnet(rest, magnet))
        .Key(0.12f, Magnet(Toward(leftLean, side), magnet))
        .Key(kLane, Magnet(rest, magnet));
    set.Add(w, kLane);
}

Pose WallRide() {
    // The board's sole against the left wall: rider and board roll over together, the body
    // leaning back towards the track.
    Pose p = BodyPoses::OnBoard(0.45f);
    p.Hips({-0.12f, 0.12f, 0.0f}, 0.0f, 0.0f, 42.0f);
    p.Torso(20.0f, 0.0f, -14.0f);
    p.Head(-10.0f, 0.0f, -18.0f);
    p.Arm(Side::Left, 30.0f, 20.0f, 40.0f).Arm(Side::Right, 10.0f, 70.0f, 20.0f);
    return PoseSolver::CarryBoard(p);
}

void AddWall(ClipSet& set, const std::string& name, Side side, bool magnet) {
    const Pose rest = Magnet(BodyPoses::OnBoard(0.3f), magnet);
    const Pose ride = Magnet(Toward(WallRide(), side), magnet);
    PoseClipWriter w(name, false);
    w.Carry(Bone::BoneSkis);
    w.Key(0.0f, rest).Key(0.15f, ride).Hold(0.5f).Key(kWall, rest);
    set.Add(w, kWall);
}

// One stride of the run with the upper body turned back over a shoulder; the legs keep running.
void AddLookBack(ClipSet& set, const std::string& name, Side side) {
    constexpr float kSeconds = 0.5f;
    constexpr float kAmount[] = {0.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f};
    const float way = side == Side::Left ? -1.0f : 1.0f;  // turning right is positive
    PoseClipWriter w(name, false);
    for (int k = 0; k <= 8; ++k) {
        const float t = kSeconds * static_cast<float>(k) / 8.0f;
        const float a = kAmount[k];
        Pose p = BodyPoses::Run(t / kSeconds);
        p.Rotation(Bone::Torso).y += 40.0f * way * a;
        p.Rotation(Bone::Head) += glm::vec3(10.0f, 65.0f * way, 0.0f) * a;
        // The arm on the far side comes up as the body turns away from it.
        const Side far = side == Side::Left ? Side::Right : Side::Left;
        const glm::vec3 upper = p.Rotation(far == Side::Left ? Bone::UpperArmL : Bone::UpperArmR);
        p.Arm(far, glm::mix(-upper.x, 40.0f, a), 10.0f + 25.0f * a, 80.0f);
        w.Key(t, p);
    }
    set.Add(w, kSeconds);
}

void AddCallBoard(ClipSet& set) {
    // The board swoops in from behind; the runner hops and lands on it crouched.
    Pose start = BodyPoses::Run(0.0f);
    start.Board({0.0f, 0.5f, -1.4f}, -20.0f);
    Pose hop = BodyPoses::Tuck();
    hop.Offset(Bone::Hips).y = 0.1f;
    hop.Rotation(Bone::Torso).x = 15.0f;
    hop.Arm(Side::Left, 30.0f, 50.0f, 30.0f).Arm(Side::Right, 30.0f, 50.0f, 30.0f);
    hop.Board({0.0f, 0.3f, -0.3f}, -8.0f);
    Pose land = BodyPoses::OnBoard(0.8f);
    PoseClipWriter w("CallSkis", false);
    w.Key(0.0f, start).Key(0.16f, hop).Key(0.32f, land).Key(0.5f, BodyPoses::OnBoard(0.3f));
    set.Add(w, 0.5f);
}

}  // namespace

void HeroMoveClips::AddTo(ClipSet& set) {
    for (Side side : {Side::Left, Side::Right}) {
        const std::string s = side == Side::Left ? "Left" : "Right";
        const Pose run = BodyPoses::Run(0.0f), flight = BodyPoses::Flying(0.0f),
                   board = BodyPoses::OnBoard(0.3f);
        const Pose bike = BodyPoses::Seated();
        AddLane(set, s + "Normal", run, FootLean(), side, false);
        AddLane(set, s + "Magnet", run, FootLean(), side, true);
        AddLane(set, s + "Rocket", flight, FlightBank(), side, false);
        AddLane(set, s + "RocketMagnet", flight, FlightBank(), side, true);
        AddLane(set, s + "Skis", board, BoardCarve(), side, false, Ride::Board);
        AddLane(set, s + "SkisMagnet", board, BoardCarve(), side, true, Ride::Board);
        AddLane(set, s + "Cable1", bike, BikeBank(18.0f, false), side, false, Ride::Bike);
        AddLane(set, s + "Cable2", bike, BikeBank(28.0f, true), side, false, Ride::Bike);
        AddLane(set, s + "CableMagnet1", bike, BikeBank(18.0f, false), side, true, Ride::Bike);
        AddLane(set, s + "CableMagnet2", bike, BikeBank(28.0f, true), side, true, Ride::Bike);
        AddWall(set, s + "SkisWall", side, false);
        AddWall(set, s + "SkisWallMagnet", side, true);
        AddLookBack(set, "Side" + s, side);
    }
    AddCallBoard(set);
}

}  // namespace Korvane::Dashvale
