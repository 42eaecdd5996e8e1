#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

class MessageListLanguage;
class MessagePauseGame;
class MessageSetting;

// The settings, pause (with its resume countdown), rate and share dialogs, their openers on
// the menu, and the contents of the not-enough-keys and
// first-crash bonus dialogs. The language picker is kept in front of them all.
class SettingsDialogs {
  public:
    SettingsDialogs() = delete;

    struct Parts {
        MessageSetting* setting = nullptr;
        MessagePauseGame* pause = nullptr;
    };

    static Parts Attach(engine::GameObject* pages, engine::GameObject* dialogs, MessageListLanguage* picker);

  private:
    static MessageSetting* BuildSetting(engine::GameObject* dialogs, MessageListLanguage* picker);
    static MessagePauseGame* BuildPause(engine::GameObject* dialogs);
    static engine::GameObject* BuildCountdown(engine::GameObject* dialogs);
    static void BuildRate(engine::GameObject* dialogs, engine::GameObject* menu);
    static void BuildShare(engine::GameObject* dialogs, engine::GameObject* menu);
    static void FillBuyKeys(engine::GameObject* dialogs);
    static void FillBonusFirst(engine::GameObject* dialogs);
    static void MenuButtons(engine::GameObject* menu, MessageSetting* setting);
};

}  // namespace Korvane::Dashvale
