#include <gtest/gtest.h>

#include "AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

class Spinner : public Component {
  public:
    float angle = 0;
    Spinner() {
        RegisterMethod("Blink", &Spinner::Blink);
        RegisterMethod("BlinkAfterTheLongPause", &Spinner::Blink);  // past a short string's room
    }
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

// What a run does in its middle: an object of a pool (a sparkle) hung below a copied one (a
// coin of a copied track segment) that kept its original's room, and a first delayed call of
// a method whose name no call used before.
TEST(Allocation, ACopyKeepsItsRoomForChildrenAndAFirstInvokeOfANameMakesNothing) {
    World world;
    GameObject* original = GameObject::Create("Coin");
    GameObject::Create("Mesh", original);
    original->ReserveChildren(2);
    GameObject* copy = GameObject::Instantiate(*original, nullptr);
    GameObject* sparkle = GameObject::Create("Sparkle");
    auto* s = GameObject::Create("R")->AddComponent<Spinner>();
    world.RunFrames(2, 1.0f / 60.0f);
    const long before = alloc_counter::Count();
    sparkle->SetParent(copy, false);
    s->Invoke("BlinkAfterTheLongPause", 0.05f);
    world.RunFrames(6, 1.0f / 60.0f);
    EXPECT_EQ(alloc_counter::Count() - before, 0);
    EXPECT_EQ(sparkle->parent(), copy);
    EXPECT_LT(s->angle, 0.0f) << "the call ran";
}

}  // namespace
