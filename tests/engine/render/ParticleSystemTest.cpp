/*
 * Runs particle systems in a World without rendering, stepping the clock by fixed sixtieths of a
 * second so that counts and positions can be foretold. Each test creates its World before its
 * objects, sets the emitter's fields and then compares particle counts with the sum of bursts,
 * rate and lifetimes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Makes an emitter whose particles come from the burst alone: the rate is zero and the lifetime
// range is a single value, so they die together.
ParticleSystem* Burst(int count, float life) {
    auto* ps = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
    ps->burstCount = count;
    ps->emissionRate = 0;
    ps->duration = 0.1f;
    ps->startLifetime = {life, life};
    return ps;
}

TEST(ParticleSystem, BurstLivesForItsLifeThenStopsPlaying) {
    World world;
    ParticleSystem* ps = Burst(12, 0.5f);  // plays on awake, at its first Update
    world.RunFor(0.45f, kDt);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting()) << "the 0.1 s cycle is over";
    EXPECT_EQ(ps->particleCount(), 12);
    // Now 0.55 s in total, past the 0.5 s lifetime. Playing ends with the last particle, not with
    // the end of emission.
    world.RunFor(0.1f, kDt);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();  // a one-shot effect can be fired again
    // The burst comes out within Play itself; no step has run since.
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isPlaying());
}

TEST(ParticleSystem, FollowsTheGameClockAndStandsStillInAPause) {
    World world;
    ParticleSystem* ps = Burst(5, 0.5f);
    world.RunFor(0.2f, kDt);
    Time::timeScale = 0.0f;
    // 120 steps are two seconds, four times the particles' lifetime, so a system on unscaled time
    // would be empty by now.
    for (int i = 0; i < 120; ++i) world.Step(kDt);
    EXPECT_EQ(ps->particleCount(), 5) << "two real seconds of pause kill nothing";
    // The time scale is shared by the whole process, so it has to be back at 1 for the tests that
    // follow.
    Time::timeScale = 1.0f;
    world.RunFor(0.4f, kDt);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, ContinuousEmissionRateLoopsStopAndCapacity) {
    World world;
    auto* ps = GameObject::Create("Stream")->AddComponent<ParticleSystem>();
    ps->emissionRate = 20;
    // Ten seconds outlast the whole test, so no particle dies of age and the count is simply what
    // was emitted.
    ps->startLifetime = {10, 10};
    ps->duration = 0.5f;
    ps->loop = true;
    ps->burstCount = 3;
    world.RunFrames(55, kDt);  // 0.92 s: two cycles begun, each with its burst, and 18 from the rate
    // 55 frames at 20 per second give 18.3, and the bursts at 0 and 0.5 s add 6. The tolerance of
    // 1 covers rounding at the step edges.
    EXPECT_NEAR(ps->particleCount(), 18 + 2 * 3, 1);
    ps->Stop();
    // Stop ends the playing state at once, although particles are still alive.
    EXPECT_FALSE(ps->isPlaying());
    int before = ps->particleCount();
    world.RunFrames(30, kDt);
    EXPECT_EQ(ps->particleCount(), before) << "stopped: no new particles, the old ones live on";
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);

    ps->maxParticles = 8;
    ps->Play();
    // A second at this rate would emit 20 particles even without the bursts, well past the limit
    // of 8.
    world.RunFrames(60, kDt);
    EXPECT_EQ(ps->particleCount(), 8) << "a full buffer drops new particles";
}

TEST(ParticleSystem, SpacesGravityAndCopies) {
    World world;
    auto* local = GameObject::Create("Local")->AddComponent<ParticleSystem>();
    auto* inWorld = GameObject::Create("World")->AddComponent<ParticleSystem>();
    for (ParticleSystem* ps : {local, inWorld}) {
        ps->playOnAwake = false;
        // With no starting speed, gravity alone moves the particle.
        ps->startSpeed = {0, 0};
        ps->startLifetime = {5, 5};
        ps->gravity = {0, -10, 0};
        ps->Emit(1);
    }
    inWorld->simulationSpace = ParticleSimulationSpace::World;
    // If each of the 60 steps updates velocity before position, the fall is 10 · 61 / 120 = 5.08
    // units, well inside the tolerance.
    world.RunFor(1.0f, kDt);
    // Fallen about g·t²/2 = 5 units (Euler steps land a little further).
    EXPECT_NEAR(local->particles()[0].position.y, -5.0f, 0.2f);
    EXPECT_NEAR(local->particles()[0].velocity.y, -10.0f, 0.01f);
    EXPECT_EQ(local->particleCount(), 1) << "no emission without Play";

    // Local particles ride along with their emitter; world ones stay behind.
    local->transform()->SetPosition({10, 0, 0});
    inWorld->transform()->SetPosition({10, 0, 0});
    // A local particle's position is relative to its emitter, so it has to go through the
    // transform to show the move.
    EXPECT_NEAR(local->transform()->TransformPoint(local->particles()[0].position).x, 10.0f, 1e-4f);
    EXPECT_NEAR(inWorld->particles()[0].position.x, 0.0f, 1e-4f);

    // A copy takes the settings but not the particles in flight.
    GameObject* copy = GameObject::Instantiate(*local->gameObject());
    auto* copied = copy->GetComponent<ParticleSystem>();
    EXPECT_EQ(copied->gravity, local->gravity);
    EXPECT_EQ(copied->particleCount(), 0);
    local->gameObject()->SetActive(false);
    EXPECT_EQ(local->particleCount(), 0) << "switching the object off clears it";
}

}  // namespace
