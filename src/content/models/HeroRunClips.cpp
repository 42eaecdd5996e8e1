/*
 * Writes the runner's loops. Each has a function from phase to pose, which AddLoop samples over
 * one period, adding the magnet hold where asked and marking the board or bike the frames must
 * stay with. The phase terms here run whole cycles, so each loop closes on its first frame. At
 * phase 0 they are zero, giving the plain stances that other clips return to.
 */
#include "content/models/HeroRunClips.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "content/models/BodyPoses.h"
#include "content/models/PoseSolver.h"

namespace Korvane::Dashvale {
namespace {

constexpr float kRun = 0.5f;    // one stride of each leg
constexpr float kBoard = 1.0f;  // one sway on the hoverboard
constexpr float kFlight = 0.8f;
constexpr float kBike = 1.0f;

float Sin(float phase, float cycles = 1.0f) {
    return std::sin(glm::two_pi<float>() * cycles * phase);
}

using PoseOf = Pose (*)(float);

// Gives the run a one-argument form that fits PoseOf. BodyPoses::Run also takes a gait, and a
// default argument does not count in a function pointer's type.
Pose Run(float phase) {
    return BodyPoses::Run(phase);
}

Pose BonusRun(float phase) {
    // The bonus road is a treat: a bouncier stride, head up.
    Gait g;
    g.armSwing = 68.0f;
    g.flight = 0.08f;
    g.lean = 8.0f;
    Pose p = BodyPoses::Run(phase, g);
    p.Rotation(Bone::Head).x -= 6.0f;
    return p;
}

Pose Board(float phase) {
    // One sway of 7 degrees each way per loop, with two dips of the crouch between 0.22 and 0.38.
    return BodyPoses::OnBoard(0.3f + 0.08f * Sin(phase, 2.0f), 7.0f * Sin(phase), 0.025f * Sin(phase, 2.0f));
}

Pose Bike(float phase) {
    Pose p = BodyPoses::Seated(3.0f * Sin(phase));
    p.Offset(Bone::Hips).y += 0.03f * Sin(phase, 2.0f);
    p.Rotation(Bone::Hips).z += 2.0f * Sin(phase);
    // Comes last, after the hips have bobbed and rolled, so the bike is placed to match the rider.
    return PoseSolver::CarryBike(p);
}

Pose Trampoline(float phase) {
    // Pedalling the air with both arms up: running on nothing.
    Gait g;
    g.stride = 40.0f;
    g.flight = 0.0f;
    Pose p = BodyPoses::Run(phase, g);
    // The arms wave in opposite directions, each between 132 and 168 degrees, replacing the run's
    // own arm swing.
    p.Arm(Side::Left, 150.0f + 18.0f * Sin(phase), 28.0f, 20.0f);
    p.Arm(Side::Right, 150.0f - 18.0f * Sin(phase), 28.0f, 20.0f);
    p.Head(-16.0f);
    return p;
}

// What the runner stands or sits on, which every written frame holds to.
enum class Ride { Free, Board, Bike };

void AddLoop(ClipSet& set, const char* name, float period, int keys, PoseOf at, bool magnet,
             Ride ride = Ride::Free) {
    // The pose function and the magnet flag are captured by value. The hold goes over the finished
    // pose, so one function serves both variants.
    PoseClipWriter w = PoseClipWriter::Cycle(name, period, keys, [at, magnet](float phase) {
        const Pose p = at(phase);
        return magnet ? BodyPoses::HoldMagnet(p) : p;
    });
    // The writer has to know what the frames hold to before the clip is added to the set.
    if (ride == Ride::Bike) w.Carry(Bone::BoneRide);
    if (ride == Ride::Board) w.StandOnBoard();
    set.Add(w, period);
}

}  // namespace

void HeroRunClips::AddTo(ClipSet& set) {
    AddLoop(set, "RunNormal", kRun, 8, Run, false);
    AddLoop(set, "RunMagnet", kRun, 8, Run, true);
    AddLoop(set, "RunBonus", kRun, 8, BonusRun, false);
    AddLoop(set, "RunSkis", kBoard, 8, Board, false, Ride::Board);
    AddLoop(set, "RunSkisMagnet", kBoard, 8, Board, true, Ride::Board);
    AddLoop(set, "RunRocket", kFlight, 6, BodyPoses::Flying, false);
    AddLoop(set, "RunRocketMagnet", kFlight, 6, BodyPoses::Flying, true);
    AddLoop(set, "RunCable", kBike, 6, Bike, false, Ride::Bike);
    AddLoop(set, "RunCableMagnet", kBike, 6, Bike, true, Ride::Bike);
    AddLoop(set, "RunJumper", 0.6f, 8, Trampoline, false);
}

}  // namespace Korvane::Dashvale
