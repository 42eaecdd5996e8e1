/*
 * Decides at placement whether an obstacle appears, then moves it and sounds its horn during
 * physics steps. CallStart checks the shared state rules and rolls the chance; a lost roll hands
 * the place to objectOther. A won roll sets startNow, without which FixedUpdate does nothing, and
 * it also waits for the game to be in play. FixedUpdate then moves the obstacle once it is near
 * enough, switches it off when it is far enough behind, and lets DecideHorn settle horn and
 * lights.
 */
#include "game/BarrierController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/ItemInformation.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

namespace {

constexpr float kHornHeight = 7.0f;
constexpr float kHornSide = 5.0f;

bool ApproachStates() {
    const StatusGame s = Modules::statusGame;
    return s == StatusGame::menu || s == StatusGame::start || s == StatusGame::flyScene ||
           (s == StatusGame::bonusEffect && !Modules::useBonus);
}

}  // namespace

BarrierController::BarrierController() {
    RegisterMethod("CallStart", &BarrierController::CallStart);
    RegisterMethod("ResetBarrier", &BarrierController::ResetBarrier);
}

// The near end along z: a barrier 10 long centred at z = 20 gives 15.
float BarrierController::Rear() const {
    return transform()->position().z - lengthBarrier / 2.0f;
}

// Near the hero at a run's start something would appear under it, so only far things do.
bool BarrierController::StateAllows(float z) {
    if (Modules::gameGuide == "YES") return false;
    const StatusGame s = Modules::statusGame;
    return s == StatusGame::play || (s == StatusGame::bonusEffect && Modules::useBonus) ||
           (ApproachStates() && z > Modules::rangeTakeOff);
}

bool BarrierController::MayAppear() const {
    if (!StateAllows(Rear())) return false;
    return !((Modules::useRocket || Modules::useCable) && lengthBarrier <= 3.0f);
}

void BarrierController::CallStart() {
    if (!MayAppear()) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Random::Range(0, 100) < percentShow) {
        if (engine::GameObject* lights = listLights.get()) lights->SetActive(false);
        statusPlay = false;
        startNow = true;
        return;
    }
    if (engine::GameObject* other = objectOther.get()) StartOther(*other);
    gameObject()->SetActive(false);
}

void BarrierController::StartOther(engine::GameObject& other) {
    other.SetActive(true);
    // Activation has to come first, because CallStart may switch the alternative off again or pass
    // on to its own objectOther.
    if (auto* barrier = other.GetComponent<BarrierController>()) return barrier->CallStart();
    if (auto* item = other.GetComponent<ItemInformation>()) return item->CallStart();
    for (const auto& child : other.children()) {
        child->SetActive(true);
        if (auto* item = child->GetComponent<ItemInformation>()) item->CallStart();
    }
}

void BarrierController::ResetBarrier() {
    startNow = false;
}

void BarrierController::FixedUpdate() {
    if (!startNow || Modules::statusGame != StatusGame::play) return;
    const float rear = Rear();
    if (rear <= Modules::rangeRunObj) {
        glm::vec3 p = transform()->position();
        p.z += speedMove * Modules::speedGame;
        transform()->SetPosition(p);
    }
    // This tests the far end, which is rear + lengthBarrier: a barrier 10 long, with a range of 5
    // and no extra, goes once its rear reaches -15.
    if (rear <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
        gameObject()->SetActive(false);
        return;
    }
    DecideHorn();
}

void BarrierController::DecideHorn() {
    if (statusPlay || transform()->position().z > distancePlay) return;
    // Set before the tests, so a distant hero or a lost roll also settles the matter until the
    // next CallStart.
    statusPlay = true;
    engine::GameObject* hero = Modules::mainCharacter.get();
    if (!hero) return;
    const glm::vec3 d = hero->transform()->position() - transform()->position();
    if (std::abs(d.y) >= kHornHeight || std::abs(d.x) >= kHornSide) return;
    if (engine::Random::Range(0, 100) >= percentPlay) return;
    Modules::PlayAudioClipFree(audioHorn, false);
    if (engine::GameObject* lights = listLights.get()) lights->SetActive(true);
}

}  // namespace Korvane::Dashvale
