/*
 * Keeps a library of named clips and plays one, with a second playback slot for the clip a
 * cross-fade leaves. The Play overloads and CrossFade go through Begin, which sets up the slots;
 * Update then advances them, writes the pose and last sends the events that came due. Begin and
 * Stop raise a generation counter, and Update compares it to drop events collected for a clip that
 * has since been replaced or stopped.
 */
#include "engine/anim/AnimationPlayer.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AnimationPlayer::AnimationPlayer(const AnimationPlayer& other) : Component(other), clips_(other.clips_) {}

void AnimationPlayer::AddClip(AnimationClipPtr clip) {
    if (!clip) {
        Log::Error("AnimationPlayer on '" + name + "': AddClip with no clip");
        return;
    }
    // Copied before the move below, since the clip pointer is given away in the same call.
    std::string clipName = clip->name;
    AddClip(std::move(clip), std::move(clipName));
}

void AnimationPlayer::AddClip(AnimationClipPtr clip, std::string clipName) {
    if (!clip || clipName.empty()) {
        Log::Error("AnimationPlayer on '" + name + "': AddClip needs a clip and a name");
        return;
    }
    for (auto& e : clips_)
        if (e.name == clipName) {
            e.clip = std::move(clip);
            return;
        }
    clips_.push_back(Entry{std::move(clipName), std::move(clip)});
}

bool AnimationPlayer::RemoveClip(std::string_view clipName) {
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](const Entry& e) { return e.name == clipName; });
    if (it == clips_.end()) return false;
    // Stop leaves currentName_ alone, so clipName still returns the removed name.
    if (currentName_ == clipName) Stop();
    clips_.erase(it);
    return true;
}

const AnimationPlayer::Entry* AnimationPlayer::Find(std::string_view clipName) const {
    for (auto& e : clips_)
        if (e.name == clipName) return &e;
    return nullptr;
}

const AnimationClip* AnimationPlayer::GetClip(std::string_view clipName) const {
    const Entry* e = Find(clipName);
    return e ? e->clip.get() : nullptr;
}

float AnimationPlayer::CheckedSpeed(float speed, std::string_view clip) {
    // NaN fails these comparisons and infinity the second one, so both end up as 0.
    if (speed >= 0.0f && speed <= std::numeric_limits<float>::max()) return speed;
    Log::Error("AnimationPlayer: speed of clip '" + std::string(clip) +
               "' must be a finite number >= 0; 0 used");
    return 0.0f;
}

bool AnimationPlayer::Play(std::string_view clipName) {
    const Entry* e = Find(clipName);
    return Begin(clipName, 1.0f, e && e->clip->loop, 0.0f);
}

bool AnimationPlayer::Play(std::string_view clipName, float speed, bool loop) {
    return Begin(clipName, speed, loop, 0.0f);
}

bool AnimationPlayer::Play(const AnimationClipPtr& clip, float speed, bool loop) {
    if (!clip) {
        Log::Error("AnimationPlayer on '" + name + "': Play with no clip");
        return false;
    }
    // Compares pointers, so a different clip of the same name takes over the library entry. A clip
    // with an empty name is refused by AddClip, and Begin then finds no entry and returns false.
    const Entry* e = Find(clip->name);
    if (!e || e->clip != clip) AddClip(clip);
    return Begin(clip->name, speed, loop, 0.0f);
}

bool AnimationPlayer::CrossFade(std::string_view clipName, float fadeLength, float speed, bool loop) {
    return Begin(clipName, speed, loop, std::max(0.0f, fadeLength));
}

bool AnimationPlayer::Begin(std::string_view clipName, float speed, bool loop, float fadeLength) {
    const Entry* e = Find(clipName);
    if (!e) {
        Log::Error("AnimationPlayer on '" + (gameObject() ? gameObject()->name : name) +
                   "': no clip named '" + std::string(clipName) + "'");
        return false;
    }
    speed = CheckedSpeed(speed, clipName);
    // A fade needs a clip to leave; without one the new clip starts at full weight. A fade begun
    // during another leaves from the clip that was current and drops the older one.
    if (fadeLength > 0.0f && current_.clip()) {
        std::swap(fading_, current_);
        fadeLength_ = fadeLength;
        fadeElapsed_ = 0.0f;
    } else {
        fading_.Clear();
        fadeLength_ = 0.0f;
    }
    current_.Start(e->clip, *gameObject(), properties_, speed, loop);
    currentName_.assign(e->name);
    ++generation_;
    return true;
}

void AnimationPlayer::Stop() {
    current_.Stop();
    fading_.Clear();
    fadeLength_ = 0.0f;
    ++generation_;
}

void AnimationPlayer::SetSpeed(float speed) {
    current_.SetSpeed(CheckedSpeed(speed, currentName_));
}

float AnimationPlayer::GetLength(std::string_view clipName, float speed) const {
    const Entry* e = Find(clipName);
    if (!e) {
        Log::Error("AnimationPlayer: no clip named '" + std::string(clipName) + "' to measure");
        return 0.0f;
    }
    speed = CheckedSpeed(speed, clipName);
    // A refused speed has become 0 by now and gives infinity as well. A clip of 3 seconds at speed
    // 2 lasts 1.5.
    if (speed == 0.0f) return std::numeric_limits<float>::infinity();
    return e->clip->length() / speed;
}

void AnimationPlayer::Update() {
    // A running fade keeps the update going even when the new clip has already ended, so the blend
    // is completed.
    bool fading = fadeLength_ > 0.0f;
    if (!current_.playing() && !fading) return;
    float dt = Time::deltaTime;
    unsigned generation = generation_;
    current_.Advance(dt, &due_);
    if (fading) {
        // Only the clip faded into sends events; the one left behind is on its way out.
        fadeElapsed_ += dt;
        fading_.Advance(dt, nullptr);
    }
    if (fading && fadeElapsed_ < fadeLength_) {
        // The old pose is written at full weight first and the new one blended over it; 0.2
        // seconds into a 0.5 second fade the new clip weighs 0.4.
        fading_.Apply(properties_, 1.0f);
        current_.Apply(properties_, fadeElapsed_ / fadeLength_);
    } else {
        fadeLength_ = 0.0f;
        fading_.Clear();
        current_.Apply(properties_, 1.0f);
    }
    if (generation == generation_) FireEvents(generation);
    // The pointers lead to events owned by the clip, so they are not kept past this frame.
    due_.clear();
}

void AnimationPlayer::FireEvents(unsigned generation) {
    const AnimationClip* clip = current_.clip();
    for (const AnimationEvent* e : due_) {
        // A handler that plays, stops or hides ends the batch: the rest belonged to the old clip.
        if (generation != generation_ || !isActiveAndEnabled()) break;
        ClipPlayback::SendEvent(*gameObject(), *e, *clip);
    }
}

}  // namespace engine
