/*
 * Runs the settings dialog over the static settings kept in Modules. Opening it writes the
 * captions, the current values and the slider position, and a language change runs the same
 * filling again. A toggle button changes its field first, then redraws the values, then saves and
 * clicks, so the labels and the stored copy both come from the new value. The slider saves without
 * a redraw or a click. The close button and the back key share one path, which closing_ keeps from
 * running twice for one opening.
 */
#include "meta/MessageSetting.h"

#include "deposit/SupportMail.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "meta/AllLanguages.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/ListResourcesGame.h"
#include "meta/MessageListLanguage.h"
#include "meta/Modules.h"
#include "meta/RoundHalfEven.h"

namespace Korvane::Dashvale {
namespace {

void Fill(const engine::Ref<engine::Text>& label, const std::string& text, int language) {
    LanguageFont::SetLabel(label.get(), text, language);
}

const std::string& OnOff(int value, int language) {
    return value == 1 ? AllLanguages::menuOn[language] : AllLanguages::menuOff[language];
}

// A level other than 1 or 2 reads as High, so a stored 7 shows as High and the next press turns it
// into 0.
const std::string& EffectName(int level, int language) {
    if (level == 1) return AllLanguages::menuMedium[language];
    if (level == 2) return AllLanguages::menuLow[language];
    return AllLanguages::menuHigh[language];
}

}  // namespace

MessageSetting::MessageSetting() {
    RegisterMethod("ShowMessageBox", &MessageSetting::ShowMessageBox);
    RegisterMethod("StartShowMessage", &MessageSetting::StartShowMessage);
    RegisterMethod("SetTextLanguage", &MessageSetting::SetTextLanguage);
    RegisterMethod("ButtonCloseMessage", &MessageSetting::ButtonCloseMessage);
}

// A level outside the cycle goes to 0, so an unexpected stored value is back in the cycle after
// one press.
int MessageSetting::NextReducedEffect(int level) {
    if (level == 0) return 2;
    if (level == 2) return 1;
    return 0;
}

void MessageSetting::OnEnable() {
    closing_ = false;
}

// closing_ is cleared before opening, otherwise a dialog closed earlier would refuse its next
// close.
void MessageSetting::ShowMessageBox() {
    closing_ = false;
    DialogBox::Open(*gameObject());
    StartShowMessage();
}

void MessageSetting::StartShowMessage() {
    FillCaptions();
    FillValues();
    // The setting is a whole number of hundredths, so 75 puts the slider at 0.75. It is set
    // without notification because filling the dialog is not a change made by the player.
    if (engine::Slider* slider = sliderSensitivity.get())
        slider->SetValueWithoutNotify(static_cast<float>(Modules::valueSensitivity) / 100.0f);
}

void MessageSetting::SetTextLanguage() {
    StartShowMessage();
}

void MessageSetting::FillCaptions() {
    const int l = Modules::indexLanguage;
    Fill(textTitle, AllLanguages::menuSetting[l], l);
    Fill(textLanguage, AllLanguages::menuLanguage[l], l);
    Fill(textBGMusic, AllLanguages::menuBGMusic[l], l);
    Fill(textAGMusic, AllLanguages::menuActionSound[l], l);
    Fill(textLevelEffect, AllLanguages::menuLevelEffect[l], l);
    Fill(textSkyEffect, AllLanguages::menuSkyEffect[l], l);
    Fill(textSensitivity, AllLanguages::menuSensitivity[l], l);
    Fill(textCompetitor, AllLanguages::menuCompititor[l], l);
    Fill(textCurvedWorld, AllLanguages::menuCurvedWorld[l], l);
    // The privacy caption is the scene's own text; only its font follows the language.
    if (engine::Text* privacy = textButtonPrivacyPolicy.get()) privacy->font = LanguageFont::A(l);
    Fill(textButtonQuitGame, AllLanguages::menuQuitGame[l], l);
}

void MessageSetting::FillValues() {
    const int l = Modules::indexLanguage;
    // The short code falls back to entry 0 for an index outside the table, the same entry
    // SaveSettingValue stores in that case.
    const size_t index = static_cast<size_t>(l >= 0 && l < AllLanguages::languageCount ? l : 0);
    Fill(valueLanguage, std::string(AllLanguages::listLangShort[index]), l);
    // The flag keeps its present sprite when the resource object or its list component is absent.
    if (engine::Image* flag = iconFlag.get()) {
        const engine::GameObject* resources = Modules::listResources.get();
        if (const auto* list = resources ? resources->GetComponent<ListResourcesGame>() : nullptr)
            flag->sprite = list->IconLanguage(l);
    }
    Fill(valueVolumeBG, OnOff(Modules::volumeBackground, l), l);
    Fill(valueVolumeAT, OnOff(Modules::volumeAction, l), l);
    Fill(valueReducedEffect, EffectName(Modules::reducedEffect, l), l);
    Fill(valueSkyEffect, OnOff(Modules::skyEffect, l), l);
    Fill(valueCountryEnemy,
         Modules::countryEnemy == 1 ? AllLanguages::menuCountry[l] : AllLanguages::menuFriend[l], l);
    Fill(valueCurvedWorld, OnOff(Modules::curvedWorld, l), l);
    // The scene object follows the setting here, so opening the dialog applies it as well as
    // pressing the button.
    if (engine::GameObject* curved = curvedWorld.get()) curved->SetActive(Modules::curvedWorld == 1);
}

void MessageSetting::SaveAndClick() {
    Modules::SaveSettingValue();
    DialogBox::ButtonSound();
}

// Nothing is saved here, because the language has not changed yet when the picker opens.
void MessageSetting::ButtonLanguageClick() {
    DialogBox::ButtonSound();
    if (MessageListLanguage* picker = listLanguages.get())
        picker->OpenListLanguage();
    else
        engine::Log::Error("MessageSetting: there is no language picker to open");
}

void MessageSetting::ButtonVolumeBGClick() {
    // The new value must be in place before RestartMusic, since PlayAudioClipLoop takes the
    // source's volume from this field.
    Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
    FillValues();
    RestartMusic();
    SaveAndClick();
}

// The loop sits on the camera's own audio source, which is reused, so repeated toggling restarts
// one loop instead of stacking several.
void MessageSetting::RestartMusic() {
    if (engine::GameObject* camera = engine::GameObject::Find("Main Camera"))
        Modules::PlayAudioClipLoop(Modules::audioBackgrond, camera->transform());
}

void MessageSetting::ButtonVolumeATClick() {
    // Saved before the click: switching sounds off makes this very click silent.
    Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
    FillValues();
    SaveAndClick();
}

void MessageSetting::ButtonReducedEffects() {
    Modules::reducedEffect = NextReducedEffect(Modules::reducedEffect);
    FillValues();
    SaveAndClick();
}

void MessageSetting::SliderSensitivity() {
    const engine::Slider* slider = sliderSensitivity.get();
    if (!slider) return;
    // A slider at 0.75 is stored as 75. The swipe distances are updated straight away, so the new
    // feel does not wait for a reload.
    Modules::valueSensitivity = RoundHalfEven(static_cast<double>(slider->value()) * 100.0);
    Modules::UpdateValueSensitivity();
    Modules::SaveSettingValue();
}

void MessageSetting::ButtonCountryEnemy() {
    Modules::countryEnemy = Modules::countryEnemy != 0 ? 0 : 1;
    FillValues();
    SaveAndClick();
}

void MessageSetting::ButtonCurvedWorld() {
    Modules::curvedWorld = Modules::curvedWorld == 1 ? 0 : 1;
    FillValues();
    SaveAndClick();
}

// Starts the support mail. A failure is logged and leaves the dialog as it was.
void MessageSetting::ButtonPrivacyPolicy() {
    if (!NetWork::SupportMail::Send(engine::Device::Instance()))
        engine::Log::Warning("MessageSetting: the support mail could not be opened");
}

void MessageSetting::ButtonQuitGame() {
    DialogBox::ButtonSound();
    engine::Device::Instance().RequestQuit();
    // The world's flag is raised besides the device request, so the running world learns of the
    // quit too; without a current world only the device is asked.
    if (engine::World* world = engine::World::Current()) world->quitRequested = true;
}

void MessageSetting::ButtonCloseMessage() {
    // A second tap, or the back key during the closing, stops here, so one closing gives one sound
    // and one Close call.
    if (closing_ || !DialogBox::IsShown(gameObject())) return;
    closing_ = true;
    DialogBox::ButtonSound();
    DialogBox::Close(*gameObject());
}

void MessageSetting::Update() {
    // Testing closing_ first means the back key is not even polled while the dialog is on its way
    // out.
    if (!closing_ && DialogBox::BackPressed(*gameObject())) ButtonCloseMessage();
}

}  // namespace Korvane::Dashvale
