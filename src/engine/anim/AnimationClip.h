#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How values between two keys of one track are found. Smooth eases in and out of every key
// (zero slope at the keys), which is what hand-made poses with few keys want.
enum class Interpolation : unsigned char { Linear, Smooth, Step };

template <class T>
struct Keyframe {
    float time;
    T value;
};

// The keyed channels of one node, found from the animated object by a child path
// ("Body/ArmL"; "" is the animated object itself).
struct NodeTrack {
    std::string path;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe<glm::vec3>> position;
    std::vector<Keyframe<glm::quat>> rotation;
    std::vector<Keyframe<glm::vec3>> scale;
    std::vector<Keyframe<bool>> active;  // always stepped
};

// A float curve that components read back by name from the player or animator (a fade, a glow).
struct PropertyTrack {
    std::string name;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe<float>> keys;
};

// A named operation of a component on the animated object, called when playback passes `time`.
struct AnimationEvent {
    float time;
    std::string method;
};

// Keyframed local poses of a node tree, float curves and timed events. A clip is an asset:
// built once, shared by every player that plays it, never changed while played.
class AnimationClip {
  public:
    explicit AnimationClip(std::string name, float length = 0.0f, bool loop = false);

    std::string name;
    bool loop;

    // The explicit length, or the time of the last key or event when none was given.
    float length() const;
    void SetLength(float seconds);
    // Gives back the room the key lists grew into while the clip was keyed (a long list keyed
    // one key at a time holds up to twice its keys): for a finished clip that is kept.
    void ShrinkToFit();

    // Keys are kept sorted by time; a key at the time of an existing one replaces it.
    // Negative times are refused with a log line.
    AnimationClip& AddPositionKey(std::string_view path, float time, const glm::vec3& value);
    AnimationClip& AddRotationKey(std::string_view path, float time, const glm::quat& value);
    AnimationClip& AddEulerKey(std::string_view path, float time, const glm::vec3& degrees);
    AnimationClip& AddScaleKey(std::string_view path, float time, const glm::vec3& value);
    AnimationClip& AddActiveKey(std::string_view path, float time, bool active);
    AnimationClip& AddPropertyKey(std::string_view property, float time, float value);
    AnimationClip& AddEvent(float time, std::string method);
    AnimationClip& SetInterpolation(std::string_view path, Interpolation interpolation);
    AnimationClip& SetPropertyInterpolation(std::string_view property, Interpolation interpolation);

    const std::vector<NodeTrack>& tracks() const { return tracks_; }
    const std::vector<PropertyTrack>& properties() const { return properties_; }
    // Sorted by time (events at the same time keep the order they were added in).
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Values of one track at clip time t (clamped to the first and last key).
    static glm::vec3 Sample(const std::vector<Keyframe<glm::vec3>>& keys, Interpolation mode, float t);
    static glm::quat Sample(const std::vector<Keyframe<glm::quat>>& keys, Interpolation mode, float t);
    static float Sample(const std::vector<Keyframe<float>>& keys, Interpolation mode, float t);
    static bool Sample(const std::vector<Keyframe<bool>>& keys, float t);

  private:
    NodeTrack* Track(std::string_view path);
    PropertyTrack* Property(std::string_view name);
    bool CheckTime(float time, std::string_view what) const;
    float KeyedLength() const;

    std::vector<NodeTrack> tracks_;
    std::vector<PropertyTrack> properties_;
    std::vector<AnimationEvent> events_;
    float length_ = 0.0f;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
