#pragma once
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimatedProperties;
class GameObject;

// One clip being played on one object tree: its clock, its wrap rule and the nodes its tracks
// were bound to. Shared by AnimationPlayer and Animator. Copies come out stopped and unbound,
// so a copied object never drives the original's nodes.
class ClipPlayback {
  public:
    ClipPlayback();
    ClipPlayback(const ClipPlayback&) : ClipPlayback() {}
    ClipPlayback& operator=(const ClipPlayback&) = delete;
    ClipPlayback(ClipPlayback&&) noexcept = default;
    ClipPlayback& operator=(ClipPlayback&&) noexcept = default;

    // Binds the clip's tracks to the nodes under root (paths are resolved now, so nodes added
    // later are picked up by the next Start) and starts from time 0.
    void Start(AnimationClipPtr clip, GameObject& root, AnimatedProperties& properties, float speed,
               bool loop);
    void Stop() { playing_ = false; }
    void Clear();

    // Moves the clock by dt × speed and appends, in time order, the events passed on the way
    // (none when due is null). The first advance after Start includes the events at time 0.
    void Advance(float dt, std::vector<const AnimationEvent*>* due);
    // Writes the pose at the current time; below weight 1 it blends from the current values.
    void Apply(AnimatedProperties& properties, float weight) const;

    // Calls the event's method on every component of target that registered it; logs an error
    // when none did.
    static void SendEvent(GameObject& target, const AnimationEvent& event, const AnimationClip& clip);

    const AnimationClip* clip() const { return clip_.get(); }
    bool playing() const { return playing_; }
    bool loop() const { return loop_; }
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Seconds since the start (keeps growing across loops), and the same in clip lengths.
    double time() const { return time_; }
    void SetTime(double seconds);
    float normalizedTime() const;
    float length() const { return clip_ ? clip_->length() : 0.0f; }

  private:
    float LocalTime() const;
    void ApplyActive(float t) const;
    void CollectOnce(double from, double to, bool inclusive, std::vector<const AnimationEvent*>& due) const;
    void CollectLooped(double from, double to, bool inclusive, std::vector<const AnimationEvent*>& due) const;

    AnimationClipPtr clip_;
    std::vector<Ref<GameObject>> nodes_;  // parallel to clip_->tracks()
    std::vector<int> propertySlots_;      // parallel to clip_->properties()
    double time_ = 0.0;
    float speed_ = 1.0f;
    bool loop_ = false;
    bool playing_ = false;
    bool fresh_ = false;
};

}  // namespace engine
