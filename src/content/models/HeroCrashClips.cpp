/*
 * Writes the four clips that end a run. Each function builds its key poses by hand, gives them to
 * a PoseClipWriter with their times, and adds the written clip to the shared ClipSet. The first
 * key is the opening frame of the run in all four, so they pick up from the same stance. Poses
 * that touch the ground go through PoseSolver once their limbs are set, while airborne ones keep
 * the hip height written here.
 */
#include "content/models/HeroCrashClips.h"

#include "content/models/BodyPoses.h"
#include "content/models/PoseSolver.h"

namespace Korvane::Dashvale {
namespace {

// Nominal length of each crash clip in seconds. The last keys fall between 0.75 and 0.9, so the
// closing pose is reached before the clip is over.
constexpr float kCrash = 1.0f;

Pose Impact() {
    Pose p = BodyPoses::Run(0.0f);
    // Hips is given a whole offset, so the run pose's own height is passed back in while the
    // pelvis is knocked 0.12 backwards.
    p.Hips({0.0f, p.Offset(Bone::Hips).y, -0.12f}, -10.0f);
    p.Torso(-22.0f).Head(-30.0f);
    p.Arm(Side::Left, 110.0f, 50.0f, 20.0f).Arm(Side::Right, 100.0f, 55.0f, 20.0f);
    return PoseSolver::Planted(p);
}

// Head-on: bounced off, sat down hard, slumped dazed.
void AddDieFront(ClipSet& set) {
    // Caught in mid-fall, so the hip height of -0.35 is set by hand and the pose is not passed to
    // the solver.
    Pose falling;
    falling.Hips({0.0f, -0.35f, -0.3f}, -35.0f);
    falling.Leg(Side::Left, 60.0f, 10.0f, 30.0f).Leg(Side::Right, 45.0f, 10.0f, 50.0f);
    falling.Torso(-5.0f).Head(-20.0f);
    falling.Arm(Side::Left, 60.0f, 60.0f, 20.0f).Arm(Side::Right, 50.0f, 60.0f, 20.0f);
    Pose seated;
    // The height stays at 0 here because Grounded settles it after the limbs are in place.
    seated.Hips({0.0f, 0.0f, -0.45f}, -15.0f);
    seated.Leg(Side::Left, 78.0f, 12.0f, 4.0f, 20.0f).Leg(Side::Right, 82.0f, 16.0f, 12.0f, 10.0f);
    seated.Torso(-12.0f).Head(-10.0f);
    seated.Arm(Side::Left, -35.0f, 25.0f, 10.0f).Arm(Side::Right, -35.0f, 25.0f, 10.0f);
    seated = PoseSolver::Grounded(seated);
    // Copied from the seated pose so the pelvis angle and legs carry over and just the upper body
    // sags. It is grounded again because the arms have moved.
    Pose slumped = seated;
    slumped.Torso(18.0f, 10.0f, -8.0f).Head(25.0f, 15.0f, 18.0f);
    slumped.Arm(Side::Left, 10.0f, 15.0f, 20.0f).Arm(Side::Right, 5.0f, 18.0f, 25.0f);
    slumped = PoseSolver::Grounded(slumped);
    PoseClipWriter w("DieFront", false);
    w.Key(0.0f, BodyPoses::Run(0.0f))
        .Key(0.08f, Impact())
        .Key(0.3f, falling)
        .Key(0.5f, seated)
        .Key(0.75f, slumped);
    set.Add(w, kCrash);
}

// Tripped: pitched forwards and flat on the face, one knee drawn up, cheek on the ground.
void AddDieBack(ClipSet& set) {
    // Half a cycle on from the opening key, so the legs change over on the way into the trip.
    Pose stumble = BodyPoses::Run(0.5f);
    stumble.Torso(40.0f).Head(-20.0f);
    stumble.Arm(Side::Left, 80.0f, 30.0f, 30.0f).Arm(Side::Right, 90.0f, 30.0f, 30.0f);
    stumble = PoseSolver::Planted(stumble);
    Pose diving;
    diving.Hips({0.0f, -0.4f, 0.35f}, 60.0f);
    diving.Leg(Side::Left, -20.0f, 8.0f, 30.0f).Leg(Side::Right, -30.0f, 8.0f, 20.0f);
    diving.Arm(Side::Left, 130.0f, 30.0f, 20.0f).Arm(Side::Right, 140.0f, 30.0f, 20.0f);
    diving.Head(-30.0f);
    Pose flat;
    // The pitch goes from 60 in the dive to 90 here, which lays the body level, while the hips
    // travel on from 0.35 to 0.6 ahead.
    flat.Hips({0.0f, 0.0f, 0.6f}, 90.0f);
    flat.Leg(Side::Left, -5.0f, 8.0f, 10.0f, -30.0f).Leg(Side::Right, -5.0f, 10.0f, 15.0f, -30.0f);
    // Lying on the front, "overhead" is along the ground ahead.
    flat.Arm(Side::Left, 172.0f, 35.0f, 20.0f).Arm(Side::Right, 166.0f, 45.0f, 30.0f);
    flat.Head(-35.0f, 0.0f, 10.0f);
    flat = PoseSolver::Grounded(flat);
    Pose still = flat;
    // The drawn-up knee: the right thigh swings from -5 to 20 and the knee bend grows from 15 to
    // 45. The left leg stays as it was in the flat pose.
    still.Leg(Side::Right, 20.0f, 30.0f, 45.0f, -30.0f);
    still.Head(-20.0f, 60.0f, 0.0f);
    still.Arm(Side::Left, 168.0f, 60.0f, 40.0f);
    still = PoseSolver::Grounded(still);
    PoseClipWriter w("DieBack", false);
    w.Key(0.0f, BodyPoses::Run(0.0f))
        .Key(0.12f, stumble)
        .Key(0.32f, diving)
        .Key(0.52f, flat)
        .Key(0.8f, still);
    set.Add(w, kCrash);
}

// Flung back towards the camera, turning to face it, spread-eagled against it.
void AddDieBackScene(ClipSet& set) {
    Pose flung;
    // The turn to the camera passes through 90 degrees on its way to 180, so a key settles which
    // way round the body goes.
    flung.Hips({0.0f, 0.5f, -0.6f}, -20.0f, 90.0f);
    flung.Arm(Side::Left, 90.0f, 60.0f, 30.0f).Arm(Side::Right, 60.0f, 70.0f, 30.0f);
    flung.Leg(Side::Left, 30.0f, 20.0f, 60.0f).Leg(Side::Right, 10.0f, 20.0f, 40.0f);
    flung.Head(-30.0f);
    Pose splat;
    // Hangs in the air 1.0 up and 1.5 back, with no ground under it, so neither solver call is
    // used.
    splat.Hips({0.0f, 1.0f, -1.5f}, 0.0f, 180.0f);
    splat.Arm(Side::Left, 20.0f, 80.0f, 10.0f).Arm(Side::Right, 20.0f, 80.0f, 10.0f);
    splat.Leg(Side::Left, 5.0f, 32.0f, 8.0f).Leg(Side::Right, 5.0f, 32.0f, 8.0f);
    splat.Head(-12.0f, 0.0f, 8.0f);
    Pose slide = splat;
    // Slips 0.15 down from the splat's height of 1.0 between 0.42 and 0.9, keeping the spread
    // legs.
    slide.Offset(Bone::Hips).y = 0.85f;
    slide.Arm(Side::Left, 25.0f, 70.0f, 15.0f).Arm(Side::Right, 20.0f, 72.0f, 20.0f);
    slide.Head(10.0f, 0.0f, 14.0f);
    PoseClipWriter w("DieBackScene", false);
    w.Key(0.0f, BodyPoses::Run(0.0f)).Key(0.2f, flung).Key(0.42f, splat).Key(0.9f, slide);
    set.Add(w, kCrash);
}

// Caught by the collar: lifted off the ground, legs kicking, then hanging in defeat.
void AddDieCatch(ClipSet& set) {
    Pose yanked = BodyPoses::Run(0.25f);
    yanked.Torso(-20.0f).Head(-25.0f);
    yanked.Arm(Side::Left, 120.0f, 40.0f, 60.0f).Arm(Side::Right, 140.0f, 40.0f, 60.0f);
    yanked = PoseSolver::Planted(yanked);
    // A swing of 1 puts the left thigh at 30 and the right at -30, with the arms at 150 and 90; -1
    // swaps those angles over. The knees keep their own bends of 60 and 80 either way.
    auto kicking = [](float swing) {
        Pose p;
        p.Hips({0.0f, 0.14f, -0.1f}, -8.0f);
        p.Leg(Side::Left, 30.0f * swing, 6.0f, 60.0f, -20.0f)
            .Leg(Side::Right, -30.0f * swing, 6.0f, 80.0f, -20.0f);
        p.Arm(Side::Left, 120.0f + 30.0f * swing, 45.0f, 40.0f)
            .Arm(Side::Right, 120.0f - 30.0f * swing, 45.0f, 40.0f);
        p.Torso(-5.0f).Head(-15.0f, 20.0f * swing);
        return p;
    };
    Pose hanging;
    // Uses the same hip offset as the kicks, so the body neither drops nor drifts when the legs go
    // limp. Planting it would put the feet back on the ground.
    hanging.Hips({0.0f, 0.14f, -0.1f});
    hanging.Leg(Side::Left, 4.0f, 3.0f, 12.0f, -30.0f).Leg(Side::Right, -2.0f, 3.0f, 16.0f, -30.0f);
    hanging.Arm(Side::Left, 4.0f, 8.0f, 8.0f).Arm(Side::Right, 2.0f, 8.0f, 8.0f);
    hanging.Torso(8.0f).Head(30.0f, 0.0f, 10.0f);
    PoseClipWriter w("DieCatch", false);
    w.Key(0.0f, BodyPoses::Run(0.0f))
        .Key(0.12f, yanked)
        .Key(0.3f, kicking(1.0f))
        .Key(0.48f, kicking(-1.0f))
        .Key(0.64f, kicking(1.0f))
        .Key(0.9f, hanging);
    set.Add(w, kCrash);
}

}  // namespace

void HeroCrashClips::AddTo(ClipSet& set) {
    AddDieFront(set);
    AddDieBack(set);
    AddDieBackScene(set);
    AddDieCatch(set);
}

}  // namespace Korvane::Dashvale
