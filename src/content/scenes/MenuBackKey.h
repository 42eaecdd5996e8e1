#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

class MessagePauseGame;
class MessageSetting;

// The back key on the main game view when no dialog is shown: in a run it pauses, on the menu
// it opens the settings. A press that just brought the view back from another page does
// nothing more.
class MenuBackKey : public engine::Component {
  public:
    MenuBackKey() = default;
    MenuBackKey(const MenuBackKey&) = default;

    engine::Ref<engine::GameObject> dialogLayer;
    engine::Ref<MessageSetting> mesSetting;
    engine::Ref<MessagePauseGame> mesPauseGame;

    void Update() override;
    void LateUpdate() override;

  private:
    bool MainViewShown() const;
    bool shownLastFrame_ = false;
};

}  // namespace Korvane::Dashvale
