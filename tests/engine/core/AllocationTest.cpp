/*
 * Checks that a warmed-up frame loop, with hundreds of updating components and one repeating
 * invoke, does no counted heap allocation.
 */
#include <gtest/gtest.h>

#include "AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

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
    long before = alloc_counter::Count();
    // Two seconds, in which Blink comes due about twenty times, so repeated invokes are covered as
    // well as updates.
    world.RunFrames(120, 1.0f / 60.0f);
    EXPECT_EQ(alloc_counter::Count() - before, 0);
}

}  // namespace
