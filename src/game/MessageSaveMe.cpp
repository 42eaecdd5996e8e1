/*
 * Runs the continue offer from opening to its end. FixedUpdate counts steps in tunTime up to
 * totalTime; mesShow says whether an offer is live and updateTime whether its count advances,
 * which a video request holds back while it waits. Keys and videos both continue the run through
 * RebornFlow and then close the dialog, while a timeout, or a tap outside a live offer, goes
 * through EndOffer.
 */
#include "game/MessageSaveMe.h"

#include <string>

#include "engine/core/Log.h"
#include "game/RebornFlow.h"
#include "meta/ADSController.h"
#include "meta/AllLanguages.h"
#include "meta/ButtonStatus.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/MessageBuyKeys.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Text and font are set together, so a label never shows one language in another's font; a label
// missing from the scene is skipped.
void Fill(engine::Text* text, const std::string& value, int language) {
    if (!text) return;
    text->text = value;
    text->font = LanguageFont::A(language);
}

}  // namespace

MessageSaveMe::MessageSaveMe() {
    RegisterMethod("StartShowMessage", &MessageSaveMe::StartShowMessage);
    RegisterMethod("PanelOutsideClick", &MessageSaveMe::PanelOutsideClick);
    RegisterMethod("failed", &MessageSaveMe::failed);
}

void MessageSaveMe::ShowBoxSaveMe() {
    // A continue, a stop or the end of the run may have come first.
    if (Modules::statusGame != StatusGame::over) return;
    engine::GameObject* box = Modules::mesSaveMeBox.get();
    MessageSaveMe* offer = box ? box->GetComponent<MessageSaveMe>() : nullptr;
    // Without an offer nothing would count down and the run would hang in the over state, so it is
    // ended at once.
    if (!offer) {
        engine::Log::Error("MessageSaveMe: no continue offer in the scene; the run ends");
        Modules::HandleGameOver();
        return;
    }
    DialogBox::Open(*box);
    offer->StartShowMessage();
}

// Puts back whatever the last showing left behind: the bar, both counters, the flags and the red
// that a refused key continue gives the texts.
void MessageSaveMe::StartShowMessage() {
    const int l = Modules::indexLanguage;
    Fill(textSaveMe.get(), AllLanguages::playSaveMe[l], l);
    Fill(textButUpVideo.get(), AllLanguages::menuUpVideo[l], l);
    Fill(totalTextKey.get(), std::to_string(Modules::totalKey), l);
    Fill(textKey.get(), std::to_string(MessageBuyKeys::NeedKeys(Modules::timeSaveMe)), l);
    if (engine::Image* icon = iconCooldown.get()) icon->fillAmount = 1.0f;
    // The limit is held in steps because FixedUpdate counts its own calls, not seconds.
    totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
    tunTime = 0;
    mesShow = true;
    updateTime = true;
    PaintKeyTexts(kWhite);
}

void MessageSaveMe::FixedUpdate() {
    if (!mesShow) return;
    // The run was reset or ended by other means while the offer was up: running out now would
    // end the next run.
    if (Modules::statusGame != StatusGame::over) {
        mesShow = false;
        updateTime = true;
        DialogBox::Hide(gameObject());
        return;
    }
    // If totalTime is 150, step 30 leaves the bar at 1 - 30/150 = 0.8. While updateTime is false
    // neither the count nor the bar moves.
    if (tunTime < totalTime && updateTime) {
        ++tunTime;
        if (engine::Image* icon = iconCooldown.get())
            icon->fillAmount = 1.0f - static_cast<float>(tunTime) / static_cast<float>(totalTime);
    }
    if (tunTime >= totalTime) EndOffer();
}

void MessageSaveMe::ButtonSaveMeClick(engine::GameObject* myButton) {
    button1 = myButton;
    // A tap that arrives after the time ran out or the offer closed does nothing and makes no
    // sound.
    if (TimeUp()) return;
    DialogBox::ButtonSound();
    if (Modules::chances > 1) return;
    // A refused continue leaves the dialog open and the count running, so the player can still
    // choose the video.
    if (!RebornFlow::HandleReborn()) {
        PaintKeyTexts(kRed);
        return;
    }
    CloseAfterContinue();
    // The video button is made ready for the next offer unless chance has reached 4.
    if (Modules::chance != 4) {
        EnableButtonStatus(butShareVideo.get());
        ResetText(butShareVideo.get());
    }
    if (Modules::chances == 2) DisableButtonStatus(myButton);
}

