#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The two timed reward dialogs the menu's counters open: "getKeysBox" (CooldownKey) and
// "getSkisBox" (CooldownSkis). Each shows its reward, the explanation, the cooldown bar and the
// buy button whose label is the status ("Please wait!" or the price). Paths below the dialog:
//   Panel/Progress/Fill        the bar
//   Panel/ButtonBuy            the buy button (its "Text" is the status)
//   Panel/ButtonClose          the close button
class CooldownDialogs {
  public:
    CooldownDialogs() = delete;

    static void Build(engine::GameObject* dialogs);
};

}  // namespace Korvane::Dashvale
