#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Exact float equality decides what counts as the same time, so keys at 1.0 and 1.001 both stay.
template <class T>
void InsertKey(std::vector<Keyframe<T>>& keys, float time, const T& value) {
    auto it = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const Keyframe<T>& k, float t) { return k.time < t; });
    if (it != keys.end() && it->time == time)
        it->value = value;
    else
        keys.insert(it, Keyframe<T>{time, value});
}

// Index i of the segment [keys[i], keys[i+1]] holding t and the blend factor inside it;
// i is -1 or the last index when t lies outside the keys.
template <class T>
size_t Segment(const std::vector<Keyframe<T>>& keys, float t, float& f, Interpolation mode) {
    // Works only for t strictly between the first and last key, which callers ensure by calling
    // Outside first; otherwise next - 1 or keys[next] would run off the vector. With keys at 0, 2
    // and 4 and t = 3, next is 2, i is 1 and f is 0.5.
    auto it = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float time, const Keyframe<T>& k) { return time < k.time; });
    size_t next = static_cast<size_t>(it - keys.begin());
    size_t i = next - 1;
    float span = keys[next].time - keys[i].time;
    f = span > 0.0f ? (t - keys[i].time) / span : 1.0f;
    // Smoothstep: f = 0.25 becomes 0.0625 * 2.5 = 0.15625, while 0, 0.5 and 1 stay as they are.
    if (mode == Interpolation::Smooth) f = f * f * (3.0f - 2.0f * f);
    if (mode == Interpolation::Step) f = 0.0f;
    return i;
}

// Clamps to the end keys and reports whether it did. The list must not be empty, as front and back
// are read unchecked.
template <class T>
bool Outside(const std::vector<Keyframe<T>>& keys, float t, T& out) {
    if (t <= keys.front().time) {
        out = keys.front().value;
        return true;
    }
    if (t >= keys.back().time) {
        out = keys.back().value;
        return true;
    }
    return false;
}

template <class T>
float LastTime(const std::vector<Keyframe<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop) : name(std::move(name)), loop(loop) {
    SetLength(length);
}

// A stored length of 0 means none was given, so SetLength(0) returns the clip to its keyed length,
// which is worked out again on each call.
float AnimationClip::length() const {
    return length_ > 0.0f ? length_ : KeyedLength();
}

void AnimationClip::SetLength(float seconds) {
    // The negated test also catches NaN, which fails the comparison. A refused length leaves the
    // former one in place.
    if (!(seconds >= 0.0f) || std::isinf(seconds)) {
        Log::Error("AnimationClip '" + name + "': length must be a finite number >= 0");
        return;
    }
    length_ = seconds;
}

float AnimationClip::KeyedLength() const {
    float end = events_.empty() ? 0.0f : events_.back().time;
    for (auto& t : tracks_)
        end = std::max(
            {end, LastTime(t.position), LastTime(t.rotation), LastTime(t.scale), LastTime(t.active)});
    for (auto& p : properties_) end = std::max(end, LastTime(p.keys));
    return end;
}

bool AnimationClip::CheckTime(float time, std::string_view what) const {
    if (time >= 0.0f && !std::isinf(time)) return true;
    Log::Error("AnimationClip '" + name + "': " + std::string(what) +
               " key at a negative or unbounded time refused");
    return false;
}

void AnimationClip::ShrinkToFit() {
    for (NodeTrack& t : tracks_) {
        t.position.shrink_to_fit();
        t.rotation.shrink_to_fit();
        t.scale.shrink_to_fit();
        t.active.shrink_to_fit();
    }
    tracks_.shrink_to_fit();
    for (PropertyTrack& p : properties_) p.keys.shrink_to_fit();
    properties_.shrink_to_fit();
    events_.shrink_to_fit();
}

// Returns the track for the path, adding an empty linear one on first use. The pointer holds only
// until the next track is added, since the vector may move its elements; callers use it at once.
NodeTrack* AnimationClip::Track(std::string_view path) {
    for (auto& t : tracks_)
        if (t.path == path) return &t;
    tracks_.push_back(NodeTrack{std::string(path), Interpolation::Linear, {}, {}, {}, {}});
    return &tracks_.back();
}

