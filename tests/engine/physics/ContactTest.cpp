#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

bool Near(glm::vec3 a, glm::vec3 b, float eps = 0.02f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

TEST(Contacts, BodyLandsOnBoxTopOnceThenLeavesWhenTheBoxMovesAway) {
    World world;
    GameObject* box = Box("Box", {0, 0, 0}, {4, 1, 4});  // top at y = 0.5
    auto* boxLog = box->AddComponent<ContactLog>();
    GameObject* ball = Ball("Ball", {0, 3, 0});
    auto* log = ball->AddComponent<ContactLog>();

    ASSERT_TRUE(StepUntil(world, [&] { return log->Count("enter") > 0; }));
    const ContactLog::Entry& enter = *log->First("enter");
    EXPECT_EQ(enter.other, "Box");
    ASSERT_FALSE(enter.contacts.empty());
    const ContactPoint& p = enter.contacts.back();
    EXPECT_TRUE(Near(p.point, {0, 0.5f, 0})) << p.point.x << " " << p.point.y << " " << p.point.z;
    EXPECT_TRUE(Near(p.normal, {0, 1, 0}, 1e-3f));
    EXPECT_LE(p.separation, 0.0f);
    EXPECT_GT(enter.relativeVelocity.y, 5.0f) << "the box meets a ball falling at about 7 units/s";
    // The static side hears about it too, from its own point of view.
    ASSERT_EQ(boxLog->Count("enter"), 1);
    EXPECT_EQ(boxLog->First("enter")->other, "Ball");
    EXPECT_TRUE(Near(boxLog->First("enter")->contacts.back().normal, {0, -1, 0}, 1e-3f));

    // Resting for three seconds: no flicker, and the ball falls asleep.
    world.RunFrames(150, kStep);
    EXPECT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(log->Count("exit"), 0);
    EXPECT_NEAR(Y(ball), 1.0f, 0.01f);
    EXPECT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());

    box->transform()->SetPosition({10, 0, 0});
    world.Step(kStep);
    EXPECT_EQ(log->Count("exit"), 1);
    EXPECT_EQ(boxLog->Count("exit"), 1);
    EXPECT_TRUE(log->entries.back().contacts.empty());
    world.RunFrames(10, kStep);
    EXPECT_LT(Y(ball), 0.9f) << "a sleeping body falls once its support is moved away";
}

TEST(Contacts, SideContactPointLiesOnTheSideFace) {
    World world;
    Box("Wall", {2, 0, 0}, {1, 4, 4});  // left face at x = 1.5
    GameObject* ball = Ball("Ball", {0, 0, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    body->useGravity = false;
    body->SetVelocity({5, 0, 0});
    auto* log = ball->AddComponent<ContactLog>();

    ASSERT_TRUE(StepUntil(world, [&] { return log->Count("enter") > 0; }));
    const ContactPoint& p = log->First("enter")->contacts.back();
    EXPECT_TRUE(Near(p.point, {1.5f, 0, 0})) << p.point.x << " " << p.point.y << " " << p.point.z;
    EXPECT_TRUE(Near(p.normal, {-1, 0, 0}, 1e-3f));
    EXPECT_EQ(p.otherCollider, GameObject::Find("Wall")->GetComponent<Collider>());
    EXPECT_EQ(p.thisCollider, ball->GetComponent<Collider>());
}

// A pick-up is a static trigger; the hero passes through it moved by physics or, while flying,
// by code as a kinematic body.
TEST(Contacts, TriggerReportsOneEnterWhileOverlappingAndOneExit) {
    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic, moved by code" : "dynamic, moved by velocity");
        World world;
        GameObject* coin = Box("Coin", {0, 0, 0}, {1, 1, 1});
        coin->GetComponent<Collider>()->isTrigger = true;
        auto* coinLog = coin->AddComponent<ContactLog>();
        GameObject* hero = Ball("Hero", {0, 0, 3});
        auto* body = hero->GetComponent<Rigidbody>();
        body->useGravity = false;
        body->isKinematic = kinematic;
        if (!kinematic) body->SetVelocity({0, 0, -2});
        auto* log = hero->AddComponent<ContactLog>();

        for (int i = 0; i < 150; ++i) {  // 3 s at 2 units/s: from z = 3 to z = -3
            if (kinematic) hero->transform()->Translate({0, 0, -2 * kStep});
            world.Step(kStep);
            if (log->Count("trigger-enter") == 1 && log->Count("trigger-exit") == 0) {
                // Overlap is found at the start of a step, the place read after it: one step late at most.
                EXPECT_LT(std::abs(hero->transform()->position().z), 1.0f + 2 * kStep + 1e-3f)
                    << "inside only while overlapping";
            }
        }
        EXPECT_EQ(log->Count("trigger-enter"), 1);
        EXPECT_EQ(log->Count("trigger-exit"), 1);
        EXPECT_EQ(log->Count("enter"), 0) << "a trigger stops nothing and reports no collision";
        EXPECT_EQ(log->First("trigger-enter")->other, "Coin");
        EXPECT_EQ(coinLog->Count("trigger-enter"), 1);
        EXPECT_EQ(coinLog->First("trigger-enter")->other, "Hero");
        EXPECT_NEAR(hero->transform()->position().z, -3.0f, 0.05f);
    }
}

// Pairs are reported in the order of their colliders' instance ids, whatever the names or the
// order Bullet finds them in, and the same scene gives the same journal.
TEST(Contacts, SimultaneousContactsArriveInInstanceIdOrderAndRepeatExactly) {
    auto run = [] {
        World world;
        GameObject* ground = Box("Ground", {0, 0, 0}, {20, 1, 4});
        auto* log = ground->AddComponent<ContactLog>();
        Ball("C", {-4, 2, 0});
        Ball("A", {0, 2, 0});
        Ball("B", {4, 2, 0});
        world.RunFrames(60, kStep);
        std::vector<std::string> journal;
        for (auto& e : log->entries)
            journal.push_back(e.kind + ":" + e.other + "@" + std::to_string(e.frame) + ":" +
                              std::to_string(e.contacts.empty() ? 0.0f : e.contacts.back().point.x));
        return journal;
    };
    std::vector<std::string> first = run();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].substr(0, 7), "enter:C");
    EXPECT_EQ(first[1].substr(0, 7), "enter:A");
    EXPECT_EQ(first[2].substr(0, 7), "enter:B");
    EXPECT_EQ(run(), first);
}

