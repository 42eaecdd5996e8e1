#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

class MenuShell;
class MessageListLanguage;

// The main page's container and its menu layer: the counters and the language button along
// the top, the title, and "Tap to play" near the bottom.
class MenuLayer {
  public:
    MenuLayer() = delete;

    // containMainGame, with its "MainCamera" child carrying the menu's MenuShell.
    static engine::GameObject* Build(engine::GameObject* pages, MessageListLanguage* picker);

  private:
    static void Counters(engine::GameObject* layer, MenuShell& shell);
    static void LanguageButton(engine::GameObject* layer, MenuShell& shell);
    static void Title(engine::GameObject* layer);
};

}  // namespace Korvane::Dashvale
