#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

// On the pool object that outlives scene changes (Modules::poolOthers): lays lines of coins in
// the sky, with power-ups beside them now and then, while the hero flies, and hands out the
// pooled pick-up effects. Everything is shown and hidden, never made during a run.
class HighItemsController : public engine::Component {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    HighItemsController();
    HighItemsController(const HighItemsController&) = default;

    float heighItems = 27.0f;
    float farMaxItems = 50.0f;
    glm::vec2 rangeChange{15.0f, 30.0f};
    int percentItems = 5;
    std::vector<ObjectRef> listCoins, listItems;
    std::vector<ObjectRef> listParCoins, listParEatCoins, listParEatItems;
    bool lockAllItem = true;
    int oldIndexCoins = 0;
    int runCoinLane = 0;
    int totalCoinLane = 15;
    int indexLane = 0;
    int oldLane = 0;
    float distance = 5.0f;

    // The one on Modules::poolOthers, or null.
    static HighItemsController* Instance();

    void ResetAllItems();
    // Room on a pooled track segment for every coin and power-up of the sky that may be placed
    // on it, and on every pick-up for its sparkle, so that neither allocates mid-run.
    void PrepareSegment(engine::GameObject& segment) const;
    // The first idle sparkle goes under `parent` at its origin; none idle: no sparkle.
    void PlayEffectCoin(engine::GameObject* parent);
    // The first idle effect moves to the point and plays with its sound; none idle: dropped.
    void PlayEffectEatCoins(glm::vec3 pointShow);
    void PlayEffectEatItems(glm::vec3 pointShow);

    void FixedUpdate() override;

  private:
    void PlaceFirstCoin(engine::GameObject& coin);
    void PlaceNextCoin();
    void PlaceItemsBeside();
    void EndLineIfDone();
    int DrawLineLength() const;
    bool Place(engine::GameObject& item, float x);
    engine::GameObject* LastSegment() const;
    static engine::GameObject* FirstIdle(const std::vector<ObjectRef>& pool);
    bool Sparkle(const engine::GameObject& object) const;
    static void Hide(const ObjectRef& object, engine::GameObject* home);

    mutable std::vector<int> freeItems_;  // scratch of PlaceItemsBeside, sized with the pools
};

}  // namespace Korvane::Dashvale
