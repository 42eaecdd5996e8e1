#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"

namespace engine {

// Normal follows the game clock (frozen while the time scale is 0); UnscaledTime keeps dialogs
// shown during a pause moving.
enum class AnimatorUpdateMode : unsigned char { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string_view name;        // "" without a controller
    float normalizedTime = 0.0f;  // keeps growing past 1: the integer part counts passes
    float length = 0.0f;          // seconds of the state's clip at speed 1 (0 for an empty state)
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

// Runs an AnimatorController on the object it sits on. Each Update, in this order: at most one
// transition is taken (any-state transitions first, then the current state's, each in the order
// they were added); the current state's clock moves; the pose is written; the events passed are
// sent to the components of this object that registered their method.
//
// A trigger stays set until a transition uses it or ResetTrigger clears it. Enabling the
// animator again puts it back in the default state (unless keepStateOnDisable); the parameters
// keep their values, so a trigger set just before enabling is still taken.
//
// An empty state lasts 1 second per pass for its normalized time. During a blended transition
// the state already is the new one; the old pose fades out and sends no events.
class Animator : public Component {
  public:
    Animator() = default;
    // Copies share the controller and take its default state and parameter values.
    Animator(const Animator& other);

    void SetController(AnimatorControllerPtr controller);
    const AnimatorController* controller() const { return controller_.get(); }

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;
    float speed() const { return speed_; }
    void SetSpeed(float speed);

    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;

    // Jumps to a state (at a normalized time in its first pass); unknown names are logged.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Goes to a state from its start, blending from the current pose over `seconds`.
    void CrossFade(std::string_view stateName, float seconds);

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    bool IsName(std::string_view stateName) const;
    std::string_view currentStateName() const;
    float normalizedTime() const;
    bool IsInTransition() const { return fadeLength_ > 0.0f; }
    // The latest value of a float curve of the states' clips.
    float GetProperty(std::string_view name, float fallback = 0.0f) const {
        return properties_.Find(name, fallback);
    }

    void OnEnable() override;
    void Update() override;

  private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    using Link = AnimatorController::Link;
    void ResetValues();
    void EnterState(int index, float fadeSeconds, float normalizedStart);
    bool TakeTransition();
    bool Holds(const Link& link) const;
    bool ExitReached(const Link& link) const;
    void Advance(float dt);
    void ApplyPose();
    void FireEvents(unsigned generation);
    float StateLength() const;
    int Parameter(std::string_view parameter, AnimatorParameterType type, const char* operation) const;

    AnimatorControllerPtr controller_;
    std::vector<Value> values_;
    int state_ = -1;
    double stateTime_ = 0.0;  // state seconds, not clamped at the end of a once clip
    float previousNormalized_ = 0.0f;
    float speed_ = 1.0f;
    ClipPlayback current_;
    ClipPlayback fading_;
    float fadeLength_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool settled_ = false;
    AnimatedProperties properties_;
    std::vector<const AnimationEvent*> due_;
    unsigned generation_ = 0;
};

}  // namespace engine
