#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// One upgrade row of the shop (codeItem 0 jetpack, 1 super sneaker, 2 coin magnet, 3 2x
// multiplier, 4 hoverbike, 5 hoverboard): the price of the next level in `textCost` and the
// level bar, filled to level ÷ Modules::maxLevelItem.
class UpgradesController : public engine::Component {
  public:
    static constexpr int kItemCount = 6;

    UpgradesController();
    UpgradesController(const UpgradesController&) = default;

    int codeItem = 0;
    engine::Ref<engine::Image> progressBox;
    engine::Ref<engine::Text> textCost;
    engine::Ref<engine::Text> textNote;
    float maxCost = 256000.0f;

    // 250 × 2^(level + 1) coins, never more than maxCost.
    static int PriceForLevel(int level, float maxCost);
    // The level field of Modules for a code (nullptr for an unknown code) and its save.
    static int* Level(int codeItem);
    static void SaveLevel(int codeItem);

    // The price of this row's next level, from the level itself.
    int Price() const;
    void LoadDataNow();
    void Start() override;
};

}  // namespace Korvane::Dashvale