PropertyTrack* AnimationClip::Property(std::string_view property) {
    for (auto& p : properties_)
        if (p.name == property) return &p;
    properties_.push_back(PropertyTrack{std::string(property), Interpolation::Linear, {}});
    return &properties_.back();
}

AnimationClip& AnimationClip::AddPositionKey(std::string_view path, float time, const glm::vec3& value) {
    if (CheckTime(time, "position")) InsertKey(Track(path)->position, time, value);
    return *this;
}

AnimationClip& AnimationClip::AddRotationKey(std::string_view path, float time, const glm::quat& value) {
    // slerp expects unit quaternions, so the key is normalized on the way in.
    if (CheckTime(time, "rotation")) InsertKey(Track(path)->rotation, time, glm::normalize(value));
    return *this;
}

AnimationClip& AnimationClip::AddEulerKey(std::string_view path, float time, const glm::vec3& degrees) {
    // The same axis order as Transform::SetLocalEulerAngles: Z, then X, then Y.
    glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first, hence the Z rotation is written last.
    glm::quat q = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                  glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return AddRotationKey(path, time, q);
}

AnimationClip& AnimationClip::AddScaleKey(std::string_view path, float time, const glm::vec3& value) {
    if (CheckTime(time, "scale")) InsertKey(Track(path)->scale, time, value);
    return *this;
}

AnimationClip& AnimationClip::AddActiveKey(std::string_view path, float time, bool active) {
    if (CheckTime(time, "active")) InsertKey(Track(path)->active, time, active);
    return *this;
}

AnimationClip& AnimationClip::AddPropertyKey(std::string_view property, float time, float value) {
    if (property.empty()) {
        Log::Error("AnimationClip '" + name + "': a property key needs a property name");
        return *this;
    }
    if (CheckTime(time, "property")) InsertKey(Property(property)->keys, time, value);
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string method) {
    if (method.empty()) {
        Log::Error("AnimationClip '" + name + "': an event needs a method name");
        return *this;
    }
    if (!CheckTime(time, "event")) return *this;
    // upper_bound lands behind events of equal time, so unlike keys they do not replace each
    // other.
    auto it = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(it, AnimationEvent{time, std::move(method)});
    return *this;
}

AnimationClip& AnimationClip::SetInterpolation(std::string_view path, Interpolation interpolation) {
    Track(path)->interpolation = interpolation;
    return *this;
}

AnimationClip& AnimationClip::SetPropertyInterpolation(std::string_view property,
                                                       Interpolation interpolation) {
    if (!property.empty()) Property(property)->interpolation = interpolation;
    return *this;
}

glm::vec3 AnimationClip::Sample(const std::vector<Keyframe<glm::vec3>>& keys, Interpolation mode, float t) {
    glm::vec3 out;
    if (Outside(keys, t, out)) return out;
    float f;
    size_t i = Segment(keys, t, f, mode);
    return glm::mix(keys[i].value, keys[i + 1].value, f);
}

glm::quat AnimationClip::Sample(const std::vector<Keyframe<glm::quat>>& keys, Interpolation mode, float t) {
    glm::quat out;
    if (Outside(keys, t, out)) return out;
    float f;
    size_t i = Segment(keys, t, f, mode);
    return glm::slerp(keys[i].value, keys[i + 1].value, f);  // takes the short way round
}

float AnimationClip::Sample(const std::vector<Keyframe<float>>& keys, Interpolation mode, float t) {
    float out;
    if (Outside(keys, t, out)) return out;
    float f;
    size_t i = Segment(keys, t, f, mode);
    return keys[i].value + (keys[i + 1].value - keys[i].value) * f;
}

bool AnimationClip::Sample(const std::vector<Keyframe<bool>>& keys, float t) {
    bool out;
    if (Outside(keys, t, out)) return out;
    float f;
    // The earlier key's value holds until the next key's time: with false at 0 and true at 1, t =
    // 0.9 still gives false.
    return keys[Segment(keys, t, f, Interpolation::Step)].value;
}

}  // namespace engine
