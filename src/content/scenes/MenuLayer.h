#pragma once
#include <glm/glm.hpp>

#include "content/scenes/UiKit.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Korvane::Dashvale {

class MenuShell;
class MessageListLanguage;
class PageMainGame;

// The main page's container and its menu layer: the key and hoverboard counters (each opens
// its free-reward dialog) and the language button along the top, the title, the mission and
// challenge buttons on the left, online and invite on the right, "Tap to play" near the bottom
// and the hero, shop and top-run pages along the bottom edge. (Settings, rate and share come
// with their dialogs, in the row below the counters.) The page
// (PageMainGame) gets the counters and every localized label; its ChangeAllLanguage fills them.
class MenuLayer {
  public:
    MenuLayer() = delete;

    // containMainGame, with its "MainCamera" child carrying the menu's MenuShell.
    static engine::GameObject* Build(engine::GameObject* pages, MessageListLanguage* picker,
                                     PageMainGame& page);

  private:
    using Action = void (PageMainGame::*)();

    static void Counters(engine::GameObject* layer, PageMainGame& page);
    static void LanguageButton(engine::GameObject* layer, MenuShell& shell);
    static void Title(engine::GameObject* layer);
    static void SideButtons(engine::GameObject* layer, PageMainGame& page);
    static void BottomButtons(engine::GameObject* layer, PageMainGame& page);
    struct Place {
        glm::vec2 anchor;
        glm::vec2 position;
        glm::vec2 size;
    };
    // A button calling `action` on the page. With a `key` its label follows the language by
    // itself; without one the page fills it (the returned label).
    static engine::Text* PageButton(engine::GameObject* layer, const char* name, const Place& place,
                                    UiKit::ButtonStyle style, PageMainGame& page, Action action,
                                    const char* key = nullptr);
};

}  // namespace Korvane::Dashvale
