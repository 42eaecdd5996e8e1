/*
 * Times World::Step over a populated world and divides the heap allocations counted during the
 * timed loop by its iterations.
 */
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

class Mover : public engine::Component {
  public:
    float phase = 0;
    void Update() override { phase += 0.016f; }
};

// One frame of the loop with 2,000 active objects, each with one updating component.
void BM_WorldStep2000(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 2000; ++i) engine::GameObject::Create("M")->AddComponent<Mover>();
    // Ten frames run before the allocation count is read, so creating the objects and their first
    // updates stay out of allocs_per_step.
    world.RunFrames(10, 1.0f / 60.0f);
    long before = alloc_counter::Count();
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["allocs_per_step"] = benchmark::Counter(
        static_cast<double>(alloc_counter::Count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WorldStep2000);

}  // namespace

BENCHMARK_MAIN();
