#include "game/HighItemsController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/ItemInformation.h"
#include "game/PlayParticle.h"
#include "game/TerrainController.h"
#include "meta/Modules.h"
#include "meta/RoundHalfEven.h"

namespace Korvane::Dashvale {
namespace {

// Lanes are 5 apart; the aerial lanes assume the track's spacing.
constexpr float kLane = 5.0f;

bool FlightRuns() {
    return Modules::useJumper || Modules::useRocket || Modules::useCable;
}

bool Hidden(const engine::GameObject* object) {
    return object && !object->activeSelf();
}

// Without the trampoline a power-up that takes off again would start a flight inside a flight.
bool FlyingKind(const engine::GameObject& object) {
    const auto* item = object.GetComponent<ItemInformation>();
    return item && (item->typeItem == TypeItems::jetpack || item->typeItem == TypeItems::hoverbike);
}

// The lanes for the power-ups beside a line, in order; returns how many.
int LanesBeside(int indexLane, bool two, int (&lanes)[2]) {
    if (two) {
        lanes[0] = indexLane == 0 ? -1 : 0;
        lanes[1] = indexLane == 0 ? 1 : -indexLane;
        return 2;
    }
    lanes[0] = indexLane == 0 ? (engine::Random::Range(0, 2) == 0 ? -1 : 1) : 0;
    return 1;
}

}  // namespace

HighItemsController::HighItemsController() {
    RegisterMethod("ResetAllItems", &HighItemsController::ResetAllItems);
}

HighItemsController* HighItemsController::Instance() {
    engine::GameObject* pool = Modules::poolOthers.get();
    return pool ? pool->GetComponent<HighItemsController>() : nullptr;
}

// --- pools ---------------------------------------------------------------------------------------

// Back under the pool, so that nothing of it is left on a segment when the track is rebuilt.
void HighItemsController::Hide(const ObjectRef& object, engine::GameObject* home) {
    engine::GameObject* o = object.get();
    if (!o) return;
    if (auto* item = o->GetComponent<ItemInformation>()) item->ResetItem();
    o->SetActive(false);
    if (o->parent() != home) o->SetParent(home, false);
}

void HighItemsController::ResetAllItems() {
    for (const ObjectRef& coin : listCoins) Hide(coin, gameObject());
    for (const ObjectRef& item : listItems) Hide(item, gameObject());
}

bool HighItemsController::Sparkle(const engine::GameObject& object) const {
    return std::any_of(listParCoins.begin(), listParCoins.end(),
                       [&](const ObjectRef& ref) { return ref.get() == &object; });
}

engine::GameObject* HighItemsController::FirstIdle(const std::vector<ObjectRef>& pool) {
    for (const ObjectRef& ref : pool) {
        engine::GameObject* effect = ref.get();
        if (!effect) continue;
        const auto* player = effect->GetComponent<PlayParticle>();
        if (player && !player->IsPlay()) return effect;
    }
    return nullptr;
}

void HighItemsController::PlayEffectCoin(engine::GameObject* parent) {
    if (!parent) return;
    // A sparkle that played out stays where it was until it is taken again: one still on this
    // pick-up (passed and come round with its segment) plays again there, so that a pick-up
    // never holds more than one.
    engine::GameObject* effect = nullptr;
    for (const auto& child : parent->children())
        if (const auto* player = child->GetComponent<PlayParticle>();
            player && !player->IsPlay() && Sparkle(*child))
            effect = child.get();
    if (!effect) effect = FirstIdle(listParCoins);
    if (!effect) return;
    effect->SetParent(parent, false);
    effect->transform()->SetLocalPosition(glm::vec3(0.0f));
    effect->SetActive(true);
    effect->GetComponent<PlayParticle>()->Play(false);
}

void HighItemsController::PlayEffectEatCoins(glm::vec3 pointShow) {
    engine::GameObject* effect = FirstIdle(listParEatCoins);
    if (!effect) return;
    effect->SetActive(true);
    effect->transform()->SetPosition(pointShow);
    effect->GetComponent<PlayParticle>()->Play(true);
}

void HighItemsController::PlayEffectEatItems(glm::vec3 pointShow) {
    engine::GameObject* effect = FirstIdle(listParEatItems);
    if (!effect) return;
    effect->SetActive(true);
    effect->transform()->SetPosition(pointShow);
    effect->GetComponent<PlayParticle>()->Play(false);
}

// --- the lines in the sky ------------------------------------------------------------------------

void HighItemsController::FixedUpdate() {
    if (Modules::statusGame != StatusGame::play) return;
    if (!FlightRuns()) {
        if (!lockAllItem) {
            ResetAllItems();
            lockAllItem = true;
        }
        return;
    }
    lockAllItem = false;
    if (listCoins.empty()) return;
    if (oldIndexCoins < 0 || static_cast<size_t>(oldIndexCoins) >= listCoins.size()) oldIndexCoins = 0;
    engine::GameObject* last = listCoins[static_cast<size_t>(oldIndexCoins)].get();
    if (!last) return;
    if (!last->activeSelf()) return PlaceFirstCoin(*last);
    if (last->transform()->position().z > farMaxItems - distance) return;
    PlaceNextCoin();
}

// A flight opens with a fresh line in the lane the last one left off; no halfway coin.
void HighItemsController::PlaceFirstCoin(engine::GameObject& coin) {
    if (!Place(coin, static_cast<float>(indexLane) * kLane)) return;
    oldLane = indexLane;
    totalCoinLane = DrawLineLength();
    runCoinLane = 1;
}

int HighItemsController::DrawLineLength() const {
    return engine::Random::Range(RoundHalfEven(rangeChange.x), RoundHalfEven(rangeChange.y));
}

void HighItemsController::PlaceNextCoin() {
    int index = -1;
    for (size_t i = 0; i < listCoins.size() && index < 0; ++i)
        if (Hidden(listCoins[i].get())) index = static_cast<int>(i);
    if (index < 0) return;  // every coin is out: wait for one to be passed
    float x = static_cast<float>(indexLane) * kLane;
    if (oldLane != indexLane) {
        // The first coin after a lane switch sits halfway, so the line reads as one path.
        const int previous = oldLane;
        oldLane = indexLane;
        x = 2.5f * static_cast<float>(indexLane != 0 ? indexLane : previous);
    }
    if (!Place(*listCoins[static_cast<size_t>(index)], x)) return;
    runCoinLane += 1;
    oldIndexCoins = index;
    if (runCoinLane == RoundHalfEven(rangeChange.x * 0.5f) &&
        (engine::Random::Range(0, 100) < percentItems || Modules::useJumper))
        PlaceItemsBeside();
    EndLineIfDone();
}

void HighItemsController::PlaceItemsBeside() {
    freeItems_.clear();
    freeItems_.reserve(listItems.size());
    for (size_t i = 0; i < listItems.size(); ++i) {
        engine::GameObject* item = listItems[i].get();
        if (Hidden(item) && (Modules::useJumper || !FlyingKind(*item)))
            freeItems_.push_back(static_cast<int>(i));
    }
    const bool two = Modules::useJumper || engine::Random::Range(0, 2) == 1;
    const size_t needed = two ? 2 : 1;
    if (freeItems_.size() < needed) return;
    int lanes[2] = {0, 0};
    const int count = LanesBeside(indexLane, two, lanes);
    for (int k = 0; k < count; ++k) {
        const int pick = engine::Random::Range(0, static_cast<int>(freeItems_.size()));
        Place(*listItems[static_cast<size_t>(freeItems_[static_cast<size_t>(pick)])],
              static_cast<float>(lanes[k]) * kLane);
        freeItems_.erase(freeItems_.begin() + pick);
    }
}

// Every line holds exactly the drawn number of coins: the counter restarts at 0, the next
// coin being the new line's first.
void HighItemsController::EndLineIfDone() {
    if (runCoinLane < totalCoinLane) return;
    oldLane = indexLane;
    indexLane = indexLane != 0 ? 0 : (engine::Random::Range(0, 2) == 0 ? -1 : 1);
    totalCoinLane = DrawLineLength();
    runCoinLane = 0;
}

// On the last segment, so that it comes towards the hero with the track.
bool HighItemsController::Place(engine::GameObject& item, float x) {
    engine::GameObject* segment = LastSegment();
    if (!segment) return false;
    item.SetParent(segment, false);
    item.transform()->SetPosition({x, heighItems, farMaxItems});
    item.SetActive(true);
    if (auto* info = item.GetComponent<ItemInformation>()) info->CallStart();
    return true;
}

void HighItemsController::PrepareSegment(engine::GameObject& segment) const {
    segment.ReserveChildren(segment.children().size() + listCoins.size() + listItems.size());
    freeItems_.reserve(listItems.size());
    // Each pick-up takes a sparkle as a child when it comes near (PlayEffectCoin).
    auto withSparkle = [](engine::GameObject* item) {
        if (item) item->ReserveChildren(item->children().size() + 1);
    };
    for (ItemInformation* item : segment.GetComponentsInChildren<ItemInformation>(true))
        withSparkle(item->gameObject());
    for (const ObjectRef& coin : listCoins) withSparkle(coin.get());
    for (const ObjectRef& item : listItems) withSparkle(item.get());
}

engine::GameObject* HighItemsController::LastSegment() const {
    auto* track = dynamic_cast<TerrainController*>(Modules::terrainController.get());
    if (!track || track->listShowTerrain.empty()) return nullptr;
    return track->listShowTerrain.back().get();
}

}  // namespace Korvane::Dashvale
