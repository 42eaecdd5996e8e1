#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// One consumable row of the shop. codeItem: 0 coin balance, 1 key count (both only show a
// count), 2 hoverboard (1000 coins), 3 mystery box (500 coins, only the coins are taken),
// 4 head start (1500), 5 score booster (3000). A purchase with too few coins changes nothing
// and shows nothing.
class BuyItemController : public engine::Component {
  public:
    BuyItemController();
    BuyItemController(const BuyItemController&) = default;

    int codeItem = 0;
    // The row's count or note, in the language's second font.
    engine::Ref<engine::Text> textNote;
    // Runs after a successful purchase, once the row and the page show it: the scene's wiring of
    // what follows (the mystery box opens its page).
    std::function<void()> onBought;

    // Coins a code costs; 0 for the rows that sell nothing.
    static int Price(int codeItem);

    void LoadDataNow();
    void OnBuyBtn();
    void Start() override;
};

}  // namespace Korvane::Dashvale
