/*
 * Times World::Step and reports heap allocations per step. The replaced global operator new raises
 * a counter that the benchmark reads before and after its loop; dividing the difference by the
 * iterations gives the figure.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {
std::atomic<long> allocations{0};
}
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be thrown as bad_alloc below, so a request for 0
    // bytes asks for 1.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
    world.RunFrames(10, 1.0f / 60.0f);
    long before = allocations.load();
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WorldStep2000);

}  // namespace

BENCHMARK_MAIN();
