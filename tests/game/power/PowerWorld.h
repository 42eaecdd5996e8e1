/*
 * Puts a hero with the real contacts, power-ups, attachment models and timer panels into a scene,
 * and gives tests short calls to start a pick-up and look at what it left behind. A pick-up enters
 * through Take, which passes its kind to the contacts; the results are read back from the static
 * values of Modules, the panels in their holder and the models found under the hero. That state
 * outlives a single test, so a snapshot copies part of it while the fixture is constructed, before
 * SetUp changes it, and TearDown writes it back last.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/models/CharacterBuilder.h"
#include "content/models/PowerUpModels.h"
#include "content/scenes/ItemPanels.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/HeroContacts.h"
#include "game/ItemInformation.h"
#include "game/ModulesItems.h"
#include "game/PanelShowUseItem.h"
#include "game/PowerUps.h"
#include "game/hero/HeroWorld.h"
#include "support/TempDir.h"

namespace powertest {

using namespace herotest;

// The power-up values of Modules the tests change, put back afterwards.
struct PowerSnapshot {
    // These initialisers do the copying, so constructing the struct is the snapshot. A further
    // value needs both a member here and a line in Restore.
    int totalSkis = Modules::totalSkis, totalHeadStart = Modules::totalHeadStart,
        totalScoreBooster = Modules::totalScoreBooster, xPointPlayer = Modules::xPointPlayer,
        numberXpoint = Modules::numberXpoint, coinPlayer = Modules::coinPlayer,
        levelUpgradeMagnet = Modules::levelUpgradeMagnet;
    glm::vec2 timeUseMagnet = Modules::timeUseMagnet, timeUseRocket = Modules::timeUseRocket,
              timeUseCable = Modules::timeUseCable, timeUseXPoint = Modules::timeUseXPoint;
    std::string codeHeroUse = Modules::codeHeroUse;
    void Restore() const {
        Modules::totalSkis = totalSkis;
        Modules::totalHeadStart = totalHeadStart;
        Modules::totalScoreBooster = totalScoreBooster;
        Modules::xPointPlayer = xPointPlayer;
        Modules::numberXpoint = numberXpoint;
        Modules::coinPlayer = coinPlayer;
        Modules::levelUpgradeMagnet = levelUpgradeMagnet;
        Modules::timeUseMagnet = timeUseMagnet;
        Modules::timeUseRocket = timeUseRocket;
        Modules::timeUseCable = timeUseCable;
        Modules::timeUseXPoint = timeUseXPoint;
        // These references point at objects made for one test, so they are cleared instead of put
        // back.
        for (Modules::SceneRef* ref :
             {&Modules::containMesItems, &Modules::panelShowEatItemsLeft, &Modules::panelShowEatItemsRight,
              &Modules::containEffectAddPoint, &Modules::panelEffectAddPoint, &Modules::itemSkis,
              &Modules::itemShoeLeft, &Modules::itemShoeRight, &Modules::itemMagnet, &Modules::itemRocket,
              &Modules::itemCable, &Modules::containButtonBuy})
            *ref = nullptr;
        Modules::textXPointPlay = nullptr;
        Modules::textCoinPlay = nullptr;
        ModulesItems::panelShowUseItem = nullptr;
    }
};

// The hero of HeroWorld with its real model (bones), the real contacts and power-ups, the
// attachment templates and the timer panels of the game's content, on a fresh preference store.
class PowerWorld : public HeroWorld {
  protected:
    // The base scene comes first because all that follows hangs on its hero and heroObject.
    void SetUp() override {
        // Set before the base SetUp, so a store opened from there on already uses the temporary
        // file.
        engine::PreferenceStore::SetDefaultPath(StorePath());
        HeroWorld::SetUp();
        Object::Destroy(landing);
        // The model goes under heroObject, where Attached searches. If no model is built, aniHero
        // keeps its earlier value.
        if (GameObject* model = CharacterBuilder::BuildHero("001", {}, heroObject))
            hero->aniHero = model->GetComponent<engine::AnimationPlayer>();
        hero->codeBody = "N01";
        contacts = heroObject->AddComponent<HeroContacts>();
        contacts->hero = hero;
        power = heroObject->AddComponent<PowerUps>();
        hero->powerHooks = power;
        PowerUpModels::Build(*GameObject::Create("ItemModels"), "001");
        // Read only after the models are built, as Restore leaves itemSkis null between tests.
        hero->mySkis = Modules::itemSkis;
        auto* canvas = GameObject::Create("HudCanvas")->AddComponent<Canvas>();
        GameObject* layer = GameObject::Create("containUIPlay", canvas->gameObject());
        layer->AddComponent<RectTransform>()->StretchToParent();
        ItemPanels::Build(layer);
        xPointText = GameObject::Create("TextXPoint", layer)->AddComponent<engine::Text>();
        Modules::textXPointPlay = xPointText;
        coinText = GameObject::Create("TextCoin", layer)->AddComponent<engine::Text>();
        Modules::textCoinPlay = coinText;
        // With no head start to offer, the item buttons leave the left column free and panels fill
        // slots 0, 1, 2 in turn.
        Modules::totalHeadStart = Modules::totalScoreBooster = 0;
        // From a multiplier of 1 the booster gives 2 and the pick-up after it 4.
        Modules::xPointPlayer = Modules::numberXpoint = 1;
        Modules::distanceEnemy = 2;
        Step(2);
    }
    // The values go back after the base has finished, so its own clean-up cannot overwrite them.
    void TearDown() override {
        HeroWorld::TearDown();
        power_.Restore();
    }
    // The board and the guide save what they change; never into the player's own store. The
    // folder goes when the process ends.
    static std::string StorePath() {
        // A function-local static: the folder is made on the first call and the same path serves
        // all later tests of the process.
        static const testsupport::TempDir folder;
        return folder.File("prefs.sqlite");
    }

    // Skips the physics and calls the contact handler directly at the hero's own x, so no item has
    // to exist in the scene.
    void Take(TypeItems kind, bool useBuy = false) {
        contacts->RunFunctionItem(kind, HeroPosition().x, useBuy);
    }

    // The timer panels shown, in the holder's order.
    std::vector<PanelShowUseItem*> Panels() const {
        std::vector<PanelShowUseItem*> panels;
        // A closing panel can still be a child of the holder, so those marked for destruction or
        // already gone are left out.
        for (const auto& child : Modules::containMesItems->children())
            if (auto* panel = child->GetComponent<PanelShowUseItem>();
                panel && !child->IsMarkedForDestroy() && !panel->Gone())
                panels.push_back(panel);
        return panels;
    }
    // Gives null when the kind has no open panel, so a test that expects one checks the result
    // before using it.
    PanelShowUseItem* Panel(TypeItems kind) const {
        for (PanelShowUseItem* panel : Panels())
            if (panel->codeItemNow == kind) return panel;
        return nullptr;
    }
    GameObject* Attached(const std::string& name) const {
        return ModulesItems::FindDeep(heroObject->transform(), name);
    }
    static float Seconds(int steps) { return static_cast<float>(steps) * Time::fixedDeltaTime; }
    // A coin as the track lays them: a trigger with its visible coin as first child.
    GameObject* Coin(glm::vec3 at) {
        GameObject* coin = GameObject::Create("Coin");
        coin->transform()->SetPosition(at);
        auto* trigger = coin->AddComponent<SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 0.5f;
        // Tests can overwrite typeItem afterwards to turn this coin into another kind of pick-up.
        coin->AddComponent<ItemInformation>()->typeItem = TypeItems::coin;
        GameObject::Create("Mesh", coin);
        return coin;
    }

    PowerSnapshot power_;
    // Borrowed pointers: the scene's objects own these components, so they are valid only between
    // SetUp and the end of the test.
    HeroContacts* contacts = nullptr;
    PowerUps* power = nullptr;
    engine::Text* xPointText = nullptr;
    engine::Text* coinText = nullptr;
};

}  // namespace powertest
