/*
 * Decides whether a pick-up shows when its segment is placed, gives it a model, then turns it and
 * hides it once passed. CallStart runs the checks and the percentage draw, and sets startNow last,
 * which lets FixedUpdate work. Coins and sky pick-ups first hide their children and set
 * checkShowItems; FixedUpdate then tries UpdateShowItems on each step until the pick-up is near
 * enough to be revealed. Mission and letter pick-ups instead get a fresh copy of a model chosen
 * from the state in Modules.
 */
#include "game/ItemInformation.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/BarrierController.h"
#include "game/HighItemsController.h"
#include "game/MoveToMagnet.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// The jumper is left out on purpose: track pick-ups still appear while it runs, but not during a
// rocket or cable flight.
bool GroundFlightRuns() {
    return Modules::useRocket || Modules::useCable;
}
bool AnyFlightRuns() {
    return Modules::useJumper || Modules::useRocket || Modules::useCable;
}

float HeroZ() {
    engine::GameObject* hero = Modules::mainCharacter.get();
    return hero ? hero->transform()->position().z : 0.0f;
}

// One line per missing letter model, not one per placement of every letter pick-up.
void WarnMissingLetter(const std::string& letter) {
    // Only the last letter is remembered, so A, A, B, A logs three lines.
    static std::string lastWarned;
    if (letter == lastWarned) return;
    lastWarned = letter;
    engine::Log::Warning("ItemInformation: no letter model for \"" + letter +
                         "\"; the letter pick-up is hidden");
}

}  // namespace

ItemInformation::ItemInformation() {
    RegisterMethod("CallStart", &ItemInformation::CallStart);
    RegisterMethod("ResetItem", &ItemInformation::ResetItem);
    RegisterMethod("UpdateShowItems", &ItemInformation::UpdateShowItems);
}

// A pick-up is judged by its own position, an obstacle by its rear end.
bool ItemInformation::MayAppear() const {
    if (!BarrierController::StateAllows(transform()->position().z)) return false;
    if (GroundFlightRuns() && !heightItem) return false;
    if (typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) return false;
    if (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty()) return false;
    return true;
}

// The alternative in objectOther gets its turn only when the draw is lost, not when MayAppear
// refuses the pick-up. With percentShow 30, a draw of 29 shows it and a draw of 30 does not.
void ItemInformation::CallStart() {
    if (!MayAppear()) return Hide();
    if (engine::Random::Range(0, 100) >= percentShow) {
        if (engine::GameObject* other = objectOther.get()) BarrierController::StartOther(*other);
        return Hide();
    }
    // Just the children are switched off. The pick-up itself stays active, and checkShowItems
    // marks that its reveal is still to come.
    if (HideChildrenFirst()) {
        for (const auto& child : gameObject()->children()) child->SetActive(false);
        checkShowItems = true;
    }
    // Models are taken after the draw, so a pick-up that loses it copies nothing.
    if (typeItem == TypeItems::missions && !TakeMissionModel()) return Hide();
    if (typeItem == TypeItems::challenge && !TakeChallengeModel()) return Hide();
    startNow = true;
}

bool ItemInformation::HideChildrenFirst() const {
    return typeItem == TypeItems::coin || heightItem;
}

bool ItemInformation::TakeMissionModel() {
    const int index = Modules::indexItemMissions;
    const auto& kinds = Modules::listMissions;
    // A negative index, one past the end and an entry without a model all give null, and so end in
    // the same warning.
    engine::GameObject* model = index >= 0 && static_cast<size_t>(index) < kinds.size()
                                    ? kinds[static_cast<size_t>(index)].model.get()
                                    : nullptr;
    if (!model) {
        engine::Log::Warning("ItemInformation: the active mission's item kind " + std::to_string(index) +
                             " has no model; the mission pick-up is hidden");
        return false;
    }
    ReplaceModel(*model);
    return true;
}

