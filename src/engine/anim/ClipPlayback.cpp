#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatedProperties.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// A frame long enough to pass a looped clip many times fires the events of this many passes
// only: a stalled frame must not turn into thousands of event calls.
constexpr int kMaxLoopsPerAdvance = 4;

}  // namespace

namespace {
// Room for the tracks and properties of the largest clip: a character's clips with more tracks
// started later (a power-up's run in the middle of a run) ask for no memory.
constexpr size_t kRoom = 48;
}  // namespace

ClipPlayback::ClipPlayback() {
    nodes_.reserve(kRoom);
    propertySlots_.reserve(kRoom);
}

void ClipPlayback::Start(AnimationClipPtr clip, GameObject& root, AnimatedProperties& properties, float speed,
                         bool loop) {
    clip_ = std::move(clip);
    nodes_.clear();
    propertySlots_.clear();
    if (clip_) {
        // An entry is added for each track, whether its node is found or not, so that nodes_ keeps
        // the same indices as tracks().
        for (auto& track : clip_->tracks())
            nodes_.emplace_back(track.path.empty() ? &root : root.FindChild(track.path));
        for (auto& property : clip_->properties()) propertySlots_.push_back(properties.Slot(property.name));
    }
    time_ = 0.0;
    speed_ = speed;
    loop_ = loop;
    playing_ = clip_ != nullptr;
    fresh_ = true;
}

void ClipPlayback::Clear() {
    clip_.reset();
    nodes_.clear();
    propertySlots_.clear();
    time_ = 0.0;
    playing_ = false;
}

// Negative times become 0. Marking the clock fresh lets the next Advance include events lying
// exactly at the new time. A stopped playback stays stopped.
void ClipPlayback::SetTime(double seconds) {
    time_ = std::max(0.0, seconds);
    fresh_ = true;
}

float ClipPlayback::normalizedTime() const {
    float len = length();
    return len > 0.0f ? static_cast<float>(time_ / len) : (playing_ ? 0.0f : 1.0f);
}

float ClipPlayback::LocalTime() const {
    double len = length();
    if (len <= 0.0) return 0.0f;
    // With a length of 2, time 2.5 samples at 2 for a once clip and at 0.5 for a looped one;
    // exactly 2 wraps to 0.
    if (!loop_) return static_cast<float>(std::min(time_, len));
    return static_cast<float>(std::fmod(time_, len));
}

void ClipPlayback::Advance(float dt, std::vector<const AnimationEvent*>* due) {
    if (!playing_ || !clip_) return;
    double len = clip_->length();
    double from = time_;
    time_ += static_cast<double>(dt) * speed_;
    bool inclusive = fresh_;
    fresh_ = false;
    if (loop_ && len > 0.0) {
        if (due) CollectLooped(from, time_, inclusive, *due);
        return;
    }
    // A looped clip of length 0 also gets here and stops, which keeps CollectLooped from dividing
    // by 0.
    if (time_ >= len) {
        time_ = len;
        playing_ = false;  // a once clip holds its last pose
    }
    if (due) CollectOnce(from, time_, inclusive, *due);
}

void ClipPlayback::CollectOnce(double from, double to, bool inclusive,
                               std::vector<const AnimationEvent*>& due) const {
    for (auto& e : clip_->events()) {
        double t = e.time;
        // Open at from and closed at to, so an event on a frame boundary fires in one frame and
        // not again in the next. The pointers lead into the clip, which must outlive them.
        if ((t > from || (inclusive && t == from)) && t <= to) due.push_back(&e);
    }
}

void ClipPlayback::CollectLooped(double from, double to, bool inclusive,
                                 std::vector<const AnimationEvent*>& due) const {
    double len = clip_->length();
    auto first = static_cast<long long>(std::floor(from / len));
    auto last = static_cast<long long>(std::floor(to / len));
    // Keeps the latest passes: from 0.5 to 10.5 at length 1 gives first 0 and last 10, and first
    // moves up to 7.
    first = std::max(first, last - kMaxLoopsPerAdvance + 1);
    for (long long k = first; k <= last; ++k) {
        double base = static_cast<double>(k) * len;
        bool firstPass = inclusive && base <= from;
        // Shifts the span into the time of pass k: 0.9 to 1.2 at length 1 becomes -0.1 to 0.2 for
        // pass 1, which is how an event at 0 fires on the wrap.
        CollectOnce(from - base, to - base, firstPass, due);
    }
}

void ClipPlayback::Apply(AnimatedProperties& properties, float weight) const {
    if (!clip_) return;
    float t = LocalTime();
    bool blend = weight < 1.0f;
    const auto& tracks = clip_->tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        GameObject* node = nodes_[i].get();
        if (!node) continue;
        const NodeTrack& track = tracks[i];
        Transform* tr = node->transform();
        if (!track.position.empty()) {
            glm::vec3 p = AnimationClip::Sample(track.position, track.interpolation, t);
            tr->SetLocalPosition(blend ? glm::mix(tr->localPosition(), p, weight) : p);
        }
        if (!track.rotation.empty()) {
            glm::quat q = AnimationClip::Sample(track.rotation, track.interpolation, t);
            tr->SetLocalRotation(blend ? glm::slerp(tr->localRotation(), q, weight) : q);
        }
        if (!track.scale.empty()) {
            glm::vec3 s = AnimationClip::Sample(track.scale, track.interpolation, t);
            tr->SetLocalScale(blend ? glm::mix(tr->localScale(), s, weight) : s);
        }
    }
    const auto& curves = clip_->properties();
    for (size_t i = 0; i < curves.size(); ++i) {
        if (curves[i].keys.empty()) continue;
        float v = AnimationClip::Sample(curves[i].keys, curves[i].interpolation, t);
        int slot = propertySlots_[i];
        properties.Set(slot, blend ? properties.Get(slot) + (v - properties.Get(slot)) * weight : v);
    }
    // A flag cannot blend, so it switches only from half weight on. This runs last because it may
    // rebind nodes_ and propertySlots_, which the loops above index.
    if (weight >= 0.5f) ApplyActive(t);
}

void ClipPlayback::ApplyActive(float t) const {
    // Showing or hiding a node runs its components' OnEnable / OnDisable, which may start
    // another clip on this very playback: the pass ends as soon as that happens.
    AnimationClipPtr keep = clip_;
    const auto& tracks = keep->tracks();
    for (size_t i = 0; i < tracks.size() && clip_ == keep; ++i) {
        if (tracks[i].active.empty()) continue;
        GameObject* node = nodes_[i].get();
        if (!node) continue;
        bool on = AnimationClip::Sample(tracks[i].active, t);
        if (node->activeSelf() != on) node->SetActive(on);
    }
}

// event.method is read again for each component, so the caller must keep the clip alive while
// handlers run, even if one of them starts another clip.
void ClipPlayback::SendEvent(GameObject& target, const AnimationEvent& event, const AnimationClip& clip) {
    bool received = false;
    // By index, and holding each receiver: a handler may add components to the object.
    for (size_t i = 0; i < target.components().size(); ++i) {
        std::shared_ptr<Component> receiver = target.components()[i];
        if (receiver->HasMethod(event.method)) {
            received = true;
            receiver->CallMethod(event.method);
        }
    }
    if (!received)
        Log::Error("Animation event '" + event.method + "' of clip '" + clip.name + "' has no receiver on '" +
                   target.name + "'");
}

}  // namespace engine
