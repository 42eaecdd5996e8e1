#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

class MessageListLanguage;

// The main page until the real one arrives: its menu layer shows the title, "Tap to play",
// the key and hoverboard counts and the language button. A tap on play asks the main page
// (PageMainGame) to start a run.
class MenuShell : public engine::Component {
  public:
    MenuShell();
    MenuShell(const MenuShell&) = default;

    engine::Ref<engine::GameObject> menuLayer;
    engine::Ref<engine::Text> textKeys;
    engine::Ref<engine::Text> textSkis;
    engine::Ref<engine::Text> textLanguage;
    engine::Ref<engine::Image> imageLanguage;
    engine::Ref<MessageListLanguage> listLanguage;

    void CallStart();
    void SetTextLanguage();
    void ClickPlayGame();
    void ClickLanguage();

    void OnEnable() override;
    void Update() override;

  private:
    void RefreshCounts();
    int shownKeys_ = -1;
    int shownSkis_ = -1;
};

}  // namespace Korvane::Dashvale
