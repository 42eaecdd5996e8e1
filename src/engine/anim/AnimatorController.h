#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType : unsigned char { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If / IfNot test a bool or a trigger; the comparisons test a float or an int against threshold.
enum class AnimatorConditionMode : unsigned char { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// A move from one state (or from any state) to another, taken when all its conditions hold and,
// with hasExitTime, once the state's normalized time has reached exitTime. A transition needs at
// least one of the two. Triggers among the conditions are used up when it is taken.
struct AnimatorTransition {
    std::string from{};  // a state name, or AnimatorController::kAnyState
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;  // seconds of blending from the pose being left
    // Any-state transitions only: whether one may restart the state it leads to.
    bool canTransitionToSelf = true;
};

// A named state: a clip (or none: an empty state that only waits), its speed and wrap rule.
struct AnimatorState {
    std::string name{};
    AnimationClipPtr clip{};
    float speed = 1.0f;
    bool loop = false;
};

// The asset an Animator runs: states, parameters and transitions. Built once, shared by every
// animator that uses it. Bad entries (unknown names, duplicates) are refused with a log line.
class AnimatorController {
  public:
    static constexpr const char* kAnyState = "Any State";

    explicit AnimatorController(std::string name = "Controller");
    std::string name;

    // A clip state loops when its clip does; the first state added is the default.
    bool AddState(std::string stateName, AnimationClipPtr clip = nullptr, float speed = 1.0f);
    bool AddState(AnimatorState state);
    bool SetDefaultState(std::string_view stateName);
    bool AddParameter(AnimatorParameter parameter);
    bool AddTrigger(std::string parameterName);
    bool AddBool(std::string parameterName, bool defaultValue = false);
    bool AddInt(std::string parameterName, int defaultValue = 0);
    bool AddFloat(std::string parameterName, float defaultValue = 0.0f);
    bool AddTransition(AnimatorTransition transition);

    // Resolved transition: state indices instead of names (-1: from any state).
    struct Link {
        AnimatorTransition transition;
        int from;
        int to;
        std::vector<int> parameters;  // parallel to transition.conditions
    };

    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<Link>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;

  private:
    bool CheckCondition(const AnimatorCondition& condition, int& index) const;

    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<Link> transitions_;
    int defaultState_ = -1;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
