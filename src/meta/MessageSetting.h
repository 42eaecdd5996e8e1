#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

class MessageListLanguage;

// The settings dialog. Every change takes effect and is stored at once; the labels follow the
// language ("SetTextLanguage", called by the picker after a change).
class MessageSetting : public engine::Component {
  public:
    MessageSetting();
    MessageSetting(const MessageSetting&) = default;

    engine::Ref<engine::Text> valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect,
        valueCountryEnemy, valueCurvedWorld;
    engine::Ref<engine::Image> iconFlag;
    engine::Ref<engine::Slider> sliderSensitivity;
    engine::Ref<MessageListLanguage> listLanguages;
    engine::Ref<engine::GameObject> curvedWorld;
    engine::Ref<engine::Text> textTitle, textLanguage, textBGMusic, textAGMusic, textLevelEffect,
        textSkyEffect, textSensitivity, textCompetitor, textCurvedWorld, textButtonPrivacyPolicy,
        textButtonQuitGame;

    // Opens the dialog and fills it (the main page's settings button and the back key on the menu).
    void ShowMessageBox();
    void StartShowMessage();
    void SetTextLanguage();
    void ButtonLanguageClick();
    void ButtonVolumeBGClick();
    void ButtonVolumeATClick();
    void ButtonReducedEffects();
    void SliderSensitivity();
    void ButtonCountryEnemy();
    void ButtonCurvedWorld();
    void ButtonPrivacyPolicy();
    void ButtonQuitGame();
    void ButtonCloseMessage();
    bool isClosing() const { return closing_; }

    void OnEnable() override;
    void Update() override;

    // The effect level after `level`: High (0) → Low (2) → Medium (1) → High.
    static int NextReducedEffect(int level);

  private:
    void FillCaptions();
    void FillValues();
    void SaveAndClick();
    void RestartMusic();
    bool closing_ = false;
};

}  // namespace Korvane::Dashvale
