#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// The continue offer after a crash: three seconds, counted in physics steps, to continue with
// keys (the price doubles with each continue of the run, two per offer life) or with a video
// (four per offer life). When the time runs out or the player taps outside, the run ends —
// through the first-crash bonus if the player never had it.
class MessageSaveMe : public engine::Component {
  public:
    MessageSaveMe();
    MessageSaveMe(const MessageSaveMe&) = default;

    engine::Ref<engine::GameObject> button;  // the key button (with a ButtonStatus)
    engine::Ref<engine::Image> iconCooldown;
    engine::Ref<engine::Text> textKey;
    engine::Ref<engine::Text> totalTextKey;
    engine::Ref<engine::Text> warn;
    int timeCooldown = 3;
    bool mesShow = false;
    bool updateTime = true;
    int totalTime = 0;
    int tunTime = 0;
    engine::Ref<engine::GameObject> butShareVideo;  // the video button (with a ButtonStatus)
    engine::Ref<engine::GameObject> button1;
    engine::Ref<engine::GameObject> button2;
    engine::Ref<engine::Text> textSaveMe;
    engine::Ref<engine::Text> textButUpVideo;

    // The crash's delayed step: opens the offer if the run is still over.
    static void ShowBoxSaveMe();

    void StartShowMessage();
    void ButtonSaveMeClick(engine::GameObject* myButton);
    void WatchToSave(engine::GameObject* myButton);
    void WatchAd(bool obj);
    void failed();
    void PanelOutsideClick();
    static void EnableButtonStatus(engine::GameObject* target);
    static void DisableButtonStatus(engine::GameObject* target);
    static void ResetText(engine::GameObject* target);

    void FixedUpdate() override;
    // The back key declines the offer, as a tap outside does.
    void Update() override;

  private:
    bool TimeUp() const { return !mesShow || tunTime >= totalTime; }
    void CloseAfterContinue();
    void EndOffer();
    void PaintKeyTexts(glm::vec4 color);
    static void SetButtonText(engine::GameObject* target, const char* text);
};

}  // namespace Korvane::Dashvale
