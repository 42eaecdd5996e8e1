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
        // Then, a step later, the segment moves along z by this much (a move by position alone,
        // which must start from the turned or resized plank).
        float thenMove = 0.0f;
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
        // a third of a turn about (-1, -1, -1): x onto z, held exactly, so the plank's extents
        // stay as they were to the last bit and only its rotation is new
        {"the segment turns the plank onto z, then only moves",
         [](GameObject* s, GameObject*) {
             s->transform()->SetLocalRotation(glm::quat(0.5f, -0.5f, -0.5f, -0.5f));
         },
         0, 6.8f, 9.5f, 5.0f},
        {"the plank grows to 8 long, then the segment only moves",
         [](GameObject* s, GameObject*) {
             s->transform()->GetChild(0)->gameObject()->GetComponent<BoxCollider>()->size = {8, 1, 1};
         },
         3.8f, 5, 9.5f, 5.0f},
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
        if (c.thenMove != 0.0f) {
            segment->transform()->SetLocalPosition(segment->transform()->localPosition() +
                                                   glm::vec3(0, 0, c.thenMove));
            world.Step(kStep);
        }
        EXPECT_NEAR(DropOnto(plank, c.x, c.z), c.distance, 1e-3f);
    }
}

// Every field of every kind of shape reaches Bullet at the next step, while the collider stays
// enabled and its transform does not move.
TEST(ColliderSync, EveryShapeFieldChangeReachesTheShape) {
    struct Case {
        const char* name;
        std::function<Collider*(GameObject*)> add;  // the collider at the origin
        std::function<void(Collider*)> change;
        float x;         // where the ray goes down (z 0)
        float before;    // distance to the top before the change (-1: missed)
        float distance;  // after it
    };
    auto box = [](GameObject* o) { return o->AddComponent<BoxCollider>(); };
    auto sphere = [](GameObject* o) { return o->AddComponent<SphereCollider>(); };
    auto capsule = [](GameObject* o) { return o->AddComponent<CapsuleCollider>(); };
    const Case cases[] = {
        {"box size", box,
         [](Collider* c) {
             static_cast<BoxCollider*>(c)->size = {1, 3, 1};
         },
         0, 9.5f, 8.5f},
        {"box center", box,
         [](Collider* c) {
             static_cast<BoxCollider*>(c)->center = {0, 1, 0};
         },
         0, 9.5f, 8.5f},
        {"sphere radius", sphere, [](Collider* c) { static_cast<SphereCollider*>(c)->radius = 2; }, 0, 9.5f,
         8.0f},
        {"sphere center", sphere,
         [](Collider* c) {
             static_cast<SphereCollider*>(c)->center = {0, 1, 0};
         },
         0, 9.5f, 8.5f},
        {"capsule height", capsule, [](Collider* c) { static_cast<CapsuleCollider*>(c)->height = 4; }, 0,
         9.0f, 8.0f},
        {"capsule radius", capsule, [](Collider* c) { static_cast<CapsuleCollider*>(c)->radius = 1; }, 0.8f,
         -1, 9.4f},
        {"capsule direction", capsule, [](Collider* c) { static_cast<CapsuleCollider*>(c)->direction = 0; },
         0, 9.0f, 9.5f},
        {"capsule center", capsule,
         [](Collider* c) {
             static_cast<CapsuleCollider*>(c)->center = {0, 1, 0};
         },
         0, 9.0f, 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject* object = GameObject::Create("Shape");
        Collider* collider = c.add(object);
        world.Step(kStep);
        world.Step(kStep);
        EXPECT_NEAR(DropOnto(object, c.x, 0), c.before, 1e-3f);
        c.change(collider);
        world.Step(kStep);
        EXPECT_NEAR(DropOnto(object, c.x, 0), c.distance, 1e-3f);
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