// Callbacks may destroy or disable anything, the other side included, at once.
TEST(Contacts, CallbacksMayDestroyTheOtherSideImmediately) {
    struct Smasher : Component {
        void OnCollisionEnter(const Collision& c) override { Object::DestroyImmediate(c.gameObject); }
    };
    World world;
    Box("Ground", {0, 0, 0}, {20, 1, 4});
    GameObject* a = Ball("A", {-2, 2, 0});
    GameObject* b = Ball("B", {2, 2, 0});
    a->AddComponent<Smasher>();
    auto* bLog = b->AddComponent<ContactLog>();
    world.RunFrames(40, kStep);
    EXPECT_EQ(GameObject::Find("Ground"), nullptr);
    // B landed in the same step as A: its report was delivered or dropped with the ground; either
    // way B falls now instead of standing on nothing.
    EXPECT_LE(bLog->Count("enter"), 1);
    EXPECT_LT(Y(b), 0.9f);
}

TEST(Contacts, IgnoredLayerPairsPassThroughEachOther) {
    World world;
    int hero = LayerMask::NameToLayer("QRX-Hero");
    int terrain = LayerMask::NameToLayer("QRX-Terrain");
    GameObject* high = Box("High", {0, 0, 0}, {4, 1, 4});
    high->layer = terrain;
    Box("Low", {0, -5, 0}, {4, 1, 4});  // Default
    GameObject* ball = Ball("Ball", {0, 2, 0});
    ball->layer = hero;
    Physics::IgnoreLayerCollision(hero, terrain);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(terrain, hero));
    auto* log = ball->AddComponent<ContactLog>();
    world.RunFrames(120, kStep);
    ASSERT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(log->First("enter")->other, "Low");
    EXPECT_NEAR(Y(ball), -4.0f, 0.02f);

    // Collisions back on: the ball, now overlapping nothing, is lifted onto High when dropped again.
    Physics::IgnoreLayerCollision(hero, terrain, false);
    ball->transform()->SetPosition({0, 2, 0});
    world.RunFrames(120, kStep);
    EXPECT_NEAR(Y(ball), 1.0f, 0.02f);
}

// Inside one body, each collider keeps its own layer: the part on an ignored layer passes
// through, the other part stops the body.
TEST(Contacts, CompoundChildrenAreFilteredByTheirOwnLayer) {
    World world;
    int hero = LayerMask::NameToLayer("QRX-Hero");
    int terrain = LayerMask::NameToLayer("QRX-Terrain");
    Box("Ground", {0, 0, 0}, {4, 1, 4})->layer = terrain;
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetPosition({0, 4, 0});
    body->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
    Box("Feet", {0, 4, 0}, {1, 1, 1}, body)->layer = hero;  // ignores the ground
    Box("Head", {0, 6, 0}, {1, 1, 1}, body);                // Default: stands on it
    Physics::IgnoreLayerCollision(hero, terrain);
    world.RunFrames(150, kStep);
    // Head's bottom rests on the ground's top (0.5): Head centre at 1.0, body origin 2 below it.
    EXPECT_NEAR(body->transform()->position().y, -1.0f, 0.03f);
}

}  // namespace
