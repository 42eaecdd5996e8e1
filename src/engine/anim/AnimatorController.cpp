/*
 * Builds the state graph of an animation controller and refuses entries that do not fit it. The
 * adding methods check their entry, log and return false on a bad one, and append a good one.
 * Transitions are stored with their state and parameter names already turned into indices, so what
 * they name must be added first. Those indices stay valid because entries are appended and not
 * removed or reordered here.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Works by exclusion: a mode other than If and IfNot counts as a numeric comparison, so a new mode
// for bools or triggers has to be listed here too.
bool IsComparison(AnimatorConditionMode mode) {
    return mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
}

}  // namespace

AnimatorController::AnimatorController(std::string name) : name(std::move(name)) {}

bool AnimatorController::AddState(std::string stateName, AnimationClipPtr clip, float speed) {
    // Read before clip is moved into the state below; a null clip gives a state that does not
    // loop.
    bool loop = clip && clip->loop;
    return AddState(AnimatorState{std::move(stateName), std::move(clip), speed, loop});
}

bool AnimatorController::AddState(AnimatorState state) {
    // kAnyState is reserved because AddTransition reads it as a source that stands for no
    // particular state.
    if (state.name.empty() || state.name == kAnyState || FindState(state.name) >= 0) {
        Log::Error("AnimatorController '" + name + "': state name '" + state.name +
                   "' is empty, reserved or taken");
        return false;
    }
    // Written as a negated >= so that NaN, for which >= is false, is refused as well; a speed of 0
    // is accepted.
    if (!(state.speed >= 0.0f) || std::isinf(state.speed)) {
        Log::Error("AnimatorController '" + name + "': state '" + state.name + "' needs a finite speed >= 0");
        return false;
    }
    states_.push_back(std::move(state));
    if (defaultState_ < 0) defaultState_ = 0;
    return true;
}

// The state must have been added already; on an unknown name the earlier default stays.
bool AnimatorController::SetDefaultState(std::string_view stateName) {
    int index = FindState(stateName);
    if (index < 0) {
        Log::Error("AnimatorController '" + name + "': no state '" + std::string(stateName) +
                   "' to make default");
        return false;
    }
    defaultState_ = index;
    return true;
}

bool AnimatorController::AddParameter(AnimatorParameter parameter) {
    if (parameter.name.empty() || FindParameter(parameter.name) >= 0) {
        Log::Error("AnimatorController '" + name + "': parameter name '" + parameter.name +
                   "' is empty or taken");
        return false;
    }
    parameters_.push_back(std::move(parameter));
    return true;
}

bool AnimatorController::AddTrigger(std::string parameterName) {
    return AddParameter({std::move(parameterName), AnimatorParameterType::Trigger});
}

bool AnimatorController::AddBool(std::string parameterName, bool defaultValue) {
    return AddParameter({std::move(parameterName), AnimatorParameterType::Bool, 0.0f, 0, defaultValue});
}

bool AnimatorController::AddInt(std::string parameterName, int defaultValue) {
    return AddParameter({std::move(parameterName), AnimatorParameterType::Int, 0.0f, defaultValue, false});
}

bool AnimatorController::AddFloat(std::string parameterName, float defaultValue) {
    return AddParameter({std::move(parameterName), AnimatorParameterType::Float, defaultValue, 0, false});
}

bool AnimatorController::CheckCondition(const AnimatorCondition& condition, int& index) const {
    index = FindParameter(condition.parameter);
    if (index < 0) {
        Log::Error("AnimatorController '" + name + "': transition uses unknown parameter '" +
                   condition.parameter + "'");
        return false;
    }
    AnimatorParameterType type = parameters_[static_cast<size_t>(index)].type;
    bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    // Both sides must agree: a Float with Greater gives true and true and passes, a Bool with
    // Greater gives false and true and is refused.
    if (numeric != IsComparison(condition.mode)) {
        Log::Error("AnimatorController '" + name + "': condition on '" + condition.parameter +
                   "' does not fit its parameter type");
        return false;
    }
    return true;
}

bool AnimatorController::AddTransition(AnimatorTransition transition) {
    Link link{std::move(transition), -1, -1, {}};
    const AnimatorTransition& t = link.transition;
    bool any = t.from == kAnyState;
    link.from = any ? -1 : FindState(t.from);
    link.to = FindState(t.to);
    // -1 means both "any state" and "not found", so from is only tested when any is false.
    // kAnyState as a target fails here, because no state can carry that name.
    if ((!any && link.from < 0) || link.to < 0) {
        Log::Error("AnimatorController '" + name + "': transition '" + t.from + "' -> '" + t.to +
                   "' names an unknown state");
        return false;
    }
    if (t.conditions.empty() && !t.hasExitTime) {
        Log::Error("AnimatorController '" + name + "': transition '" + t.from + "' -> '" + t.to +
                   "' has neither a condition nor an exit time");
        return false;
    }
    if (!(t.exitTime >= 0.0f) || !(t.duration >= 0.0f) || std::isinf(t.duration)) {
        Log::Error("AnimatorController '" + name + "': transition '" + t.from + "' -> '" + t.to +
                   "' needs exit time and duration >= 0");
        return false;
    }
    for (auto& c : t.conditions) {
        int index;
        // A bad condition drops the whole transition: link is still local, so nothing half
        // resolved reaches transitions_.
        if (!CheckCondition(c, index)) return false;
        link.parameters.push_back(index);
    }
    transitions_.push_back(std::move(link));
    return true;
}

int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
