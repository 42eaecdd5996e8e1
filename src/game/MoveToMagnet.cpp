/*
 * Pulls a coin off its track segment and moves it towards a target on fixed steps until it is
 * close enough to be counted. Begin remembers the coin's parent and local placement, FixedUpdate
 * advances it, and DestroyMe puts back what Begin took away. The begun_ and done_ flags make both
 * ends run once per flight, so Rearm has to come before Begin when the same coin flies again.
 */
#include "game/MoveToMagnet.h"

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/HeroContacts.h"
#include "game/HighItemsController.h"
#include "game/ItemInformation.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

void MoveToMagnet::Begin() {
    if (begun_) return;
    begun_ = true;
    engine::Transform* t = transform();
    // Parent and local placement are read before the detach, because afterwards the local values
    // would no longer be relative to the segment.
    oldParent = gameObject()->parent();
    // Its place on the segment is layout data: it has to be there again when the segment returns.
    oldLocalPoint_ = t->localPosition();
    oldLocalRotation_ = t->localRotation();
    gameObject()->SetParent(nullptr, true);
    if (auto* trigger = GetComponent<engine::Collider>()) trigger->SetEnabled(false);
}

void MoveToMagnet::FixedUpdate() {
    if (done_) return;
    engine::GameObject* target = myMagnet.get();
    if (!target || Modules::statusGame == StatusGame::over) return DestroyMe();
    engine::Transform* t = transform();
    const glm::vec3 to = target->transform()->position() - t->position();
    const float distance = glm::length(to);
    if (distance <= radiusEnd) {
        // Take reads the coin's position in flight, so it has to run before DestroyMe moves the
        // coin back.
        Take();
        return DestroyMe();
    }
    // speedMove is a distance per fixed step, not per second. With speed 0.1 and radius 0.1, a
    // coin 0.35 from a still target goes to 0.25, 0.15 and 0.05, and is taken on the step after
    // that.
    t->SetPosition(t->position() + to / distance * std::min(speedMove, distance));
}

void MoveToMagnet::Take() {
    const glm::vec3 point = transform()->position();
    if (HighItemsController* effects = HighItemsController::Instance()) {
        effects->PlayEffectEatCoins(point);
    } else if (engine::GameObject* hero = Modules::mainCharacter.get()) {
        if (auto* contacts = hero->GetComponent<HeroContacts>())
            Modules::PlayAudioClipFree(contacts->audioCoin, true);
    }
    Modules::coinPlayer += 1;
    if (engine::Text* text = Modules::textCoinPlay.get()) text->text = std::to_string(Modules::coinPlayer);
}

void MoveToMagnet::DestroyMe() {
    if (done_) return;
    done_ = true;
    engine::GameObject* object = gameObject();
    if (engine::GameObject* parent = oldParent.get()) {
        object->SetParent(parent, false);
        transform()->SetLocalPosition(oldLocalPoint_);
        transform()->SetLocalRotation(oldLocalRotation_);
    }
    if (auto* trigger = GetComponent<engine::Collider>()) trigger->SetEnabled(true);
    if (auto* item = GetComponent<ItemInformation>()) item->ResetItem();
    object->SetActive(false);
    SetEnabled(false);
}

void MoveToMagnet::Rearm() {
    begun_ = false;
    done_ = false;
    SetEnabled(true);
}

void MoveToMagnet::Prepare(engine::GameObject& coin) {
    if (coin.GetComponent<MoveToMagnet>()) return;
    coin.AddComponent<MoveToMagnet>()->SetEnabled(false);
}

void MoveToMagnet::ReserveFlights(const engine::GameObject& pool) {
    engine::Scene* scene = pool.scene();
    if (!scene) return;
    std::vector<MoveToMagnet*> coins;
    pool.GetComponentsInChildren<MoveToMagnet>(coins, true);
    scene->ReserveRoots(coins.size());
}

bool MoveToMagnet::Flying(const engine::GameObject& object) {
    const auto* mover = object.GetComponent<MoveToMagnet>();
    return mover && mover->enabled();
}

}  // namespace Korvane::Dashvale
