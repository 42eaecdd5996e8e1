#include <gtest/gtest.h>

#include "AllocCounter.h"
#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

// An object that has never been active, so its collider has never taken part.
GameObject* Dormant(const std::string& name, glm::vec3 position) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    object->transform()->SetPosition(position);
    return object;
}

// What a straight-down ray from y = 10 finds at x (triggers included), or nullptr.
const GameObject* Below(float x, float& distance, int mask = Physics::AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) {
    RaycastHit hit;
    if (!Physics::Raycast({x, 10, 0}, {0, -1, 0}, 20.0f, mask, hit, triggers)) return nullptr;
    distance = hit.distance;
    return hit.gameObject;
}

// The physics keeps the records of colliders that left for the next ones: a record must carry
// nothing of the collider it served before (shape, place, layer, trigger flag).
TEST(PooledColliders, ARecordLeftByOneColliderServesAnotherAsIfNew) {
    World world;
    GameObject* pad = Box("Pad", {0, 0, 0}, {4, 1, 4});
    pad->GetComponent<Collider>()->isTrigger = true;
    pad->layer = LayerMask::NameToLayer("QRX-Barrier");
    GameObject* rock = Dormant("Rock", {10, 0, 0});
    rock->AddComponent<SphereCollider>()->radius = 0.25f;
    world.Step(kStep);

    struct Case {
        const char* name;
        GameObject* leaves;
        GameObject* comes;
    };
    const Case cases[] = {
        {"the rock takes the pad's record (box, trigger, barrier layer)", pad, rock},
        {"the pad takes the rock's record (sphere, solid, default layer)", rock, pad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.leaves->SetActive(false);
        world.Step(kStep);
        c.comes->SetActive(true);
        world.Step(kStep);
        const bool padIn = c.comes == pad;
        float distance = 0.0f;
        EXPECT_EQ(Below(padIn ? 10.0f : 0.0f, distance), nullptr) << "the one that left is gone";
        ASSERT_EQ(Below(padIn ? 0.0f : 10.0f, distance), c.comes);
        EXPECT_NEAR(distance, padIn ? 9.5f : 9.75f, 1e-3f) << "its own shape";
        const int ownLayer = LayerMask::GetMask(padIn ? "QRX-Barrier" : "Default");
        EXPECT_EQ(Below(padIn ? 0.0f : 10.0f, distance, ownLayer), c.comes) << "its own layer";
        EXPECT_EQ(Below(padIn ? 0.0f : 10.0f, distance, Physics::AllLayers, QueryTriggerInteraction::Ignore),
                  padIn ? nullptr : c.comes)
            << "its own trigger flag";
    }
}

// Counts trigger entries without allocating.
class PickupCounter : public Component {
  public:
    int taken = 0;
    void OnTriggerEnter(Collider&) override { ++taken; }
};

// A run's pick-ups: a hero slides through a row of coin triggers; the coin it passed is switched
// off and the next one ahead switched on, all through the run, while a magnet asks what is near.
TEST(PooledColliders, PickupsCycledThroughThePoolAllocateNothingOnceWarm) {
    constexpr int kCoins = 40;
    constexpr float kGap = 1.0f;
    World world;
    GameObject* coins[kCoins];
    for (int i = 0; i < kCoins; ++i) {
        coins[i] = Box("Coin", {0, 0, i * kGap}, {0.5f, 0.5f, 0.1f});
        coins[i]->GetComponent<Collider>()->isTrigger = true;
    }
    GameObject* hero = Ball("Hero", {0, 0, -0.5f}, 0.3f);
    auto* body = hero->GetComponent<Rigidbody>();
    body->isKinematic = true;
    auto* counter = hero->AddComponent<PickupCounter>();
    std::vector<Collider*> near;
    near.reserve(kCoins);

    // Each frame the hero moves a fifth of a gap; every fifth frame the coin behind it goes to
    // the front.
    int passed = 0;
    auto frame = [&](int f) {
        hero->transform()->Translate({0, 0, kGap / 5});
        if (f % 5 == 4) {
            GameObject* coin = coins[passed % kCoins];
            coin->SetActive(false);
            coin->transform()->SetPosition({0, 0, (passed + kCoins) * kGap});
            coin->SetActive(true);
            ++passed;
        }
        Physics::OverlapSphereNonAlloc(hero->transform()->position(), 2.0f, near);
        world.Step(kStep);
    };
    int f = 0;
    for (; f < 5 * kCoins; ++f) frame(f);  // every coin recycled once
    const int takenBefore = counter->taken;
    const long before = alloc_counter::Count();
    for (int end = f + 5 * kCoins; f < end; ++f) frame(f);
    EXPECT_EQ(alloc_counter::Count() - before, 0);
    EXPECT_GE(counter->taken - takenBefore, kCoins - 1) << "the recycled coins are still taken";
}

}  // namespace
