/*
 * Steps a state machine over the states of a shared controller and drives up to two clip playbacks
 * from it, the current state's and the one fading out. Every state change goes through EnterState,
 * which rebinds the playback, restarts the state's clock and raises generation_. A frame runs in a
 * fixed order: transition, clocks, pose, events. The generation is compared after the steps that
 * can run other components' code, so a state change made there ends the frame's events. Conditions
 * read values_, which is indexed like the controller's parameter list.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Words for the type mismatch message in Parameter. The return after the switch serves a value
// outside the enum.
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// If and IfNot land in the default branch, so Holds must deal with them before calling this. Ints
// arrive converted to float, so above 16777216 neighbouring values can compare equal.
bool Compare(AnimatorConditionMode mode, float value, float threshold) {
    switch (mode) {
        case AnimatorConditionMode::Greater:
            return value > threshold;
        case AnimatorConditionMode::Less:
            return value < threshold;
        case AnimatorConditionMode::Equals:
            return value == threshold;
        case AnimatorConditionMode::NotEqual:
            return value != threshold;
        default:
            return false;
    }
}

}  // namespace

// The playbacks, the curve values and the state's clock start fresh instead of being copied. The
// bind check in Update later calls EnterState for the copied state.
Animator::Animator(const Animator& other)
    : Component(other),
      updateMode(other.updateMode),
      keepStateOnDisable(other.keepStateOnDisable),
      speed_(other.speed_) {
    // The copy binds to its own nodes when it first runs; until then it only knows the asset.
    controller_ = other.controller_;
    if (controller_) ResetValues();
    state_ = controller_ ? controller_->defaultState() : -1;
}

// Everything tied to the old controller is dropped first, because state and parameter indices mean
// nothing in another one. A null controller therefore leaves an animator that Update skips.
void Animator::SetController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    values_.clear();
    state_ = -1;
    current_.Clear();
    fading_.Clear();
    fadeLength_ = 0.0f;
    ++generation_;
    if (!controller_) return;
    // A curve name used by two states' clips is counted twice, so the sum is an upper bound on the
    // different names.
    size_t curves = 0;
    for (const AnimatorState& state : controller_->states())
        if (state.clip) curves += state.clip->properties().size();
    properties_.Reserve(curves);
    ResetValues();
    if (controller_->defaultState() >= 0) EnterState(controller_->defaultState(), 0.0f, 0.0f);
}

// Rebuilds values_ in the order of parameters(), so an index from FindParameter fits both lists.
// Needs a controller.
void Animator::ResetValues() {
    values_.clear();
    for (auto& p : controller_->parameters())
        values_.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
}

void Animator::SetSpeed(float speed) {
    // Written as a negated comparison so that NaN is refused too. A refused value leaves the
    // former speed in place.
    if (!(speed >= 0.0f) || std::isinf(speed)) {
        Log::Error("Animator on '" + gameObject()->name + "': speed must be a finite number >= 0");
        return;
    }
    speed_ = speed;
}

// --- parameters ---------------------------------------------------------------------------------

int Animator::Parameter(std::string_view parameter, AnimatorParameterType type, const char* operation) const {
    // Shared lookup of the setters and getters. An index of 0 or more is valid in values_ and has
    // the requested type; each failure is logged under the caller's name and gives -1.
    if (!controller_) {
        Log::Error(std::string("Animator.") + operation + "('" + std::string(parameter) + "') on '" +
                   gameObject()->name + "': no controller");
        return -1;
    }
    int index = controller_->FindParameter(parameter);
    if (index < 0) {
        Log::Error(std::string("Animator.") + operation + ": parameter '" + std::string(parameter) +
                   "' does not exist in '" + controller_->name + "'");
        return -1;
    }
    AnimatorParameterType actual = controller_->parameters()[static_cast<size_t>(index)].type;
    if (actual != type) {
        Log::Error(std::string("Animator.") + operation + ": parameter '" + std::string(parameter) +
                   "' is a " + TypeName(actual) + ", not a " + TypeName(type));
        return -1;
    }
    return index;
}

// Stores a flag, not a count: setting a trigger twice before a transition uses it has the effect
// of one. Nothing moves until TakeTransition runs in the next Update.
void Animator::SetTrigger(std::string_view parameter) {
    int i = Parameter(parameter, AnimatorParameterType::Trigger, "SetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)].b = true;
}

void Animator::ResetTrigger(std::string_view parameter) {
    int i = Parameter(parameter, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)].b = false;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    int i = Parameter(parameter, AnimatorParameterType::Bool, "SetBool");
    if (i >= 0) values_[static_cast<size_t>(i)].b = value;
}

bool Animator::GetBool(std::string_view parameter) const {
    int i = Parameter(parameter, AnimatorParameterType::Bool, "GetBool");
    // The index is tested first, so a failed lookup gives false without touching values_. The
    // other getters give 0 in that case.
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    int i = Parameter(parameter, AnimatorParameterType::Int, "SetInteger");
    if (i >= 0) values_[static_cast<size_t>(i)].i = value;
}

int Animator::GetInteger(std::string_view parameter) const {
    int i = Parameter(parameter, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    int i = Parameter(parameter, AnimatorParameterType::Float, "SetFloat");
    if (i >= 0) values_[static_cast<size_t>(i)].f = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    int i = Parameter(parameter, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}

// --- states ---------------------------------------------------------------------------------

void Animator::Play(std::string_view stateName, float normalizedTime) {
    int index = controller_ ? controller_->FindState(stateName) : -1;
    if (index < 0) {
        Log::Error("Animator.Play on '" + gameObject()->name + "': no state '" + std::string(stateName) +
                   "'");
        return;
    }
    // Negative and NaN start times both become 0. A value above 1 is passed on as it is.
    EnterState(index, 0.0f, std::max(0.0f, normalizedTime));
}

void Animator::CrossFade(std::string_view stateName, float seconds) {
    int index = controller_ ? controller_->FindState(stateName) : -1;
    if (index < 0) {
        Log::Error("Animator.CrossFade on '" + gameObject()->name + "': no state '" + std::string(stateName) +
                   "'");
        return;
    }
    // With 0 or fewer seconds EnterState makes a plain cut.
    EnterState(index, std::max(0.0f, seconds), 0.0f);
}

// The single way into a state. Entering the state already current is allowed and restarts it.
void Animator::EnterState(int index, float fadeSeconds, float normalizedStart) {
    DV_ASSERT(controller_ && index >= 0 && static_cast<size_t>(index) < controller_->states().size());
    const AnimatorState& state = controller_->states()[static_cast<size_t>(index)];
    // An empty state has no clip to blend from, so leaving one is a cut whatever the fade length.
    if (fadeSeconds > 0.0f && current_.clip()) {
        // The playback being left moves over with its bound nodes and its time. A clip still
        // fading from an earlier transition ends up in current_ and is replaced just below, so at
        // most two clips blend.
        std::swap(fading_, current_);
        fadeLength_ = fadeSeconds;
        fadeElapsed_ = 0.0f;
    } else {
        fading_.Clear();
        fadeLength_ = 0.0f;
    }
    state_ = index;
    if (state.clip)
        current_.Start(state.clip, *gameObject(), properties_, state.speed, state.loop);
    else
        current_.Clear();
    // StateLength reads state_, so the index has to be set before this. Starting at 0.25 in a 2
    // second clip puts the clock at 0.5 seconds.
    float length = StateLength();
    stateTime_ = static_cast<double>(normalizedStart) * length;
    if (normalizedStart > 0.0f) current_.SetTime(stateTime_);
    // Without this the next exit time test would compare against the progress of the state just
    // left.
    previousNormalized_ = normalizedStart;
    settled_ = false;
    ++generation_;
}

// An empty state counts as 1 second so that its normalized time, and with it exit times, can
// advance.
float Animator::StateLength() const {
    if (state_ < 0) return 0.0f;
    const AnimatorState& state = controller_->states()[static_cast<size_t>(state_)];
    if (!state.clip) return 1.0f;
    return state.clip->length();
}

// The name is a view into the controller's state, so it must not outlive that controller. The
// length is 0 for an empty state, unlike in StateLength, and the speed leaves out the animator's
// own factor.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    AnimatorStateInfo info;
    if (!controller_ || state_ < 0) return info;
    const AnimatorState& state = controller_->states()[static_cast<size_t>(state_)];
    info.name = state.name;
    info.normalizedTime = normalizedTime();
    info.length = state.clip ? state.clip->length() : 0.0f;
    info.speed = state.speed;
    info.loop = state.loop;
    return info;
}

bool Animator::IsName(std::string_view stateName) const {
    return GetCurrentAnimatorStateInfo().IsName(stateName);
}

std::string_view Animator::currentStateName() const {
    return GetCurrentAnimatorStateInfo().name;
}

float Animator::normalizedTime() const {
    float length = StateLength();
    if (length <= 0.0f) return 1.0f;  // a clip of no length is over as soon as it starts
    return static_cast<float>(stateTime_ / length);
}

// --- transitions -------------------------------------------------------------------------------

bool Animator::Holds(const Link& link) const {
    // All conditions must hold. With none the result is true, and the exit time alone decides.
    for (size_t i = 0; i < link.transition.conditions.size(); ++i) {
        const AnimatorCondition& c = link.transition.conditions[i];
        const Value& v = values_[static_cast<size_t>(link.parameters[i])];
        // Each value has separate float and int fields, so the parameter's type tells which one
        // was set.
        AnimatorParameterType type = controller_->parameters()[static_cast<size_t>(link.parameters[i])].type;
        bool ok;
        if (c.mode == AnimatorConditionMode::If)
            ok = v.b;
        else if (c.mode == AnimatorConditionMode::IfNot)
            ok = !v.b;
        else
            ok = Compare(c.mode, type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f,
                         c.threshold);
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitReached(const Link& link) const {
    if (!link.transition.hasExitTime) return true;
    float exit = link.transition.exitTime;
    float now = normalizedTime();
    const AnimatorState& state = controller_->states()[static_cast<size_t>(state_)];
    // Here the exit time is measured on the uncut normalized time: 1.5 in a looping state opens
    // halfway through the second pass and stays open.
    if (!state.loop || exit >= 1.0f) return now >= exit;
    // In a looping state an exit time below 1 opens the way from that point to the end of every
    // pass; a frame that jumped over the point still counts as having reached it.
    bool crossed = std::floor(now - exit) > std::floor(previousNormalized_ - exit);
    // With exit 0.8, a frame from 0.75 to 1.1 gives floors of -1 and 0, so it counts as crossed
    // although 0.1 of the new pass is below 0.8.
    return crossed || now - std::floor(now) >= exit;
}

bool Animator::TakeTransition() {
    // The first pass looks at any-state links, the second at links leaving the current state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Link& link : controller_->transitions()) {
            bool anyState = link.from < 0;
            if (pass == 0 ? !anyState : (anyState || link.from != state_)) continue;
            if (anyState && link.to == state_ && !link.transition.canTransitionToSelf) continue;
            if (!Holds(link) || !ExitReached(link)) continue;
            // Triggers are used up only for the link taken; links that failed a test leave theirs
            // set for a later frame.
            for (size_t i = 0; i < link.parameters.size(); ++i) {
                auto p = static_cast<size_t>(link.parameters[i]);
                if (controller_->parameters()[p].type == AnimatorParameterType::Trigger) values_[p].b = false;
            }
            EnterState(link.to, link.transition.duration, 0.0f);
            return true;
        }
    }
    return false;
}

// --- frame ------------------------------------------------------------------------------------

void Animator::OnEnable() {
    // This is a cut without a blend, and it rebinds the clip's nodes as well.
    if (controller_ && !keepStateOnDisable && controller_->defaultState() >= 0)
        EnterState(controller_->defaultState(), 0.0f, 0.0f);
}

void Animator::Update() {
    if (!controller_ || state_ < 0) return;
    float dt =
        (updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) * speed_;
    // A copy made by Instantiate knows its state but has not bound its clip yet.
    const AnimatorState& state = controller_->states()[static_cast<size_t>(state_)];
    if (state.clip && current_.clip() != state.clip.get()) EnterState(state_, 0.0f, 0.0f);
    // Runs before the clocks move, so a state entered here is advanced and posed in this same
    // frame.
    TakeTransition();
    // Read after the transition, since EnterState raises it. Writing the pose can show or hide
    // nodes, whose handlers may change the state; the collected events then belong to a clip no
    // longer current and are dropped.
    unsigned generation = generation_;
    Advance(dt);
    ApplyPose();
    if (generation == generation_) FireEvents(generation);
    // Also clears events that were not sent, so they don't reach the next frame.
    due_.clear();
}

void Animator::Advance(float dt) {
    const AnimatorState& state = controller_->states()[static_cast<size_t>(state_)];
    // Taken before the clock moves, so ExitReached sees the span covered by this frame at the next
    // Update.
    previousNormalized_ = normalizedTime();
    stateTime_ += static_cast<double>(dt) * state.speed;
    current_.Advance(dt, &due_);
    // The fade clock follows the animator's speed but not the state's: a 0.4 second fade at
    // animator speed 2 takes 0.2 seconds. The old clip gets no event list, so it collects none.
    if (fadeLength_ > 0.0f) {
        fadeElapsed_ += dt;
        fading_.Advance(dt, nullptr);
    }
}

void Animator::ApplyPose() {
    if (fadeLength_ > 0.0f && fadeElapsed_ < fadeLength_) {
        // The old pose must be written in full first, because the new one blends from the nodes'
        // present values. At 0.1 of 0.4 seconds the new clip has weight 0.25.
        fading_.Apply(properties_, 1.0f);
        current_.Apply(properties_, fadeElapsed_ / fadeLength_);
        return;
    }
    // Ends the transition for IsInTransition, which tests this length.
    fadeLength_ = 0.0f;
    fading_.Clear();
    // A once clip that has ended holds its pose: written once more, then left alone, so the
    // nodes' transforms stop changing version every frame.
    if (settled_) return;
    current_.Apply(properties_, 1.0f);
    // Advance has already stopped a once clip that reached its end, so the write above was its
    // last pose. EnterState resets the flag.
    settled_ = !current_.playing();
}

void Animator::FireEvents(unsigned generation) {
    // Only current_ fills due_, so this clip owns the events. It is null in an empty state, where
    // due_ is empty and the loop does not run.
    const AnimationClip* clip = current_.clip();
    for (const AnimationEvent* e : due_) {
        // A handler that changes the state or hides the object ends the batch.
        if (generation != generation_ || !isActiveAndEnabled()) break;
        ClipPlayback::SendEvent(*gameObject(), *e, *clip);
    }
}

}  // namespace engine
