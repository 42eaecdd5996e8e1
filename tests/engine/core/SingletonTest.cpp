/*
 * Checks two kinds of singleton: a component that claims a static Instance while its world lives,
 * and a plain object made on first access. For the component kind the first one wins, a duplicate
 * takes its whole object with it, and the pointer is cleared with the world.
 */
#include <gtest/gtest.h>

#include "engine/core/CSingleton.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class Manager : public SceneSingleton<Manager> {
  public:
    static inline int created = 0;
    int id = 0;

  protected:
    void _OnCreated() override { id = ++created; }
};

struct Counter : CSingleton<Counter> {
    int hits = 0;
};

TEST(Singletons, FirstSceneSingletonWinsAndSurvivesSceneLoads) {
    World world;
    world.RegisterScene("Next", [](Scene&) {});
    // The counter is static and other tests create managers too, so it is reset to make the
    // expected count exact.
    Manager::created = 0;
    auto* first = GameObject::Create("First")->AddComponent<Manager>();
    Ref<GameObject> second = GameObject::Create("Second");
    second->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance, first);
    EXPECT_EQ(Manager::created, 1) << "the duplicate's creation hook never runs";
    world.Step(0.016f);
    EXPECT_FALSE(second) << "the duplicate removed its whole object";
    world.LoadScene("Next");
    world.Step(0.016f);
    EXPECT_EQ(Manager::Instance, first);
    EXPECT_EQ(first->id, 1);
}

TEST(Singletons, SceneSingletonClearsWithItsWorld) {
    {
        // The inner block destroys the world before the pointer is checked.
        World world;
        GameObject::Create("M")->AddComponent<Manager>();
        EXPECT_NE(Manager::Instance, nullptr);
    }
    EXPECT_EQ(Manager::Instance, nullptr);
}

TEST(Singletons, PlainSingletonIsMadeOnFirstUse) {
    Counter::Instance().hits++;
    Counter::Instance().hits++;
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
    // Exact only because this test is the sole user of Counter.
    EXPECT_EQ(Counter::Instance().hits, 2);
}

}  // namespace
