#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/CameraController.h"
#include "game/CameraSpring.h"
#include "game/HeroController.h"
#include "meta/Modules.h"

namespace cameratest {
namespace {

using namespace engine;
using namespace Korvane::Dashvale;

constexpr float kFrame = 1.0f / 60.0f;
constexpr glm::vec3 kOrigin{0.0f, 8.0f, -11.0f};
constexpr glm::vec3 kAngle{15.0f, 0.0f, 0.0f};

// The spring written out in doubles, one axis at a time, as the feel was tuned.
struct Reference {
    double result, velocity;
};
Reference Spring(double current, double target, double velocity, double smooth, double dt) {
    const double t = std::max(0.0001, smooth), omega = 2.0 / t, x = omega * dt;
    const double e = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x);
    const double change = current - target, temp = (velocity + omega * change) * dt;
    const double v = (velocity - omega * temp) * e;
    const double r = target + (change + temp) * e;
    if ((target - current) * (r - target) > 0.0) return {target, 0.0};
    return {r, v};
}

TEST(CameraSpring, MatchesTheSpringOnATableOfCases) {
    struct Case {
        float current, target, velocity, smooth, dt;
    };
    const Case cases[] = {
        {0, 10, 0, 0.25f, kFrame},   {10, 0, 0, 0.25f, kFrame}, {0, 10, 5, 0.25f, kFrame},
        {0, 10, -20, 0.25f, kFrame}, {3, 3, 0, 0.25f, kFrame},  {0, 10, 0, 0.01f, kFrame},
        {0, 10, 0, 0.0f, kFrame},    {0, 10, 0, 1.0f, 0.1f},    {-5, 2, 1, 0.5f, 1.0f / 30},
        {0, 1, 80, 0.25f, kFrame},   {0, 10, 0, 0.25f, 0.0f},   {100, -100, 0, 2.0f, 0.3333f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " v " << c.velocity << " T "
                                        << c.smooth << " dt " << c.dt);
        glm::vec3 velocity(c.velocity, 0.0f, -c.velocity);
        const glm::vec3 got = CameraSpring::Step({c.current, 0.0f, -c.current}, {c.target, 0.0f, -c.target},
                                                 velocity, c.smooth, c.dt);
        const Reference want = Spring(c.current, c.target, c.velocity, c.smooth, c.dt);
        EXPECT_NEAR(got.x, want.result, 1e-3);
        EXPECT_NEAR(got.z, -want.result, 1e-3);
        EXPECT_NEAR(velocity.x, want.velocity, 1e-2);
        EXPECT_EQ(got.y, 0.0f);
    }
}

// A push past the target stops on it with no velocity left, rather than swinging back.
TEST(CameraSpring, APassedTargetIsHeldWithNoVelocity) {
    glm::vec3 velocity(500.0f, 0.0f, 0.0f);
    EXPECT_EQ(CameraSpring::Step({0, 0, 0}, {1, 0, 0}, velocity, 0.25f, kFrame), glm::vec3(1, 0, 0));
    EXPECT_EQ(velocity, glm::vec3(0.0f));
}

TEST(CameraSpring, AnglesEaseTheShortWayAcrossZero) {
    EXPECT_EQ(CameraSpring::NearestAngles({359, 10, 0}, {1, 20, 358}), glm::vec3(361, 20, -2));
    EXPECT_EQ(CameraSpring::NearestAngles({15, 0, 0}, {15, 0, 0}), glm::vec3(15, 0, 0));
}

class CameraWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        Modules::statusGame = StatusGame::play;
        Modules::allowUseHoverbike = false;
        hero = GameObject::Create("Hero");
        heroController = hero->AddComponent<HeroController>();
        hero->SetActive(false);  // the hero's own motion is not under test here
        Modules::mainCharacter = hero;
        cameraObject = GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<CameraController>();
        camera->originPoint = kOrigin;
        camera->originAngle = kAngle;
    }
    void TearDown() override {
        Modules::mainCharacter = nullptr;
        Modules::statusGame = StatusGame::menu;
        Modules::allowUseHoverbike = true;
        Modules::useJumper = Modules::useRocket = Modules::useCable = false;
    }
    void Step(int frames = 1) { world.RunFrames(frames, kFrame); }
    // Hands over and lets the camera settle behind the standing hero.
    void HandOver() {
        Step(8);
        ASSERT_TRUE(camera->mesStartFollow);
        Step(180);
    }
    glm::vec3 CameraPosition() const { return cameraObject->transform()->position(); }

    World world;
    GameObject* hero = nullptr;
    HeroController* heroController = nullptr;
    GameObject* cameraObject = nullptr;
    CameraController* camera = nullptr;
};

// The main page's animation holds the camera until it reaches its run pose.
TEST_F(CameraWorld, HandsOverOnlyAtTheRunState) {
    auto controller = std::make_shared<AnimatorController>("Camera");
    controller->AddState("CameraMenuIdle");
    controller->AddState("CameraMenuRun");
    controller->AddTrigger("TriPlay");
    AnimatorTransition play;
    play.from = "CameraMenuIdle";
    play.to = "CameraMenuRun";
    play.conditions = {{"TriPlay"}};
    controller->AddTransition(play);
    auto* animator = cameraObject->AddComponent<Animator>();
    animator->SetController(controller);
    Step(30);
    EXPECT_FALSE(camera->mesStartFollow);
    EXPECT_FALSE(camera->objectFollow);

    animator->SetTrigger("TriPlay");
    Step(8);
    EXPECT_TRUE(camera->mesStartFollow);
    EXPECT_EQ(camera->objectFollow.get(), hero);
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(camera->deltaPoint, kOrigin);
    EXPECT_EQ(camera->originDeltaPoint, kOrigin);
    EXPECT_EQ(camera->deltaAngle, kAngle);
    EXPECT_EQ(heroController->cameraController.get(), camera) << "the hero drives the follow time";
}

