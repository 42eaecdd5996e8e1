/*
 * Drops bodies onto a road piece in simulated physics and follows it through landing, sagging,
 * springing back and falling away. The piece's flags tell which stage it has reached and its
 * height confirms the movement. Further tests check which layer sets it off, that hiding and
 * showing it clears a run in progress, and that the hero's ground probe ignores it once the trap
 * has started.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/BonusRoadDown.h"
#include "game/HeroContacts.h"
#include "game/HeroController.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using engine::GameObject;

// A collapsing piece of the bonus road under a body dropped onto it, in real physics.
class BonusRoadPieces : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The piece is 0.5 thick and centred at -0.25, so its top lies at y = 0. It is its own
    // parentTran, so PieceY reads the object that the road component is given to move.
    void SetUp() override {
        engine::Physics::SetGravity({0.0f, -60.0f, 0.0f});
        piece = GameObject::Create("Piece");
        piece->layer = engine::LayerMask::NameToLayer("QRX-Terrain");
        piece->transform()->SetPosition({0.0f, -0.25f, 0.0f});
        piece->AddComponent<engine::BoxCollider>()->size = {15.0f, 0.5f, 10.0f};
        road = piece->AddComponent<BonusRoadDown>();
        road->parentTran = piece;
    }
    // The body is 1.8 tall and centred at 1.0, so its underside starts 0.1 above the piece. At a
    // gravity of 60 that takes about 0.06 s, inside the 0.1 s the tests wait for a landing.
    GameObject* Drop(const char* layer) {
        GameObject* body = GameObject::Create("Runner");
        body->layer = engine::LayerMask::NameToLayer(layer);
        body->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        body->AddComponent<engine::Rigidbody>();
        body->AddComponent<engine::BoxCollider>()->size = {1.0f, 1.8f, 0.8f};
        return body;
    }
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the division
    // comes out just under a whole number.
    void Wait(float seconds) { world.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    float PieceY() const { return piece->transform()->position().y; }

    engine::World world;
    GameObject* piece = nullptr;
    BonusRoadDown* road = nullptr;
};

// The checks fall at about 0.1, 0.3, 0.75, 1.35 and 3.55 s after the drop. The waits add up, so
// changing one moves every later check.
TEST_F(BonusRoadPieces, AHeroRunningOntoAPieceMakesItSagSpringBackAndThenDropAway) {
    Drop("QRX-Hero");
    Wait(0.1f);
    ASSERT_TRUE(road->statusRun) << "the landing starts the piece";
    EXPECT_FALSE(road->GetStatusTrap());
    Wait(0.2f);
    EXPECT_LT(PieceY(), -0.25f - 2.5f) << "it sags about 3.2 units";
    Wait(0.45f);
    EXPECT_NEAR(PieceY(), -0.25f, 0.6f) << "and comes back up";
    EXPECT_FALSE(road->GetStatusTrap());
    Wait(0.6f);
    EXPECT_TRUE(road->GetStatusTrap()) << "the trap starts 0.1 to 0.5 s later";
    Wait(2.2f);
    EXPECT_LT(PieceY(), -100.0f) << "and the piece drops out of the world";
    EXPECT_TRUE(road->GetStatusTrap()) << "a dropped piece is never ground again";
}

TEST_F(BonusRoadPieces, OnlyTheHeroSetsAPieceOffAndShowingItAgainResetsIt) {
    Drop("Default");
    Wait(0.5f);
    EXPECT_FALSE(road->statusRun);
    EXPECT_FLOAT_EQ(PieceY(), -0.25f);

    GameObject* runner = Drop("QRX-Hero");
    Wait(0.1f);
    ASSERT_TRUE(road->statusRun);
    Wait(0.6f);
    // The hero goes before the piece is shown again, otherwise its contact could start a new run
    // and hide whether the reset worked.
    engine::Object::Destroy(runner);
    Wait(0.05f);
    // A segment that goes back to its pool and comes round again starts as new.
    piece->SetActive(false);
    piece->SetActive(true);
    EXPECT_FALSE(road->statusRun);
    EXPECT_FALSE(road->startRunStart || road->startRunEnd || road->startRunTrap);
    // Long enough for the old trap to have fired: about 1.75 s have passed since the landing body
    // was dropped, and the test above finds the trap started by 1.35 s.
    Wait(1.0f);
    EXPECT_FALSE(road->GetStatusTrap()) << "the trap scheduled before was cancelled";
}

TEST_F(BonusRoadPieces, TheHerosGroundProbeLooksThroughAPieceOnceItsTrapHasStarted) {
    const StatusGame saved = Modules::statusGame;
    Modules::statusGame = StatusGame::menu;
    GameObject* heroObject = Drop("QRX-Hero");
    GameObject* probe = GameObject::Create("PointCheckRay", heroObject);
    probe->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto* hero = heroObject->AddComponent<HeroController>();
    hero->pointCheckRay = probe;
    auto* contacts = heroObject->AddComponent<HeroContacts>();
    contacts->hero = hero;
    hero->powerHooks = contacts;
    Wait(0.1f);
    ASSERT_TRUE(road->statusRun);
    EXPECT_TRUE(hero->CheckNearGround(5.5f)) << "a sagging piece is still ground";
    // Called directly, with no frame between the two probes, so nothing has moved and the trap's
    // start alone changes the answer.
    road->StartTrap();
    EXPECT_FALSE(hero->CheckNearGround(5.5f)) << "one that gives way is not, even before it has moved";
    Modules::statusGame = saved;
}

}  // namespace
}  // namespace Korvane::Dashvale
