/*
 * Checks which colliders take part in the physics, which body they belong to, and what shape and
 * place they have there. A test builds a small scene in its own World, steps it by `kStep`,
 * changes a component, an object or a scale, and steps again. Results are read from resting
 * heights, from rays, which see changes without a step, and from the `ContactLog` of the object
 * that carries the body. The Shapes tests do the same for capsules, valid and invalid.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

// The hero's layout: the body on the root, its collider on a child whose scale the roll halves.
struct Hero {
    GameObject* root;
    GameObject* shape;
    Rigidbody* body;
    ContactLog* log;
};

// Builds the hero standing with its feet at `position`. The log sits on the root beside the body,
// so what it records are the callbacks that reach the body's object, though the collider is on the
// child. Rotation is frozen so that the box stays upright and the root's height alone tells where
// the feet are.
Hero MakeHero(glm::vec3 position) {
    Hero hero;
    hero.root = GameObject::Create("Hero");
    hero.root->transform()->SetPosition(position);
    hero.body = hero.root->AddComponent<Rigidbody>();
    hero.body->constraints = RigidbodyConstraints::FreezeRotation;
    hero.log = hero.root->AddComponent<ContactLog>();
    hero.shape = GameObject::Create("Collider", hero.root);
    hero.shape->transform()->SetLocalPosition({0, 1, 0});
    hero.shape->transform()->SetLocalScale({1, 2, 1});
    hero.shape->AddComponent<BoxCollider>();  // 1 × 2 × 1 once scaled, bottom at the root
    return hero;
}

// Height of the first surface straight below `from`.
float TopOf(glm::vec3 from) {
    // A miss gives -1000, far from the heights the tests expect, so a missing surface fails the
    // comparison instead of looking like a surface at 0.
    RaycastHit hit;
    if (!Physics::Raycast(from, {0, -1, 0}, 100, Physics::AllLayers, hit)) return -1000;
    return hit.point.y;
}

TEST(Membership, ChildCollidersMoveWithTheBodyAndReportToItsObject) {
    World world;
    Box("Ground", {0, -0.5f, 0}, {20, 1, 4});  // top at 0
    Hero hero = MakeHero({0, 3, 0});
    // Holds before the first step: the child's collider finds the body on its parent as soon as
    // both exist.
    EXPECT_EQ(hero.shape->GetComponent<Collider>()->attachedRigidbody(), hero.body);

    ASSERT_TRUE(StepUntil(world, [&] { return hero.log->Count("enter") > 0; }));
    world.RunFrames(30, kStep);
    EXPECT_NEAR(hero.root->transform()->position().y, 0.0f, 0.01f) << "the child's box stands on the ground";
    const ContactPoint& p = hero.log->First("enter")->contacts.back();
    // The inverse transform also undoes the scale: a landing at world height 0 under a centre at 1
    // gives (0 - 1) / 2 = -0.5, the bottom of a unit box. A point reported in another frame, or
    // for the root, would miss this.
    glm::vec3 local = hero.shape->transform()->InverseTransformPoint(p.point);
    EXPECT_LT(local.y, -0.4f) << "in the collider object's frame the landing is at its bottom";

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 0.01f);
    EXPECT_EQ(hit.gameObject, hero.shape);
    EXPECT_EQ(hit.rigidbody, hero.body);

    // The roll: half the height, the centre halved too, so the feet stay on the ground.
    hero.shape->transform()->SetLocalScale({1, 1, 1});
    // Centre at 0.5 with half height 0.5 spans 0 to 1. Changing the scale alone would leave the
    // box from 0.5 to 1.5 and the feet off the ground.
    hero.shape->transform()->SetLocalPosition({0, 0.5f, 0});
    EXPECT_NEAR(TopOf({0, 5, 0}), 1.0f, 0.01f) << "queries see the new size at once";
    world.RunFrames(30, kStep);
    EXPECT_NEAR(hero.root->transform()->position().y, 0.0f, 0.01f);
    EXPECT_EQ(hero.log->Count("enter"), 1) << "reshaping keeps the contact going";
    EXPECT_EQ(hero.log->Count("exit"), 0);
}

TEST(Membership, RigidbodyAddedAndRemovedAtRunTime) {
    World world;
    Box("Ground", {0, -0.5f, 0}, {20, 1, 4});
    GameObject* crate = Box("Crate", {0, 3, 0}, {1, 1, 1});
    world.RunFrames(10, kStep);
    EXPECT_FLOAT_EQ(Y(crate), 3.0f) << "a collider alone is static";

    auto* body = crate->AddComponent<Rigidbody>();
    // 80 frames are 1.6 s; the fall of 2.5 units takes about 0.7 s, which leaves time to settle.
    world.RunFrames(80, kStep);
    EXPECT_NEAR(Y(crate), 0.5f, 0.02f);
    EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), body);

    // Lifted while it still has its body, which then goes before the next step. Were it still
    // dynamic, 20 frames (0.4 s) would drop it by about 0.8.
    crate->transform()->SetPosition({0, 3, 0});
    Object::DestroyImmediate(body);
    world.RunFrames(20, kStep);
    EXPECT_FLOAT_EQ(Y(crate), 3.0f) << "static again";
    EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    EXPECT_NEAR(TopOf({0, 10, 0}), 3.5f, 1e-3f);
}

// Display-only copies of the hero are made with Instantiate and drop their colliders; a
// collider marked for destruction takes no part even before the end of the frame.
TEST(Membership, CopiesCollideUntilTheirColliderIsDestroyed) {
    World world;
    Box("Ground", {0, -0.5f, 0}, {20, 1, 4});
    Hero hero = MakeHero({0, 0.5f, 0});
    world.RunFrames(30, kStep);
    GameObject* copy = GameObject::Instantiate(*hero.root);
    // Moved aside before the next step, as the copy starts in the same place as the original and
    // their boxes would push each other. At x = 4 it is still above the ground, which reaches from
    // -10 to 10.
    copy->transform()->SetPosition({4, 0.5f, 0});
    world.RunFrames(30, kStep);
    EXPECT_NEAR(Y(copy), 0.0f, 0.01f) << "the copy has its own body and collider";

    // Destroys the collider alone: the copy keeps its body, and in 0.6 s of free fall it drops
    // well below -1.
    Object::Destroy(copy->FindChild("Collider")->GetComponent<Collider>());
    world.RunFrames(30, kStep);
    EXPECT_LT(Y(copy), -1.0f) << "without its collider the copy falls through";
    EXPECT_NEAR(Y(hero.root), 0.0f, 0.01f) << "the original is untouched";
}

TEST(Membership, InactiveOrRemovedCollidersTakeNoPartAndEndContactsSilently) {
    World world;
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 4});
    GameObject* ball = Ball("Ball", {0, 0.5f, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    auto* log = ball->AddComponent<ContactLog>();
    world.RunFrames(150, kStep);
    ASSERT_EQ(log->Count("enter"), 1);
    // Must hold before going on: the checks below are about waking a body, and one still awake
    // would fall without proving that.
    ASSERT_TRUE(body->IsSleeping());

    ground->SetActive(false);
    world.RunFrames(10, kStep);
    EXPECT_LT(Y(ball), 0.4f) << "a sleeping body wakes when its support leaves";
    // Contacts cut short by switching the ground off send no exit, unlike contacts that end by
    // moving apart.
    EXPECT_EQ(log->Count("exit"), 0);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 9.0f, Physics::AllLayers, hit));

    ground->SetActive(true);
    ball->transform()->SetPosition({0, 0.5f, 0});
    world.RunFrames(150, kStep);
    // The earlier contact was forgotten with the ground, so landing again counts as a new enter.
    EXPECT_EQ(log->Count("enter"), 2);
    ASSERT_TRUE(body->IsSleeping());
    Object::DestroyImmediate(ground->GetComponent<Collider>());
    world.RunFrames(10, kStep);
    EXPECT_LT(Y(ball), 0.4f);
    EXPECT_EQ(log->Count("exit"), 0);
}

// The inner scope ends the first World before the second begins, so a gravity that outlived its
// World would show up here.
TEST(Membership, EachWorldHasItsOwnPhysicsThatEndsWithIt) {
    {
        World world;
        Box("Ground", {0, -0.5f, 0}, {20, 1, 4});
        Ball("Ball", {0, 3, 0});
        Physics::SetGravity({0, -1, 0});
        world.RunFrames(10, kStep);
    }
    World world;
    GameObject* ball = Ball("Ball", {0, 3, 0});
    EXPECT_EQ(Physics::gravity(), glm::vec3(0, -9.81f, 0)) << "a new world starts from the defaults";
    world.RunFrames(10, kStep);
    // 0.2 s under default gravity drops the ball by a little over 0.2; under the first World's
    // gravity of 1 it would be about 0.02 and the check would fail.
    EXPECT_LT(Y(ball), 2.8f);
}

}  // namespace

namespace {

// Capsules stand by their axis and scale; bounds() follows the shape as placed.
TEST(Shapes, CapsulesRestByTheirAxisAndScaleAndBoundsFollowTheShape) {
    struct Case {
        int direction;
        glm::vec3 scale;
        float restingY;     // centre height on a ground whose top is 0
        glm::vec3 extents;  // of bounds() at rest
    };
    const Case cases[] = {
        {1, {1, 1, 1}, 1.0f, {0.5f, 1.0f, 0.5f}},  // standing: height 2
        {0, {1, 1, 1}, 0.5f, {1.0f, 0.5f, 0.5f}},  // lying along x
        {1, {1, 2, 1}, 2.0f, {0.5f, 2.0f, 0.5f}},  // standing, twice as tall
        {1, {2, 1, 2}, 1.0f, {1.0f, 1.0f, 1.0f}},  // radius 1, height 2: a sphere
    };
    for (const Case& c : cases) {
        // Makes a number that tells the cases apart: direction 1 with scale (1, 2, 1) gives 100 +
        // 20 + 1 = 121.
        SCOPED_TRACE(c.direction * 100 + static_cast<int>(c.scale.y * 10 + c.scale.x));
        World world;
        Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
        GameObject* pill = GameObject::Create("Pill");
        pill->transform()->SetPosition({0, 5, 0});
        pill->transform()->SetLocalScale(c.scale);
        auto* capsule = pill->AddComponent<CapsuleCollider>();
        capsule->direction = c.direction;
        // Without this a standing capsule could tip over, and its resting height would no longer
        // tell its axis.
        pill->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
        world.RunFrames(150, kStep);
        EXPECT_NEAR(Y(pill), c.restingY, 0.02f);
        Bounds b = capsule->bounds();
        EXPECT_NEAR(b.extents.x, c.extents.x, 1e-4f);
        EXPECT_NEAR(b.extents.y, c.extents.y, 1e-4f);
        EXPECT_NEAR(b.extents.z, c.extents.z, 1e-4f);
        EXPECT_TRUE(b.Contains(pill->transform()->position()));
    }
}

TEST(Shapes, ABadShapeIsLoggedAndTakesNoPart) {
    World world;
    ErrorCapture errors;
    GameObject* wall = GameObject::Create("Wall");
    auto* capsule = wall->AddComponent<CapsuleCollider>();
    // Directions are axis numbers, 0 for x and 1 for y; 3 names no axis, so the collider is left
    // out of rays and steps until the value is mended.
    capsule->direction = 3;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, Physics::AllLayers, hit));
    world.RunFrames(3, kStep);
    // The ray and the three steps each meet the bad shape, yet they share a single line.
    EXPECT_EQ(errors.lines.size(), 1u) << "once, not every step";
    capsule->direction = 1;
    // The mended shape is met without a step in between. Its centre is at 0 and its half height is
    // 1, hence the hit at 1.
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
}

}  // namespace
