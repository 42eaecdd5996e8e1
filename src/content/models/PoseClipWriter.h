#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/models/Pose.h"
#include "engine/anim/AnimationClip.h"

namespace Korvane::Dashvale {

// Turns a few hand-set poses into a clip. Poses are keyed in the seconds a player sees; the
// clip is written at the speed the game will play it, so it lasts those seconds on screen.
// Between poses every channel follows a spline that eases in and out of held poses and never
// overshoots them; it is written as dense linear keys, so turns of 180° or more (a flip, a
// spin) go the long way as posed. A looped clip wraps its spline round, so its seam is smooth
// and its last frame is its first.
class PoseClipWriter {
  public:
    PoseClipWriter(std::string name, bool loop);
    // A loop keyed `keys` times per period from a pose of the cycle's phase (0..1).
    static PoseClipWriter Cycle(std::string name, float period, int keys,
                                const std::function<Pose(float phase)>& at);

    // Keys must come in increasing time; a loop starts with a key at 0.
    PoseClipWriter& Key(float seconds, const Pose& pose);
    // Repeats the last pose at a later time: the pose is held in between.
    PoseClipWriter& Hold(float seconds);
    // Keeps the board (BoneSkis) or the bike (BoneRide) on the body in every written frame,
    // not only at the keys.
    PoseClipWriter& Carry(Bone carrier);
    // Keeps the soles on the deck of a board that stays under the body (hovering, tilting).
    PoseClipWriter& StandOnBoard();
    const Pose& last() const { return keys_.back().pose; }
    const std::string& name() const { return name_; }

    // `seconds` is the length on screen (a loop's period); `playSpeed` the factor the game
    // plays it with. Every written frame keeps the body, dressed as `reach` says, above the
    // ground: between two poses a swinging limb would otherwise dip through it.
    std::shared_ptr<engine::AnimationClip> Build(float seconds, float playSpeed,
                                                 const BodyReach& reach = {}) const;

  private:
    struct Entry {
        float time;
        Pose pose;
    };
    // The keys with the neighbours a spline needs: a loop's keys (those inside its period)
    // wrapped round one period on each side, a once clip's as they are.
    std::vector<Entry> Spanned(float length) const;

    Pose Finish(Pose pose, const BodyReach& reach) const;

    std::string name_;
    bool loop_;
    bool carryBoard_ = false;
    bool carryBike_ = false;
    bool standOnBoard_ = false;
    std::vector<Entry> keys_;
};

}  // namespace Korvane::Dashvale
