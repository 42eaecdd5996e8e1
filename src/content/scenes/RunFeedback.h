#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Text;
}  // namespace engine

namespace Korvane::Dashvale {

// What a run feels like beyond its counters: a short shake of the camera on a crash, a puff of
// dust when the hero lands, and a cue (a golden burst and a "×N" that pops up) every tenth coin
// of a streak. It only looks: it reads the run's state and moves nothing the rules see (the
// camera's shake is taken off again before anything else runs the next frame), draws no random
// number of the game, and is off at the lowest effect level. Everything it shows exists from the
// scene's start.
class RunFeedback : public engine::Component {
  public:
    // Modules::reducedEffect at and above which no feedback plays ("Low").
    static constexpr int kOffLevel = 2;
    // Switches the whole feedback off whatever the setting says, for comparing runs with and
    // without it.
    static inline bool suppressed = false;

    engine::Ref<engine::GameObject> cameraObject;
    engine::Ref<engine::ParticleSystem> dust;
    engine::Ref<engine::ParticleSystem> sparkle;
    engine::Ref<engine::Text> streakLabel;

    float shakeSeconds = 0.35f;
    float shakeAmplitude = 0.3f;  // world units at the start of the shake
    int streakStep = 10;          // coins of a streak between two cues
    float streakGap = 0.6f;       // seconds without a coin that end a streak
    float labelSeconds = 0.8f;

    // Adds the feedback to `root`: its particles follow the hero, its label sits in `hud`.
    static RunFeedback* Build(engine::GameObject& root, engine::GameObject& camera, engine::GameObject* hud);

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // What played so far, for tests.
    int shakes() const { return shakes_; }
    int dustPuffs() const { return dustPuffs_; }
    int streakCues() const { return streakCues_; }
    bool Active() const;

  private:
    void WatchCrash();
    void WatchLanding();
    void WatchCoins();
    void Shake();
    void ShowLabel();

    bool wasPlaying_ = false;
    bool wasAirborne_ = false;
    int lastCoins_ = -1;
    int streak_ = 0;
    float sinceCoin_ = 0.0f;
    float shakeLeft_ = 0.0f;
    float labelLeft_ = 0.0f;
    glm::vec3 shakeOffset_{0.0f};
    int shakes_ = 0, dustPuffs_ = 0, streakCues_ = 0;
};

}  // namespace Korvane::Dashvale
