#include <gtest/gtest.h>

#include <functional>

#include "AllocCounter.h"
#include "PhysicsScene.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

// How far a ray going down from y = 10 at (x, z) travels before it hits `object` (-1: it misses
// it).
float DropOnto(const GameObject* object, float x, float z) {
    RaycastHit hit;
    if (!Physics::Raycast({x, 10, z}, {0, -1, 0}, 20.0f, Physics::AllLayers, hit) || hit.gameObject != object)
        return -1.0f;
    return hit.distance;
}

// A moved collider is followed by its position alone while nothing turns or scales above it;
// a turn, a scale or a new parent anywhere up the chain must still reach its shape.
TEST(ColliderSync, EveryChangeUpTheChainReachesTheShape) {
    struct Case {
        const char* name;
        std::function<void(GameObject* segment, GameObject* other)> change;
        float x, z;      // where the ray goes down
        float distance;  // to the plank's top (-1: the plank is not there)
    };
    // The plank: 4 long along x, 1 deep, 1 high, on a segment at the origin.
    const Case cases[] = {
        {"the segment moves along z",
         [](GameObject* s, GameObject*) {
             s->transform()->SetPosition({0, 0, 5});
         },
         0, 5, 9.5f},
        {"the segment moves, then turns a quarter about y",
         [](GameObject* s, GameObject*) {
             s->transform()->SetPosition({0, 0, 5});
             s->transform()->SetEulerAngles({0, 90, 0});
         },
         0, 6.8f, 9.5f},
        {"the turned plank no longer reaches along x",
         [](GameObject* s, GameObject*) {
             s->transform()->SetEulerAngles({0, 90, 0});
         },
         1.8f, 0, -1},
        {"the segment doubles its scale",
         [](GameObject* s, GameObject*) {
             s->transform()->SetLocalScale({2, 2, 2});
         },
         3.5f, 0, 9.0f},
        {"the plank is hung on a raised segment, keeping its local place",
         [](GameObject* s, GameObject* other) {
             s->transform()->GetChild(0)->SetParent(other->transform(), false);
         },
         0, 0, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject* segment = GameObject::Create("Segment");
        GameObject* plank = Box("Plank", {0, 0, 0}, {4, 1, 1}, segment);
        GameObject* raised = GameObject::Create("Raised");
        raised->transform()->SetPosition({0, 2, 0});
        world.Step(kStep);
        for (int i = 1; i <= 3; ++i) {  // settled into moving by position alone
            segment->transform()->SetPosition({0, 0, 0.01f * i});
            world.Step(kStep);
        }
        segment->transform()->SetPosition({0, 0, 0});
        c.change(segment, raised);
        world.Step(kStep);
        EXPECT_NEAR(DropOnto(plank, c.x, c.z), c.distance, 1e-3f);
    }
}

// Pooled obstacles come back at other sizes: the record keeps its Bullet shape's memory and
// makes it again at the new size.
TEST(ColliderSync, APooledColliderBackAtAnotherSizeTakesItWithoutAllocating) {
    World world;
    GameObject* block = Box("Block", {0, 0, 0}, {1, 1, 1});
    auto* box = block->GetComponent<BoxCollider>();
    world.Step(kStep);
    auto cycle = [&](float height) {
        block->SetActive(false);
        world.Step(kStep);
        box->size = {1, height, 1};
        block->SetActive(true);
        world.Step(kStep);
    };
    cycle(2.0f);
    cycle(1.0f);
    const long before = alloc_counter::Count();
    cycle(3.0f);
    EXPECT_EQ(alloc_counter::Count() - before, 0);
    EXPECT_NEAR(DropOnto(block, 0, 0), 8.5f, 1e-3f) << "the new size";
    box->size = {1, 4, 1};  // and while it stays enabled
    world.Step(kStep);
    EXPECT_NEAR(DropOnto(block, 0, 0), 8.0f, 1e-3f);
}

}  // namespace
