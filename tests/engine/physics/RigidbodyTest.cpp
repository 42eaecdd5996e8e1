/*
 * Steps rigid bodies through small scenes and checks the velocity, position and rotation they end
 * up with under forces, gravity, kinematic switching, sleep, constraints, teleports and refused
 * input. A test declares its World first, then creates objects and sets up their bodies, then
 * advances time with Step or RunFrames. Writes to a body or transform between steps are input for
 * the following step, and reads after it show the outcome. A step lasts kStep, 0.02 s, from which
 * the expected numbers follow.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "PhysicsScene.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

// The jump's fall starts with a velocity change; the next step must move with exactly that.
TEST(Rigidbody, ForceModesChangeVelocityAsTheirUnitsSay) {
    // Three modes are given amounts that reach the same -7 by different routes; Impulse divides by
    // mass but does not multiply by the step time, so -7 / 2 = -3.5.
    struct Case {
        ForceMode mode;
        float amount;
        float expected;  // velocity after one step, mass 2, no gravity
    };
    const Case cases[] = {
        {ForceMode::VelocityChange, -7.0f, -7.0f},
        {ForceMode::Impulse, -7.0f, -3.5f},
        {ForceMode::Force, -700.0f, -7.0f},         // 700 / 2 × 0.02
        {ForceMode::Acceleration, -350.0f, -7.0f},  // 350 × 0.02
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        World world;
        GameObject* ball = Ball("Ball", {0, 10, 0});
        auto* body = ball->GetComponent<Rigidbody>();
        body->useGravity = false;
        body->mass = 2.0f;
        world.Step(kStep);
        body->AddForce({0, c.amount, 0}, c.mode);
        EXPECT_FLOAT_EQ(body->velocity().y, 0.0f) << "applied by the next step";
        world.Step(kStep);
        EXPECT_NEAR(body->velocity().y, c.expected, 1e-4f);
        // The step already moves the body with its new velocity for the full 0.02 s: -7 gives 10 -
        // 0.14 = 9.86, and -3.5 gives 9.93.
        EXPECT_NEAR(Y(ball), 10.0f + c.expected * kStep, 1e-4f);
        world.Step(kStep);
        EXPECT_NEAR(body->velocity().y, c.expected, 1e-4f) << "once, not every step";
    }
    World world;
    GameObject* ball = Ball("Ball", {0, 10, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    world.Step(kStep);
    // One step of gravity has already given about -0.196, so the value expected below is -0.196 -
    // 7 - 0.196 = -7.392.
    float before = body->velocity().y;
    body->AddForce({0, -7, 0}, ForceMode::VelocityChange);
    world.Step(kStep);
    EXPECT_NEAR(body->velocity().y, before - 7.0f - 9.81f * kStep, 1e-4f) << "with gravity on, gravity adds";
}

// The hero is moved by code while kinematic (flights): it must not fall, and whatever it runs
// into, nothing is shoved through a wall.
TEST(Rigidbody, KinematicBodyMovedByCodeDoesNotFallAndPushesNothingThroughWalls) {
    World world;
    Box("Ground", {0, -0.5f, 0}, {20, 1, 4});  // top at 0
    Box("Wall", {2, 1, 0}, {0.2f, 2, 4});      // left face at 1.9
    GameObject* crate = GameObject::Create("Crate");
    // The crate is 1 wide, so it spans x 0.7 to 1.7 and has 0.2 of room before the wall's face.
    crate->transform()->SetPosition({1.2f, 0.5f, 0});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();
    auto* crateLog = crate->AddComponent<ContactLog>();
    GameObject* mover = GameObject::Create("Mover");
    // At y = 0.6 the box hangs 0.1 above the ground, so a fall would show as a change of height.
    mover->transform()->SetPosition({-3, 0.6f, 0});
    mover->AddComponent<BoxCollider>();
    auto* body = mover->AddComponent<Rigidbody>();
    body->isKinematic = true;  // gravity stays on: it must not matter
    auto* moverLog = mover->AddComponent<ContactLog>();
    world.RunFrames(20, kStep);

    for (int i = 0; i < 100; ++i) {  // 0.07 per frame: from x = -3 to x = 4, through the wall
        glm::vec3 target = mover->transform()->position() + glm::vec3(0.07f, 0, 0);
        mover->transform()->SetPosition(target);
        world.Step(kStep);
        ASSERT_TRUE(glm::all(glm::epsilonEqual(mover->transform()->position(), target, 1e-5f)))
            << "physics never moves a kinematic body, frame " << i;
        ASSERT_LT(crate->transform()->position().x, 1.9f)
            << "the crate stays on its side of the wall, frame " << i;
    }
    world.RunFrames(20, kStep);
    EXPECT_LT(crate->transform()->position().x + 0.5f, 1.91f) << "left behind on its own side";
    EXPECT_NEAR(mover->transform()->position().y, 0.6f, 1e-5f);
    // 0.07 per step amounts to 3.5 units per second, yet moves made through the transform leave
    // the velocity at zero.
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    // The position checks would also hold if the mover had passed the crate without touching it,
    // so the contact is checked separately.
    EXPECT_GE(crateLog->Count("enter"), 1) << "it did meet the crate";
    for (auto& e : moverLog->entries)
        EXPECT_NE(e.other, "Wall") << "kinematic against static reports nothing";
    EXPECT_NEAR(GameObject::Find("Wall")->transform()->position().x, 2.0f, 1e-6f);
}

TEST(Rigidbody, SwitchingKinematicStopsAndRestartsTheBodyFromRest) {
    World world;
    GameObject* ball = Ball("Ball", {0, 20, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    world.RunFrames(20, kStep);
    EXPECT_LT(body->velocity().y, -3.0f);
    body->isKinematic = true;
    world.Step(kStep);
    float held = Y(ball);
    world.RunFrames(30, kStep);
    EXPECT_FLOAT_EQ(Y(ball), held);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    body->isKinematic = false;
    world.Step(kStep);
    // Speed kept from before the switch would show here as about -4.1 instead of -0.196.
    EXPECT_NEAR(body->velocity().y, -9.81f * kStep, 1e-4f) << "falls again, starting at rest";
    EXPECT_LT(Y(ball), held);
}

TEST(Rigidbody, SleepHoldsTheBodyUntilWokenOrPushed) {
    World world;
    GameObject* ball = Ball("Ball", {0, 20, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    world.RunFrames(5, kStep);
    // Sleep takes effect at once: the flag and the zeroed velocity are read with no step in
    // between.
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    float held = Y(ball);
    world.RunFrames(30, kStep);
    EXPECT_FLOAT_EQ(Y(ball), held);
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    world.RunFrames(5, kStep);
    EXPECT_LT(Y(ball), held);

    body->Sleep();
    // The push alone has to wake the body, as WakeUp is not called this time; 5 minus one step of
    // gravity leaves about 4.8.
    body->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    world.Step(kStep);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_GT(body->velocity().y, 4.0f);
}

// The hero must not tip over when it lands on an edge; frozen position axes keep it in its lane.
TEST(Rigidbody, ConstraintsFreezeRotationAndPositionAxes) {
    auto landOnEdge = [](RigidbodyConstraints constraints) {
        World world;
        Box("Ledge", {0, 0, 0}, {2, 1, 2});  // its edge at x = 1
        GameObject* crate = GameObject::Create("Crate");
        // The crate covers x 0.8 to 1.8 but the ledge ends at 1, so its centre is 0.3 past the
        // support and it tips when free to turn.
        crate->transform()->SetPosition({1.3f, 2, 0});
        crate->AddComponent<BoxCollider>();
        crate->AddComponent<Rigidbody>()->constraints = constraints;
        world.RunFrames(60, kStep);
        return crate->transform()->rotation();
    };
    glm::quat free = landOnEdge(RigidbodyConstraints::None);
    // The w of a unit quaternion is the cosine of half the angle, so 0.999 means a tilt of about 5
    // degrees; abs is needed because q and -q are the same rotation.
    EXPECT_LT(std::abs(free.w), 0.999f) << "without constraints the crate tips off the edge";
    glm::quat frozen = landOnEdge(RigidbodyConstraints::FreezeRotation);
    EXPECT_NEAR(std::abs(frozen.w), 1.0f, 1e-6f);

    World world;
    GameObject* ball = Ball("Ball", {0, 5, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    body->useGravity = false;
    body->constraints = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ;
    body->AddForce({3, 2, 3}, ForceMode::VelocityChange);
    world.RunFrames(10, kStep);
    EXPECT_FLOAT_EQ(ball->transform()->position().x, 0.0f);
    EXPECT_FLOAT_EQ(ball->transform()->position().z, 0.0f);
    EXPECT_NEAR(Y(ball), 5.0f + 2.0f * 10 * kStep, 1e-3f);
}

// Lane changes move the hero's transform by code while physics carries it: the body must be
// where code put it at the next step, keep standing, and gain no velocity from the move.
TEST(Rigidbody, MovingTheTransformByCodeIsATeleportWithoutAJolt) {
    World world;
    Box("Ground", {0, 0, 0}, {20, 1, 4});
    GameObject* ball = Ball("Ball", {0, 1, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    auto* log = ball->AddComponent<ContactLog>();
    world.RunFrames(20, kStep);
    for (int i = 1; i <= 10; ++i) {
        // Only x jumps; y stays as physics last left it. Taken as motion, 0.25 per step would be a
        // speed of 12.5.
        ball->transform()->SetPosition({0.25f * i, Y(ball), 0});
        world.Step(kStep);
        EXPECT_NEAR(ball->transform()->position().x, 0.25f * i, 1e-3f);
        EXPECT_LT(glm::length(body->velocity()), 0.05f);
    }
    EXPECT_NEAR(Y(ball), 1.0f, 0.01f);
    // The one enter is from the first landing: ten jumps along the ground neither end that contact
    // nor begin a new one.
    EXPECT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(log->Count("exit"), 0);
}

TEST(Rigidbody, GravityIsSettable) {
    World world;
    EXPECT_EQ(Physics::gravity(), glm::vec3(0, -9.81f, 0));
    Physics::SetGravity({0, -20, 0});
    GameObject* ball = Ball("Ball", {0, 10, 0});
    world.Step(kStep);
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -0.4f, 1e-4f);
    ball->GetComponent<Rigidbody>()->useGravity = false;
    world.Step(kStep);
    // Turning gravity off stops further gain but keeps the speed already reached, -20 × 0.02 =
    // -0.4.
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -0.4f, 1e-4f);
}

TEST(Rigidbody, BadValuesAreRefusedWithALogLine) {
    World world;
    ErrorCapture errors;
    GameObject* ball = Ball("Ball", {0, 10, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    body->useGravity = false;
    body->SetVelocity({0, std::nanf(""), 0});
    body->AddForce({std::numeric_limits<float>::infinity(), 0, 0});
    body->mass = -1.0f;
    world.RunFrames(3, kStep);
    // One line for each bad value, although three steps run after the mass is set: a report per
    // step would give five.
    EXPECT_EQ(errors.lines.size(), 3u);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(Y(ball), 10.0f);
}

}  // namespace
