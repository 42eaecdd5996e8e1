#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

// Counts every heap allocation of this test program, so a steady frame can be shown to make none.
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

class Spinner : public Component {
public:
    float angle = 0;
    Spinner() { RegisterMethod("Blink", &Spinner::Blink); }
    void Update() override { angle += 1.0f; }
    void Blink() { angle = -angle; }
};

TEST(Allocation, SteadyFrameAllocatesNothing) {
    World world;
    for (int i = 0; i < 500; ++i) GameObject::Create("S")->AddComponent<Spinner>();
    auto* s = GameObject::Create("R")->AddComponent<Spinner>();
    s->InvokeRepeating("Blink", 0.1f, 0.1f);
    world.RunFrames(30, 1.0f / 60.0f);  // warm up: Starts, first invokes
    long before = allocations.load();
    world.RunFrames(120, 1.0f / 60.0f);
    EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
