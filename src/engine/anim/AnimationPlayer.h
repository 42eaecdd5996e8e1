#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"

namespace engine {

// Plays named clips on the object it sits on, one at a time: from the start, at a speed
// factor, looped or once. Time follows the game clock (Update, Time::deltaTime), so a time
// scale of 0 freezes the pose and the clip's events. A once clip holds its last pose and
// stops playing when its length divided by the speed has passed.
//
// Events are sent to every component of this object that registered the event's method;
// they run after the frame's pose has been written.
class AnimationPlayer : public Component {
  public:
    AnimationPlayer() = default;
    // Copies share the library; they start stopped (a copied object plays its own clips).
    AnimationPlayer(const AnimationPlayer& other);

    // Adds a clip under its own name, or under `name`; a clip of the same name is replaced.
    void AddClip(AnimationClipPtr clip);
    void AddClip(AnimationClipPtr clip, std::string name);
    bool RemoveClip(std::string_view name);
    const AnimationClip* GetClip(std::string_view name) const;
    size_t clipCount() const { return clips_.size(); }

    // Plays from the start. Speed 1 and the clip's own loop flag unless given. An unknown name
    // logs an error and changes nothing; so does a missing clip.
    bool Play(std::string_view name);
    bool Play(std::string_view name, float speed, bool loop);
    // Plays a clip asset, adding it to the library under its name the first time.
    bool Play(const AnimationClipPtr& clip, float speed, bool loop);
    // Starts `name` from its start and blends into it from the current pose over fadeLength
    // seconds (game clock).
    bool CrossFade(std::string_view name, float fadeLength, float speed, bool loop);
    // Stops where it is; the pose stays.
    void Stop();

    bool isPlaying() const { return current_.playing(); }
    bool IsPlaying(std::string_view name) const { return current_.playing() && currentName_ == name; }
    // The clip played last ("" before the first Play), playing or not.
    const std::string& clipName() const { return currentName_; }
    float time() const { return static_cast<float>(current_.time()); }
    float normalizedTime() const { return current_.normalizedTime(); }
    float speed() const { return current_.speed(); }
    void SetSpeed(float speed);
    // Seconds the named clip lasts at that speed factor (length / speed): infinity at speed 0,
    // 0 with a log line when no clip has the name.
    float GetLength(std::string_view name, float speed = 1.0f) const;
    // The latest value of a float curve of the played clips.
    float GetProperty(std::string_view name, float fallback = 0.0f) const {
        return properties_.Find(name, fallback);
    }

    void Update() override;

  private:
    struct Entry {
        std::string name;
        AnimationClipPtr clip;
    };
    const Entry* Find(std::string_view name) const;
    bool Begin(std::string_view name, float speed, bool loop, float fadeLength);
    static float CheckedSpeed(float speed, std::string_view clip);
    void FireEvents(unsigned generation);

    std::vector<Entry> clips_;
    ClipPlayback current_;
    ClipPlayback fading_;  // the clip a cross-fade leaves
    AnimatedProperties properties_;
    std::vector<const AnimationEvent*> due_;
    std::string currentName_;
    float fadeLength_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    unsigned generation_ = 0;  // bumped by every Play / Stop, so an event handler's change is seen
};

}  // namespace engine
