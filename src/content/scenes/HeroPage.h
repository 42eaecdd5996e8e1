#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The character page's container "containHeroConstruct", run by PageConstructHero on its
// "MainCamera" child, and the stage its models stand on ("HeroStage", a scene root with its
// own camera). The lists are the character and board catalogues (ListCharacterUse on "Pages").
// Object paths below the container:
//   Tabs/ButtonHeroes, Tabs/ButtonBoards                       the two tabs
//   panelHero/ButtonCoin, panelSkis/ButtonCoin                 buy / select (its "Text")
//   panelHero/List/Content/Item<code>, panelSkis/List/...      a list entry
//   BottomBar/ButtonHome, BottomBar/ButtonRank, BottomBar/ButtonPlay
class HeroPage {
  public:
    HeroPage() = delete;

    static engine::GameObject* Build(engine::GameObject* pages, engine::GameObject* dialogLayer);
};

}  // namespace Korvane::Dashvale