// A lane change and a jump: each frame is exactly the spring towards hero + offset, the camera
// never passes its target on any axis, and it settles on the offset once the hero stops.
TEST_F(CameraWorld, FollowsLaneChangesAndJumpsWithoutOvershoot) {
    Modules::allowUseHoverbike = true;  // no height compensation: the plain follow
    HandOver();
    glm::vec3 velocity = camera->velocityPoint;
    glm::vec3 expected = CameraPosition();
    for (int frame = 0; frame < 120; ++frame) {
        const float t = static_cast<float>(frame) * kFrame;
        const float x = std::min(t / 0.18f, 1.0f) * 2.5f;  // lane change right
        const float y = t < 0.4f ? 0.0f : std::max(0.0f, 6.0f * std::sin((t - 0.4f) * 4.0f));  // jump
        hero->transform()->SetPosition({x, y, 0.0f});
        const glm::vec3 target = glm::vec3(x, y, 0.0f) + kOrigin;
        expected = CameraSpring::Step(expected, target, velocity, camera->timeFollow, kFrame);
        Step();
        ASSERT_NEAR(glm::distance(CameraPosition(), expected), 0.0f, 1e-3f) << "frame " << frame;
        EXPECT_LE(CameraPosition().x, 2.5f + 1e-4f) << "passed the new lane at frame " << frame;
    }
    Step(120);
    EXPECT_NEAR(glm::distance(CameraPosition(), hero->transform()->position() + kOrigin), 0.0f, 1e-3f);
    const glm::vec3 angles = cameraObject->transform()->eulerAngles();
    EXPECT_NEAR(angles.x, 15.0f, 1e-2f);
}

// Under a ceiling the camera rises 60 % as much as the hero, up to 14 units above the track;
// below the track the lower ground is used; flights and the hoverbike keep the full offset.
TEST_F(CameraWorld, HeightCompensationTable) {
    HandOver();
    struct Case {
        float y;
        bool hoverbike, jumper, flyScene, hidden;
        float offsetY;
    };
    const Case cases[] = {
        {-1.0f, false, false, false, false, 8.0f},         {4.0f, false, false, false, false, 6.0f},
        {13.9f, false, false, false, false, 8.0f - 5.96f}, {14.0f, false, false, false, false, 8.0f},
        {20.0f, false, false, false, false, 8.0f},         {-10.0f, false, false, false, false, 8.0f - 4.28f},
        {4.0f, true, false, false, false, 8.0f},           {4.0f, false, true, false, false, 8.0f},
        {4.0f, false, false, true, false, 8.0f},           {4.0f, false, false, false, true, 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Modules::allowUseHoverbike = c.hoverbike;
        Modules::useJumper = c.jumper;
        Modules::statusGame = c.flyScene ? StatusGame::flyScene : StatusGame::play;
        heroController->hideMeshBonus = c.hidden;
        EXPECT_NEAR(camera->FollowOffset(*hero, c.y).y, c.offsetY, 1e-4f);
    }
    // A gate's camera point is no hero: it is compensated.
    Modules::allowUseHoverbike = false;
    Modules::useJumper = false;
    Modules::statusGame = StatusGame::play;
    GameObject* gate = GameObject::Create("pointFllow");
    EXPECT_NEAR(camera->FollowOffset(*gate, 4.0f).y, 6.0f, 1e-4f);
}

// A fixed pose is held for its time, then the follow resumes with the time the pose set;
// the main-page reset puts the camera back on its pose and waits for the next hand-over.
TEST_F(CameraWorld, HeldPoseAndMainPageReset) {
    HandOver();
    camera->SetPointAngle({0.0f, 19.5f, -5.5f}, {25.0f, 0.0f, 0.0f}, 1.5f, 1.0f);
    Step(60);
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f, 19.5f, -5.5f));
    EXPECT_FALSE(camera->allowFollow);
    Step(40);
    EXPECT_TRUE(camera->allowFollow);
    EXPECT_EQ(camera->timeFollow, 1.0f);
    EXPECT_LT(CameraPosition().y, 19.5f);

    camera->UpdateDeltaPoint({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(camera->deltaPoint, kOrigin + glm::vec3(0, 3, 0));
    camera->ResetDeltaPoint();
    EXPECT_EQ(camera->deltaPoint, kOrigin);

    camera->CallStart();
    EXPECT_EQ(camera->timeFollow, 0.25f);
    EXPECT_EQ(camera->deltaPoint, glm::vec3(0.0f));
    EXPECT_NEAR(glm::distance(CameraPosition(), kOrigin), 0.0f, 1e-4f);
    Object::DestroyImmediate(hero);  // the reset destroys the hero the camera followed
    Step(30);
    EXPECT_NEAR(glm::distance(CameraPosition(), kOrigin), 0.0f, 1e-4f) << "nothing to follow: it stays";
}

}  // namespace
}  // namespace cameratest
