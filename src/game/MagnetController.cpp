/*
 * Scans a sphere around the object at intervals and sends the coins it accepts flying to a target.
 * FixedUpdate keeps the interval, Acts says whether this kind of magnet may pull now, Takes judges
 * each coin found, and SetupCoins hands it to a MoveToMagnet, which does the moving.
 */
#include "game/MagnetController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ItemInformation.h"
#include "game/MoveToMagnet.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// Largest sideways distance that still counts as the hero's lane: with the hero at x 0, a coin at
// 0.5 is taken and one at 0.6 is not.
constexpr float kOwnLane = 0.5f;

bool VisibleCoin(const engine::GameObject& object) {
    const auto* item = object.GetComponent<ItemInformation>();
    if (!item || item->typeItem != TypeItems::coin) return false;
    if (MoveToMagnet::Flying(object)) return false;
    // A coin waiting for its reveal is active itself but has its children off, so the first child
    // stands for them. A coin without children counts as visible.
    const auto& children = object.children();
    return children.empty() || children.front()->activeSelf();
}

}  // namespace

MagnetController::MagnetController() {
    found_.reserve(kScanRoom);
}

// The scan buffer is the copy's own.
MagnetController::MagnetController(const MagnetController& other)
    : engine::Component(other),
      radiusMagnet(other.radiusMagnet),
      speedMove(other.speedMove),
      radiusEnd(other.radiusEnd),
      typeMagnet(other.typeMagnet),
      oldTime(other.oldTime) {
    // Copying a vector need not keep its spare capacity, so the room is reserved again here.
    found_.reserve(kScanRoom);
}

bool MagnetController::Acts() const {
    // After a crash a pulled coin would only be dropped again, hidden.
    if (Modules::statusGame == StatusGame::over) return false;
    // The weaker kinds give way: the board to useMagnet and usePower, the sneakers to useMagnet
    // alone. This keeps them from pulling coins towards the hero while the magnet acts.
    switch (typeMagnet) {
        case TypeMagnet::hoverboard:
            return !Modules::useMagnet && !Modules::usePower;
        case TypeMagnet::sneaker:
            return !Modules::useMagnet;
        default:
            return true;
    }
}

// Sneakers and the board take only what the hero has already passed over in its own lane.
bool MagnetController::Takes(const engine::GameObject& coin, const engine::GameObject* hero) const {
    if (!VisibleCoin(coin)) return false;
    if (typeMagnet == TypeMagnet::magnet) return true;
    if (!hero) return false;
    const glm::vec3 h = hero->transform()->position();
    const glm::vec3 c = coin.transform()->position();
    // With the hero at (0, 3, 0), a coin at (0.3, 1, -2) is taken; one level with the hero in
    // height or z is not.
    return std::abs(h.x - c.x) <= kOwnLane && h.y > c.y && h.z > c.z;
}

void MagnetController::FixedUpdate() {
    const float now = engine::Time::time;
    // A negative oldTime means no scan yet, so the first step scans at once. After a scan at 2.00
    // s, a step at 2.06 is skipped and one at 2.12 scans.
    if (oldTime >= 0.0f && now - oldTime < kScanInterval) return;
    oldTime = now;
    if (!Acts()) return;
    engine::GameObject* hero = Modules::mainCharacter.get();
    const int count = engine::Physics::OverlapSphereNonAlloc(transform()->position(), radiusMagnet, found_,
                                                             engine::Physics::AllLayers,
                                                             engine::QueryTriggerInteraction::Collide);
    // The magnet draws coins to its own object, the other kinds to the hero; without a hero those
    // do nothing.
    engine::GameObject* target = typeMagnet == TypeMagnet::magnet ? gameObject() : hero;
    if (!target) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* coin = found_[static_cast<size_t>(i)]->gameObject();
        if (coin && coin->activeInHierarchy() && Takes(*coin, hero)) SetupCoins(*coin, *target);
    }
}

void MagnetController::SetupCoins(engine::GameObject& coinSet, engine::GameObject& objectFollow) {
    // A mover left from an earlier flight is used again, so a pooled coin gets the component once.
    // Begin comes last, when target, speed and end radius are set.
    auto* mover = coinSet.GetComponent<MoveToMagnet>();
    if (mover)
        mover->Rearm();
    else
        mover = coinSet.AddComponent<MoveToMagnet>();
    mover->myMagnet = &objectFollow;
    mover->speedMove = speedMove;
    mover->radiusEnd = radiusEnd;
    mover->Begin();
}

}  // namespace Korvane::Dashvale
