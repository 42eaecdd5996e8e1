/*
 * Poses the chaser's six clips and hands each to a ClipSet, which finds its playing speed through
 * the clip's name. The two cycled clips pass a function that turns a phase into a pose; the
 * one-shot clips key a few fixed poses at times in seconds, the last key falling on the length
 * given to Add. Torch goes on after the torso is posed, because it reads the torso's pitch. Build
 * starts the set, adds the clips in a fixed order and moves the result out.
 */
#include "content/models/ChaserClipLibrary.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "content/models/BodyPoses.h"
#include "content/models/PoseSolver.h"

namespace Korvane::Dashvale {
namespace {

// Whole cycles bring the wave back to 0 at phase 1, so a loop built on it closes. Sin(0.125f,
// 2.0f) is at its peak of 1.
float Sin(float phase, float cycles = 1.0f) {
    return std::sin(glm::two_pi<float>() * cycles * phase);
}

Gait Heavy() {
    Gait g;
    g.stride = 30.0f;
    g.kneeLift = 72.0f;
    g.armSwing = 42.0f;
    g.elbow = 80.0f;
    g.lean = 15.0f;
    g.twist = 12.0f;
    g.flight = 0.03f;
    return g;
}

// The torch hand points ahead and bobs instead of swinging.
Pose Torch(Pose p, float bob) {
    // Taking off the torso's pitch offsets the lean: a pitch of 15 with a bob of 1 gives 55 - 15 +
    // 8 = 48. A torso change made after this call is not made up for.
    p.Arm(Side::Right, 55.0f - p.Rotation(Bone::Torso).x + 8.0f * bob, 12.0f, 45.0f);
    p.Hand(Side::Right, -15.0f);
    return p;
}

Pose Run(float phase) {
    // The cosine puts the bob at its top at phase 0 and at its bottom at 0.5.
    return Torch(BodyPoses::Run(phase, Heavy()), std::cos(glm::two_pi<float>() * phase));
}

void AddJumpAndFall(ClipSet& set) {
    Pose crouch = Run(0.35f);
    crouch.Rotation(Bone::Torso).x = 22.0f;
    Pose up;
    up.Leg(Side::Left, 55.0f, 6.0f, 80.0f).Leg(Side::Right, 35.0f, 6.0f, 90.0f);
    up.Arm(Side::Left, 120.0f, 35.0f, 30.0f);
    up.Torso(10.0f).Head(-10.0f);
    up = Torch(up, 0.0f);
    Pose ready;
    ready.Leg(Side::Left, 25.0f, 6.0f, 35.0f).Leg(Side::Right, 15.0f, 6.0f, 30.0f);
    ready.Arm(Side::Left, 40.0f, 35.0f, 35.0f);
    ready.Torso(12.0f).Head(-12.0f);
    ready = Torch(ready, 0.0f);
    PoseClipWriter jump("Jump", false);
    // The doubled last pose holds from 0.55 s to the end, and Fall opens on that same pose.
    jump.Key(0.0f, crouch).Key(0.25f, up).Key(0.55f, ready).Key(0.7f, ready);
    set.Add(jump, 0.7f);

    Pose flail = ready;
    flail.Arm(Side::Left, 140.0f, 45.0f, 30.0f);
    flail.Leg(Side::Left, 10.0f, 8.0f, 40.0f);
    PoseClipWriter fall("Fall", false);
    fall.Key(0.0f, ready).Key(0.25f, flail).Key(0.5f, ready);
    set.Add(fall, 0.5f);
}

// The runner crashed in front of it: skids, staggers back, scratches its head.
void AddStunned(ClipSet& set) {
    Pose skid = Run(0.0f);
    // Keeps only the height of the run's hip offset; the other two parts go to 0.
    skid.Hips({0.0f, skid.Offset(Bone::Hips).y, 0.0f}, -15.0f);
    skid.Torso(-10.0f).Head(-15.0f);
    skid.Arm(Side::Left, 60.0f, 50.0f, 20.0f);
    skid = PoseSolver::Planted(skid);
    Pose wobble = BodyPoses::Stand();
    wobble.Torso(-4.0f, 0.0f, 8.0f).Head(8.0f, 0.0f, -14.0f);
    wobble.Arm(Side::Left, 150.0f, 10.0f, 130.0f);  // hand on the back of the head
    wobble = PoseSolver::Planted(Torch(wobble, -1.0f));
    Pose dazed = wobble;
    dazed.Torso(2.0f, 0.0f, -6.0f).Head(12.0f, 15.0f, 12.0f);
    dazed = PoseSolver::Planted(dazed);
    // The name has to be a catalog stem, here aniStan without its prefix, or ClipSet logs an error
    // and leaves the clip out.
    PoseClipWriter w("Stan", false);
    w.Key(0.0f, Run(0.0f)).Key(0.2f, skid).Key(0.5f, wobble).Key(0.8f, dazed).Key(1.0f, dazed);
    set.Add(w, 1.0f);
}

// The catch: a lunge with both hands, a grab, then holding the runner up.
void AddAttack(ClipSet& set) {
    Pose lunge;
    lunge.Leg(Side::Left, 45.0f, 6.0f, 40.0f, 5.0f).Leg(Side::Right, -25.0f, 6.0f, 30.0f, -10.0f);
    lunge.Torso(35.0f).Head(-30.0f);
    lunge.Arm(Side::Left, 95.0f, 12.0f, 10.0f).Arm(Side::Right, 95.0f, 12.0f, 10.0f);
    lunge = PoseSolver::Planted(lunge);
    Pose grab = lunge;
    grab.Arm(Side::Left, 80.0f, 8.0f, 60.0f).Arm(Side::Right, 80.0f, 8.0f, 60.0f);
    grab = PoseSolver::Planted(grab);
    Pose hold = BodyPoses::Stand();
    hold.Torso(-6.0f).Head(-8.0f, 0.0f, 6.0f);
    hold.Arm(Side::Left, 100.0f, 6.0f, 50.0f).Arm(Side::Right, 30.0f, 20.0f, 100.0f);
    hold.Leg(Side::Left, 12.0f, 6.0f, 10.0f).Leg(Side::Right, -8.0f, 6.0f, 6.0f);
    hold = PoseSolver::Planted(hold);
    PoseClipWriter w("Attack", false);
    w.Key(0.0f, Run(0.0f)).Key(0.25f, lunge).Key(0.45f, grab).Key(0.75f, hold).Key(1.0f, hold);
    set.Add(w, 1.0f);
}

Pose Patrol(float phase) {
    // Thumbs in the belt, rocking on the heels, looking up and down the line.
    Pose p = BodyPoses::Stand();
    p.Arm(Side::Left, -8.0f, 28.0f, 100.0f, -75.0f).Arm(Side::Right, -8.0f, 28.0f, 100.0f, -75.0f);
    p.Head(-3.0f + 4.0f * Sin(phase, 2.0f), 35.0f * Sin(phase));
    p.Torso(-3.0f + 3.0f * Sin(phase, 2.0f), 8.0f * Sin(phase));
    const float rock = Sin(phase, 2.0f);
    // Clipping the negative half lifts the ankle angle only on every other swing: 6 at phase
    // 0.125, 0 at 0.375.
    p.Leg(Side::Left, 0.0f, 5.0f, 3.0f, 6.0f * std::max(0.0f, rock))
        .Leg(Side::Right, 0.0f, 5.0f, 3.0f, 6.0f * std::max(0.0f, rock));
    return PoseSolver::Planted(p);
}

}  // namespace

ClipLibrary ChaserClipLibrary::Build(float moreSpeedAni, float maxSpeedAni, const BodyReach& reach) {
    // With numSpeedAni at 1 the run plays at 1 + moreSpeedAni under the cap, by default min(1 + 0,
    // 1.75) = 1, and the other clips at 1.
    ClipSet set(ClipCatalog::Chaser(), ClipSpeeds{1.0f, moreSpeedAni, maxSpeedAni}, reach);
    set.Add(PoseClipWriter::Cycle("Run", 0.55f, 8, Run), 0.55f);
    AddJumpAndFall(set);
    AddStunned(set);
    AddAttack(set);
    set.Add(PoseClipWriter::Cycle("IdleStart", 2.0f, 8, Patrol), 2.0f);
    return set.Take();
}

}  // namespace Korvane::Dashvale