void MessageSaveMe::WatchToSave(engine::GameObject* myButton) {
    button2 = myButton;
    if (TimeUp()) return;
    DialogBox::ButtonSound();
    // The pause, the label and the disabled button all come before the request, so that WatchAd
    // finds them in place to undo even if the answer comes at once.
    updateTime = false;
    SetButtonText(myButton, "Loading");
    DisableButtonStatus(myButton);
    ADSController* ads = ADSController::Instance.get();
    if (!ads) {
        engine::Log::Warning("MessageSaveMe: no video service; the countdown goes on");
        WatchAd(false);
        return;
    }
    // The answer may come after the offer is gone, so the callback looks it up through the Ref and
    // drops the result if that gives null.
    engine::Ref<MessageSaveMe> self(this);
    ads->RequestRewardBasedVideo(true, [self](bool watched) {
        if (MessageSaveMe* offer = self.get()) offer->WatchAd(watched);
    });
}

void MessageSaveMe::WatchAd(bool obj) {
    // RewardReborn is called only for a watched video, and its refusal is handled like a video
    // that was not watched.
    if (!obj || !RebornFlow::RewardReborn()) {
        // Left as "Loading" and paused, the offer could never end: it counts on, and the video
        // button comes back while videos remain.
        failed();
        if (Modules::chance < 4) {
            EnableButtonStatus(button2.get());
            ResetText(button2.get());
        }
        return;
    }
    CloseAfterContinue();
    EnableButtonStatus(button2.get());
    ResetText(button2.get());
    if (Modules::chance == 4) DisableButtonStatus(button2.get());
}

void MessageSaveMe::failed() {
    updateTime = true;
}

void MessageSaveMe::Update() {
    if (DialogBox::BackPressed(*gameObject())) PanelOutsideClick();
}

void MessageSaveMe::PanelOutsideClick() {
    // Shown without a countdown (or already closing after a continue), there is no run to end.
    if (!mesShow) {
        DialogBox::Close(*gameObject());
        return;
    }
    EndOffer();
}

// With mesShow false, FixedUpdate stops counting and TimeUp holds for both buttons. The chance
// counters are kept, so the limits carry over to the next offer of the run.
void MessageSaveMe::CloseAfterContinue() {
    DialogBox::Close(*gameObject());
    tunTime = 0;
    mesShow = false;
}

// Clearing mesShow first keeps the countdown from ending the run twice. Both chance counters
// return to zero and the buttons are enabled, so the next run's offer starts with its full
// allowance.
void MessageSaveMe::EndOffer() {
    mesShow = false;
    if (Modules::bonusFirst <= 0)
        RebornFlow::ShowBonusFirst();
    else
        Modules::HandleGameOver();
    gameObject()->SetActive(false);
    Modules::chance = 0;
    Modules::chances = 0;
    EnableButtonStatus(button.get());
    EnableButtonStatus(butShareVideo.get());
    ResetText(butShareVideo.get());
    updateTime = true;
}

void MessageSaveMe::PaintKeyTexts(glm::vec4 color) {
    if (engine::Text* text = textKey.get()) text->color = color;
    if (engine::Text* text = totalTextKey.get()) text->color = color;
}

void MessageSaveMe::EnableButtonStatus(engine::GameObject* target) {
    if (auto* status = target ? target->GetComponent<ButtonStatus>() : nullptr) status->Enable();
}

void MessageSaveMe::DisableButtonStatus(engine::GameObject* target) {
    if (auto* status = target ? target->GetComponent<ButtonStatus>() : nullptr) status->Disable();
}

void MessageSaveMe::ResetText(engine::GameObject* target) {
    SetButtonText(target, "Watch AD");
}

// The label is reached through the button's ButtonStatus; if the button, that component or its
// text is missing, nothing changes.
void MessageSaveMe::SetButtonText(engine::GameObject* target, const char* text) {
    auto* status = target ? target->GetComponent<ButtonStatus>() : nullptr;
    if (engine::Text* label = status ? status->myText.get() : nullptr) label->text = text;
}

}  // namespace Korvane::Dashvale
