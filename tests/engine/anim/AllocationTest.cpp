/*
 * Measures that animation, state machines, clip events and sounds run without allocating once
 * everything has been used for a while. Twenty heroes switch clips and play sounds from inside
 * their own clip events, while twenty lamps cycle through an animator. Allocations are counted
 * over 600 frames after a warm-up of 180, and the step counts then prove that those frames were
 * not idle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AllocCounter.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

// Switches clips from its events and plays a sound from a small pool, as the hero does.
class Runner : public Component {
  public:
    AnimationPlayer* player = nullptr;
    std::vector<AudioSource*> pool;
    AudioClipPtr step;
    int steps = 0;
    Runner() {
        RegisterMethod("Step", &Runner::Step);
        RegisterMethod("Turn", &Runner::Turn);
    }
    void Step() {
        ++steps;
        // Takes the first idle source. When all are busy the step stays silent, because adding a
        // source here would allocate.
        for (AudioSource* s : pool)
            if (!s->isPlaying()) {
                // Odd steps use 0.75 and even ones 0.79, so the warm-up can meet both pitches
                // before counting starts.
                s->SetPitch(steps % 2 ? 0.75f : 0.79f);
                s->PlayOneShot(step);
                break;
            }
    }
    // Runs inside an event of the clip it replaces. With two steps per pass the count is 2, 4, 6
    // at successive turns, which picks RunLeftAndBack twice and then RunNormal.
    void Turn() { player->Play(steps % 3 ? "RunLeftAndBack" : "RunNormal", 1.5f, true); }
};

std::shared_ptr<AnimationClip> RunClip(const char* name) {
    auto clip = std::make_shared<AnimationClip>(name, 0.5f, true);
    clip->AddPositionKey("Body", 0.0f, {0, 0, 0}).AddPositionKey("Body", 0.25f, {0, 0.2f, 0});
    clip->AddEulerKey("Body/ArmL", 0.0f, {30, 0, 0}).AddEulerKey("Body/ArmL", 0.5f, {-30, 0, 0});
    clip->AddPropertyKey("lean", 0.0f, 0.0f).AddPropertyKey("lean", 0.5f, 1.0f);
    clip->AddEvent(0.1f, "Step").AddEvent(0.35f, "Step").AddEvent(0.45f, "Turn");
    return clip;
}

// The three states lead into each other by exit time alone, so the lamp cycles without a trigger
// and passes through both a blended and unblended transitions.
AnimatorControllerPtr Blinker() {
    auto on = std::make_shared<AnimationClip>("On", 0.3f);
    // An empty path addresses the animator's own object, while Light is a child below it.
    on->AddScaleKey("", 0.0f, glm::vec3(0)).AddScaleKey("", 0.3f, glm::vec3(1)).AddEvent(0.2f, "Step");
    auto off = std::make_shared<AnimationClip>("Off", 0.2f);
    off->AddActiveKey("Light", 0.0f, false).AddActiveKey("Light", 0.1f, true);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("On", on);
    c->AddState("Off", off);
    c->AddState("Wait");
    c->AddTransition({.from = "On", .to = "Off", .hasExitTime = true, .duration = 0.05f});
    c->AddTransition({.from = "Off", .to = "Wait", .hasExitTime = true});
    c->AddTransition({.from = "Wait", .to = "On", .hasExitTime = true, .exitTime = 0.25f});
    return c;
}

TEST(Allocation, SteadyAnimationAndSoundAllocateNothing) {
    World world;
    AudioSystem::Options options;
    options.driver = "dummy";
    // Four voices face sixty sources, so playback also runs into the voice limit.
    options.voices = 4;
    AudioSystem::Instance().Open(options);
    Runner* firstRunner = nullptr;
    Runner* firstLamp = nullptr;
    for (int i = 0; i < 20; ++i) {
        auto* hero = GameObject::Create("Hero");
        GameObject::Create("ArmL", GameObject::Create("Body", hero));
        auto* runner = hero->AddComponent<Runner>();
        runner->player = hero->AddComponent<AnimationPlayer>();
        runner->player->AddClip(RunClip("RunNormal"));
        runner->player->AddClip(RunClip("RunLeftAndBack"));
        SoundSynth synth(22050);
        synth.Add(0.0f, Tone{.frequency = 880.0f, .duration = 0.15f});
        runner->step = synth.Build("Step");
        for (int k = 0; k < 3; ++k) runner->pool.push_back(hero->AddComponent<AudioSource>());
        runner->player->Play("RunNormal", 1.0f, true);

        auto* lamp = GameObject::Create("Lamp");
        GameObject::Create("Light", lamp);
        // This runner's pool stays empty, so its Step only counts, which shows that the state
        // machine kept cycling.
        auto* lampRunner = lamp->AddComponent<Runner>();
        lampRunner->step = runner->step;
        lamp->AddComponent<Animator>()->SetController(Blinker());
        if (!firstRunner) {
            firstRunner = runner;
            firstLamp = lampRunner;
        }
    }
    world.RunFrames(180, 1.0f / 60.0f);  // warm up: every clip, state, pitch and voice once
    long before = alloc_counter::Count();
    int stepsBefore = firstRunner->steps, blinksBefore = firstLamp->steps;
    world.RunFrames(600, 1.0f / 60.0f);
    EXPECT_EQ(alloc_counter::Count() - before, 0);
    // The frames measured did the work: 10 s of events, clip switches, state changes and sounds.
    EXPECT_GT(firstRunner->steps - stepsBefore, 30);
    EXPECT_GT(firstLamp->steps - blinksBefore, 10);
    EXPECT_GT(AudioSystem::Instance().activeVoices(), 0);
    AudioSystem::Instance().Close();
}

}  // namespace
