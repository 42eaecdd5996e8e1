#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UIRenderer.h"
#include "game/HeroController.h"
#include "game/HeroHooks.h"
#include "game/HeroTuning.h"
#include "game/PageMainGameInput.h"
#include "meta/Modules.h"

namespace herotest {

using namespace engine;
using namespace Korvane::Dashvale;

// Stands in for the contact classification: a contact while the hero falls after an action is
// a landing.
class LandingProbe : public Component {
  public:
    HeroController* hero = nullptr;
    int landings = 0;
    void OnCollisionEnter(const Collision&) override {
        if (!hero->checkFalling) return;
        ++landings;
        hero->HandleOnTerrain();
    }
};

// The power-up side as far as the tests need it: it counts what the hero asked for.
class HookLog : public Component, public HeroHooks {
  public:
    int useSkis = 0, flightEnded = 0, belowBonusRoad = 0;
    void UseSkis(HeroController&) override { ++useSkis; }
    void FlightItemEnded(HeroController&) override { ++flightEnded; }
    void BelowBonusRoad(HeroController&) override { ++belowBonusRoad; }
    // Objects named "Obstacle…" are obstacles; "…Never" ones are never cleared.
    bool IsObstacle(const GameObject& object, bool& neverDestroy) const override {
        neverDestroy = object.name.ends_with("Never");
        return object.name.starts_with("Obstacle");
    }
};

// The Modules values the tests change, put back afterwards (other tests of the executable share them).
struct ModulesSnapshot {
    StatusGame statusGame = Modules::statusGame;
    std::string gameGuide = Modules::gameGuide;
    int stepGuide = Modules::stepGuide;
    float speedGame = Modules::speedGame;
    float speedAddMoreUse = Modules::speedAddMoreUse;
    int valueSensitivity = Modules::valueSensitivity;
    int distanceEnemy = Modules::distanceEnemy;
    bool allowUseHoverbike = Modules::allowUseHoverbike;
    void Restore() const {
        Modules::statusGame = statusGame;
        Modules::gameGuide = gameGuide;
        Modules::stepGuide = stepGuide;
        Modules::speedGame = speedGame;
        Modules::speedAddMoreUse = speedAddMoreUse;
        Modules::valueSensitivity = valueSensitivity;
        Modules::distanceEnemy = distanceEnemy;
        Modules::allowUseHoverbike = allowUseHoverbike;
        ClearPowerUps();
        Modules::mainCharacter = nullptr;
        Modules::pageMainGame = nullptr;
        Modules::panelGameGuide = nullptr;
    }
    static void ClearPowerUps() {
        Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = false;
        Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useBonus = false;
    }
};

// A headless run: flat ground, the hero standing on it in the middle lane with the game's
// tuning, real physics with the tuned gravity, and the main page's input on a full-screen touch area of a 540
// × 960 screen, fed through engine::Input.
class HeroWorld : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Screen::width = 540;
        Screen::height = 960;
        Screen::dpi = 160.0f;
        Input::Reset();
        world.AddSystem(&events);
        Physics::SetGravity({0.0f, tuning.gravity, 0.0f});
        Modules::gameGuide = "NO";
        Modules::stepGuide = 0;
        Modules::speedGame = 0.78f;
        Modules::speedAddMoreUse = 1.0f;
        ModulesSnapshot::ClearPowerUps();
        BuildGround();
        BuildHero();
        BuildInput();
        Modules::statusGame = StatusGame::play;
        Step(2);
        hero->ReStart();
        Step(30);
    }
    void TearDown() override {
        Time::timeScale = 1.0f;
        Input::Reset();
        saved.Restore();
    }

    void BuildGround() {
        GameObject* ground = GameObject::Create("Ground");
        ground->layer = LayerMask::NameToLayer("QRX-Terrain");
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<BoxCollider>()->size = {30.0f, 1.0f, 400.0f};
    }

    GameObject* Block(const std::string& name, const std::string& layer, glm::vec3 centre, glm::vec3 size) {
        GameObject* block = GameObject::Create(name);
        block->layer = LayerMask::NameToLayer(layer);
        block->transform()->SetPosition(centre);
        block->AddComponent<BoxCollider>()->size = size;
        return block;
    }

    void BuildHero() {
        int layer = LayerMask::NameToLayer("QRX-Hero");
        heroObject = GameObject::Create("Hero");
        heroObject->layer = layer;
        heroObject->transform()->SetPosition({0.0f, 0.05f, 0.0f});
        body = heroObject->AddComponent<Rigidbody>();
        GameObject* shape = GameObject::Create("Body", heroObject);
        shape->layer = layer;
        shape->transform()->SetLocalPosition({0.0f, 0.9f, 0.0f});
        shape->AddComponent<BoxCollider>()->size = {1.0f, 1.8f, 0.8f};
        GameObject* probe = GameObject::Create("PointCheckRay", heroObject);
        probe->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
        hero = heroObject->AddComponent<HeroController>();
        tuning.ApplyTo(*hero);
        hero->myCollider = shape;
        hero->pointCheckRay = probe;
        hooks = heroObject->AddComponent<HookLog>();
        hero->powerHooks = hooks;
        landing = heroObject->AddComponent<LandingProbe>();
        landing->hero = hero;
        Modules::mainCharacter = heroObject;
    }

    void BuildInput() {
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        GameObject* areaObject = GameObject::Create("TouchArea", canvas->gameObject());
        areaObject->AddComponent<RectTransform>()->StretchToParent();
        auto* area = areaObject->AddComponent<TouchArea>();
        page = GameObject::Create("MainCamera")->AddComponent<PageMainGameInput>();
        page->touchArea = area;
    }

    void Step(int frames = 1) { world.RunFrames(frames, kFrame); }
    // Steps until `done` holds (at most `limit` frames); answers whether it came.
    template <class Done>
    bool StepUntil(Done done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // The finger, in screen pixels (origin bottom-left).
    void Press(glm::vec2 at) {
        Input::QueuePointerDown(at);
        Step();
    }
    void MoveTo(glm::vec2 at) {
        Input::QueuePointerMove(at);
        Step();
    }
    void Release(glm::vec2 at) {
        Input::QueuePointerUp(at);
        Step();
    }
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    // A quick swipe of 180 pixels in four frames, as a thumb makes it.
    void Swipe(glm::vec2 direction, glm::vec2 from = kCentre) {
        Press(from);
        for (int i = 1; i <= 4; ++i) MoveTo(from + direction * (45.0f * static_cast<float>(i)));
        Release(from + direction * 180.0f);
    }
    void Key(KeyCode key) {
        Input::QueueKey(key, true);
        Step();
        Input::QueueKey(key, false);
        Step();
    }

    glm::vec3 HeroPosition() const { return heroObject->transform()->position(); }
    bool Grounded() const { return hero->doneJumpHero && !hero->checkFalling && HeroPosition().y < 0.1f; }
    // Lane changes from the middle lane until the hero stands in `lane`.
    void GoToLane(int lane) {
        while (hero->numberLaneOld != lane) {
            lane < hero->numberLaneOld ? hero->MoveLeft(false) : hero->MoveRight(false);
            ASSERT_TRUE(StepUntil([&] { return hero->doneMoveLeftRight; }));
        }
        Step(5);
    }

    inline static const glm::vec2 kCentre{270.0f, 480.0f};
    inline static const glm::vec2 kLeft{-1.0f, 0.0f}, kRight{1.0f, 0.0f}, kUp{0.0f, 1.0f}, kDown{0.0f, -1.0f};

    ModulesSnapshot saved;
    // The game's own values: the track content's file when there is one.
    HeroTuning tuning = HeroTuning::Shared();
    // The system outlives the world, which calls it while it ends.
    EventSystem events;
    World world;
    UIRenderer drawing{world};
    GameObject* heroObject = nullptr;
    Rigidbody* body = nullptr;
    HeroController* hero = nullptr;
    HookLog* hooks = nullptr;
    LandingProbe* landing = nullptr;
    PageMainGameInput* page = nullptr;
};

}  // namespace herotest
