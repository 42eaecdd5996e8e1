#include <gtest/gtest.h>

#include "content/scenes/GameFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "game/CameraController.h"
#include "game/HeroContacts.h"
#include "game/HeroController.h"
#include "game/ItemInformation.h"
#include "game/ModulesItems.h"
#include "game/PanelShowUseItem.h"
#include "game/PowerUps.h"
#include "game/RebornFlow.h"

namespace Korvane::Dashvale {
namespace {

class PowerUpsScene : public scenetest::GameFixture {
  protected:
    void StartRun() {
        LaunchToRun();
        if (HasFatalFailure()) return;
        hero = Modules::mainCharacter.get();
        ASSERT_NE(hero, nullptr);
    }
    engine::GameObject* Attached(const std::string& name) const {
        return ModulesItems::FindDeep(hero->transform(), name);
    }
    PanelShowUseItem* Panel(TypeItems kind) const {
        for (const auto& child : Modules::containMesItems->children())
            if (auto* panel = child->GetComponent<PanelShowUseItem>();
                panel && panel->codeItemNow == kind && !panel->Gone())
                return panel;
        return nullptr;
    }
    engine::GameObject* hero = nullptr;
};

// In the real scene: a double tap on the swipe area puts the chosen board under the runner's
// feet with its timer; a magnet pick-up puts the magnet in its hand; a crash and a continue take
// every model off again.
TEST_F(PowerUpsScene, BoardAndMagnetGoOnTheRunnersBonesAndAContinueTakesThemOff) {
    StartRun();
    if (HasFatalFailure()) return;
    Modules::totalSkis = 2;
    engine::GameObject* touch = Ui("Pages/containMainGame/containUIPlay/TouchInput");
    Tap(touch);
    Tap(touch);
    ASSERT_TRUE(Modules::useSkis) << "the double tap starts the hoverboard";
    EXPECT_EQ(Modules::totalSkis, 1);
    ASSERT_NE(Attached("Skis"), nullptr);
    EXPECT_EQ(Attached("Skis")->parent()->name, "BoneSkis");
    PanelShowUseItem* board = Panel(TypeItems::hoverboard);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->gameObject()->FindChild("Icon")->GetComponent<engine::Image>()->sprite,
              ModulesItems::listIconItem[0]);

    hero->GetComponent<HeroContacts>()->RunFunctionItem(TypeItems::magnet, 0.0f, false);
    ASSERT_NE(Attached("Magnet"), nullptr);
    EXPECT_EQ(Attached("Magnet")->parent()->name, "BoneHandR");
    EXPECT_EQ(hero->GetComponent<HeroController>()->typeAniRun, TypeAniRun::runSkisMagnet);
    EXPECT_NE(Panel(TypeItems::magnet), nullptr);
    Wait(0.5f);

    hero->GetComponent<HeroContacts>()->ColliderWithBarrier(TypeFalling::front);
    Wait(0.2f);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(Panel(TypeItems::magnet), nullptr) << "a crash ends every timer";
    ASSERT_TRUE(RebornFlow::RewardReborn());
    Wait(0.1f);
    EXPECT_EQ(Attached("Skis"), nullptr);
    EXPECT_EQ(Attached("Magnet"), nullptr);
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_FALSE(Modules::useMagnet);
}

// A scene gate met by the runner: the camera looks along the gate's point for 2 s, then follows
// the runner again and the gate, taken off its segment for the sweep, goes.
TEST_F(PowerUpsScene, AGateSweepsTheCameraAlongItsPointAndHandsItBack) {
    StartRun();
    if (HasFatalFailure()) return;
    auto* camera = host->world().activeScene().FindRoot("Main Camera")->GetComponent<CameraController>();
    ASSERT_NE(camera, nullptr);
    engine::GameObject* segment = engine::GameObject::Create("Segment");
    engine::GameObject* gate = engine::GameObject::Create("Gate", segment);
    gate->transform()->SetPosition(hero->transform()->position() + glm::vec3(0.0f, 1.0f, 0.0f));
    gate->AddComponent<engine::SphereCollider>()->isTrigger = true;
    auto* item = gate->AddComponent<ItemInformation>();
    item->typeItem = TypeItems::nextGate;
    engine::GameObject* point = engine::GameObject::Create("PointFollow", gate);
    item->pointFllow = point;
    const engine::Ref<engine::GameObject> gateRef(gate);
    Wait(0.1f);
    EXPECT_EQ(camera->objectFollow.get(), point);
    EXPECT_EQ(gate->parent(), nullptr) << "off its segment";
    EXPECT_TRUE(gate->activeSelf());
    Wait(2.0f);
    EXPECT_EQ(camera->objectFollow.get(), hero);
    EXPECT_FALSE(gateRef) << "the gate goes with the sweep";
}

}  // namespace
}  // namespace Korvane::Dashvale
