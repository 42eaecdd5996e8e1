#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

constexpr int kBoxes = 300;       // the colliders of a run's track
constexpr float kSpacing = 2.0f;  // along z, the track's length is 600 units
constexpr float kTrackSpeed = 10.0f;

// The run's physics load: every frame the whole track moves towards the hero (one dynamic body
// standing on it) and the box that passed behind goes back to the front.
class Track {
  public:
    explicit Track(World& world) {
        for (int i = 0; i < kBoxes; ++i) {
            GameObject* box = GameObject::Create("Segment");
            box->transform()->SetPosition({static_cast<float>(i % 3 - 1) * 2.5f, -0.5f, i * kSpacing});
            box->AddComponent<BoxCollider>()->size = {2.5f, 1.0f, kSpacing};
            boxes_[i] = box->transform();
        }
        GameObject* hero = GameObject::Create("Hero");
        hero->transform()->SetPosition({0, 1, 0});
        hero->AddComponent<BoxCollider>()->size = {1, 2, 1};
        hero->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
        world.RunFrames(30, Time::fixedDeltaTime);  // landed, pairs and manifolds in place
    }

    void Advance() {
        float step = kTrackSpeed * Time::fixedDeltaTime;
        for (Transform* box : boxes_) {
            glm::vec3 p = box->position();
            p.z -= step;
            if (p.z < -10.0f) p.z += kBoxes * kSpacing;
            box->SetPosition(p);
        }
    }

  private:
    Transform* boxes_[kBoxes];
};

// One frame holding exactly one fixed step: the track is moved, then physics syncs 300 moved
// colliders, steps Bullet and reports contacts.
void BM_PhysicsStep300MovingBoxes(benchmark::State& state) {
    World world;
    Track track(world);
    for (int i = 0; i < 60; ++i) {  // warm up until every box has wrapped once near the hero
        track.Advance();
        world.Step(Time::fixedDeltaTime);
    }
    long before = alloc_counter::Count();
    for (auto _ : state) {
        track.Advance();
        world.Step(Time::fixedDeltaTime);
    }
    state.counters["allocs_per_step"] = benchmark::Counter(
        static_cast<double>(alloc_counter::Count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStep300MovingBoxes);

}  // namespace

BENCHMARK_MAIN();
