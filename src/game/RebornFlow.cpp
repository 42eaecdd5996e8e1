/*
 * Brings a crashed run back, for keys or as a reward, and hands out the first-crash bonus. Both
 * ways back test and raise a counter of their own and then meet in Continue, which drops the item
 * models, resets the game, restarts the hero and clears what lies around before the hero runs
 * again. A refusal returns false before anything is changed.
 */
#include "game/RebornFlow.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/BarrierInformation.h"
#include "game/EnemyController.h"
#include "game/HeroController.h"
#include "game/ItemInformation.h"
#include "game/PowerUps.h"
#include "meta/DialogBox.h"
#include "meta/MessageBuyKeys.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// Kept between continues: the query only grows it when a wider area holds more colliders.
std::vector<engine::Collider*>& Nearby() {
    static std::vector<engine::Collider*> found;
    return found;
}

bool KeptThroughContinue(TypeItems type) {
    return type == TypeItems::nextGate || type == TypeItems::startTunner || type == TypeItems::endTunner;
}

void ClearObstacle(const BarrierInformation& barrier) {
    if (barrier.neverDestroy) return;
    engine::GameObject* parent = barrier.parentBarrier.get();
    if (!parent) return;
    // Lowered before the parent is hidden, so a moving obstacle is not left marked as started.
    if (auto* moving = parent->GetComponent<ItemInformation>()) moving->startNow = false;
    parent->SetActive(false);
}

void ClearPickUp(ItemInformation& item) {
    if (KeptThroughContinue(item.typeItem)) return;
    item.ResetItem();
    item.gameObject()->SetActive(false);
}

}  // namespace

bool RebornFlow::HandleReborn() {
    // Passes at 0 and 1, so a counter starting at 0 allows two paid continues.
    if (Modules::chances > 1) return false;
    const int price = MessageBuyKeys::NeedKeys(Modules::timeSaveMe);
    if (Modules::totalKey < price) return false;
    Modules::totalKey -= price;
    Modules::chances += 1;
    Modules::SaveKey();
    Continue();
    return true;
}

bool RebornFlow::RewardReborn() {
    // Passes at 0 to 3, so four rewarded continues from 0, counted apart from the paid ones.
    if (Modules::chance > 3) return false;
    Modules::chance += 1;
    Continue();
    return true;
}

void RebornFlow::Continue() {
    HeroController* hero =
        Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
    // Attached item models belong to the power-ups; without them there is nothing to drop.
    if (auto* power = Modules::mainCharacter ? Modules::mainCharacter->GetComponent<PowerUps>() : nullptr)
        power->ResetItemUse();
    // Must follow ResetItemUse, which takes the score doubling back only while useXPoint is still
    // up.
    Modules::RebornGame();
    if (hero) {
        hero->ReStart();
        // Runs after ReStart, so the cleared area is centred on where the hero now stands.
        ClearAround(hero->transform()->position());
    } else
        engine::Log::Error("RebornFlow: no hero to restart; the run goes on without one");
    if (engine::GameObject* particle = Modules::parReborn.get()) {
        particle->SetActive(true);
        if (auto* system = particle->GetComponent<engine::ParticleSystem>()) system->Play();
    }
    Modules::PlayAudioClipFree(Modules::audioParReborn, false);
    if (EnemyController* chaser = EnemyController::Instance.get()) chaser->ReStart(false);
    if (hero) hero->statusHero = StatusHero::run;
}

void RebornFlow::ClearAround(const glm::vec3& centre) {
    std::vector<engine::Collider*>& found = Nearby();
    // The area grows with speed: a range of 10 at speed 1.5 clears a radius of 15.
    const float radius = Modules::rangeReborn * Modules::speedGame;
    const int count = engine::Physics::OverlapSphereNonAlloc(
        centre, radius, found, engine::Physics::AllLayers, engine::QueryTriggerInteraction::Collide);
    // Bounded by count and not by the vector's size, because entries from an earlier, wider query
    // may remain behind it.
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = found[static_cast<size_t>(i)]->gameObject();
        if (!object || !object->activeInHierarchy()) continue;  // cleared with an earlier parent
        if (auto* barrier = object->GetComponent<BarrierInformation>())
            ClearObstacle(*barrier);
        else if (auto* item = object->GetComponent<ItemInformation>())
            ClearPickUp(*item);
    }
}

void RebornFlow::ShowBonusFirst() {
    Modules::totalCoin += 5000;
    Modules::SaveCoin();
    auto& boards = Modules::listSkisUnlock;
    // The board is added only when not yet owned, so the list gets no duplicate; the coins above
    // are added on every call.
    if (std::find(boards.begin(), boards.end(), Modules::codeSkisReward) == boards.end()) {
        boards.push_back(Modules::codeSkisReward);
        Modules::SaveListSkisUnlock();
    }
    Modules::bonusFirst = 1;
    Modules::SaveBonusWinFirst();
    if (engine::GameObject* box = Modules::bonusFirstBox.get()) {
        DialogBox::Open(*box);
        return;
    }
    // Without the box nothing would end the run.
    engine::Log::Error("RebornFlow: no first-crash bonus box; the run ends at once");
    Modules::HandleGameOver();
}

}  // namespace Korvane::Dashvale
