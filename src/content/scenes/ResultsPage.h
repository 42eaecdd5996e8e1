#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The results page's container "containAchievement", run by PageAchievement on its
// "MainCamera" child. Object paths below the container:
//   TopBar/CoinCounter/Count, TopBar/KeyCounter/Count             the balances
//   Summary/Score, Summary/Coins                                   the counted-up values
//   ButtonDoubleCoin, NoteBonus                                    the double-coins offer
//   Tabs/ButtonFriend, Tabs/ButtonCountry, Tabs/ButtonWorld, Tabs/ButtonMultiplayer
//   Boards/ListFriend, Boards/ListCountry, Boards/ListWorld, Boards/ListMultiplayer
//   Boards/<list>/Loading                                          each board's loading panel
//   Boards/<list>/Template<Name>/Content/Item                      a built board and its rows
//   BoardTemplates/Template<Name>/Content/Item                     the hidden board templates
//   OwnRow/Avatar, OwnRow/Name, OwnRow/Score, OwnRow/Index         the player's own row
//   BottomBar/ButtonHome, BottomBar/ButtonPlay, BottomBar/ButtonShop
class ResultsPage {
  public:
    ResultsPage() = delete;

    static engine::GameObject* Build(engine::GameObject* pages, engine::GameObject* dialogLayer);
};

}  // namespace Korvane::Dashvale