// Every letter on the track offers the one needed next, so the order of pick-ups never matters.
bool ItemInformation::TakeChallengeModel() {
    // The count of collected letters is also the index of the next one: with two collected, index
    // 2 is the third letter.
    indexText = static_cast<int>(Modules::listTextColect.size());
    if (static_cast<size_t>(indexText) >= Modules::listTextRequire.size()) {
        valueText.clear();
        return false;  // the word is complete: nothing left to offer
    }
    valueText = Modules::listTextRequire[static_cast<size_t>(indexText)];
    for (const ListChallengeClass& letter : Modules::listChallenge) {
        if (letter.value != valueText) continue;
        engine::GameObject* model = letter.model.get();
        // The first entry with the right letter decides; a later duplicate is not tried when its
        // model is missing.
        if (!model) break;
        ReplaceModel(*model);
        return true;
    }
    WarnMissingLetter(valueText);
    return false;
}

// The previous model is destroyed first, so a pick-up that is placed again and again does not pile
// up copies. The template itself is left unchanged.
void ItemInformation::ReplaceModel(const engine::GameObject& model) {
    if (engine::GameObject* old = meshShow.get()) engine::Object::Destroy(old);
    engine::GameObject* copy = engine::GameObject::Instantiate(model, gameObject());
    copy->transform()->SetLocalPosition(glm::vec3(0.0f));
    copy->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy->SetActive(true);
    meshShow = copy;
}

void ItemInformation::ResetItem() {
    startNow = false;
    if (engine::GameObject* model = meshShow.get()) model->transform()->SetLocalEulerAngles(glm::vec3(0.0f));
}

void ItemInformation::FixedUpdate() {
    if (!startNow) return;
    if (engine::GameObject* model = meshShow.get(); model && model->activeSelf()) {
        engine::Transform* t = model->transform();
        const float degrees = speedRotate * engine::Time::fixedDeltaTime;
        // The turn is multiplied from the left, so it goes about the parent's upright axis even if
        // the model is tilted. At speed 50, a step of 0.02 s adds 1 degree.
        t->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)) *
                            t->localRotation());
    }
    // With rangeHireBack 20 the pick-up goes at z -20 or below. Outside play it stays where it is.
    if (Modules::statusGame == StatusGame::play && transform()->position().z <= -Modules::rangeHireBack)
        return Hide();
    if (HideChildrenFirst()) UpdateShowItems();
}

bool ItemInformation::RevealAllowed() const {
    if (!checkShowItems || MoveToMagnet::Flying(*gameObject())) return false;
    // Sky pick-ups need a flight, the jumper's included; track pick-ups are held back by rocket or
    // cable.
    if (heightItem ? !AnyFlightRuns() : GroundFlightRuns()) return false;
    const float z = transform()->position().z;
    // With the hero at 0 and rangeShowCoin 60, the reveal happens at z 60 or nearer, but no longer
    // once the pick-up is level with the hero.
    return z <= Modules::rangeShowCoin && z > HeroZ();
}

// Coins appear only when they come near, with a sparkle, so the far track stays readable.
// The coins of a group are handed over here: from now on each turns and hides on its own.
void ItemInformation::UpdateShowItems() {
    if (!RevealAllowed()) return;
    if (Modules::reducedEffect < 2 && Modules::statusGame == StatusGame::play)
        if (HighItemsController* pool = HighItemsController::Instance()) pool->PlayEffectCoin(gameObject());
    bool group = false;
    for (const auto& child : gameObject()->children()) {
        child->SetActive(true);
        if (auto* coin = child->GetComponent<ItemInformation>()) {
            // ResetItem must come first because it clears startNow. It also straightens each
            // model, so the coins of a line turn in step.
            coin->ResetItem();
            coin->startNow = true;
            group = true;
        }
    }
    // Makes the reveal, and its sparkle, happen once per CallStart.
    checkShowItems = false;
    // A group's first coin passing the hero must not hide the coins still ahead of it.
    if (group) startNow = false;
}

void ItemInformation::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace Korvane::Dashvale
