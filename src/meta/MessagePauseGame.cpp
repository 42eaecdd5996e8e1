/*
 * Stops the game clock when the pause dialog is shown and offers two ways out. Resuming closes the
 * dialog with its animation and hands over to the countdown panel, leaving the clock at zero until
 * then. Going home restarts the clock directly, banks the run's score and coins, and resets the
 * main page. The closing_ flag stops either button from acting while the dialog animates away.
 */
#include "meta/MessagePauseGame.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "meta/AllLanguages.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/MessageTimeCount.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

void Fill(const engine::Ref<engine::Text>& label, const std::string& text) {
    LanguageFont::SetLabel(label.get(), text, Modules::indexLanguage);
}

// The main page's reset when there is one; the game state's reset otherwise.
// The page's components share one object with the input that Modules keeps.
void ResetMainPage() {
    if (engine::Component* input = Modules::pageMainGame.get())
        for (const auto& c : input->gameObject()->components())
            if (c->HasMethod("ResetGame")) {
                c->CallMethod("ResetGame");
                // Only the first component with the method is called. Returning at once also
                // avoids walking on through a component list that the reset may have changed.
                return;
            }
    Modules::ResetGame();
}

}  // namespace

MessagePauseGame::MessagePauseGame() {
    RegisterMethod("OpenPause", &MessagePauseGame::OpenPause);
    RegisterMethod("ShowMessageBox", &MessagePauseGame::ShowMessageBox);
    RegisterMethod("UpdateLanguages", &MessagePauseGame::UpdateLanguages);
    // Second name for the same method: the language picker calls "SetTextLanguage" on the objects
    // it refreshes.
    RegisterMethod("SetTextLanguage", &MessagePauseGame::UpdateLanguages);
    RegisterMethod("ButtonCloseClick", &MessagePauseGame::ButtonCloseClick);
    RegisterMethod("ButtonHomeClick", &MessagePauseGame::ButtonHomeClick);
}

void MessagePauseGame::OnEnable() {
    closing_ = false;
}

void MessagePauseGame::OpenPause() {
    closing_ = false;
    DialogBox::Open(*gameObject());
    ShowMessageBox();
}

void MessagePauseGame::ShowMessageBox() {
    // The share-video button has no state to show: recording is not part of the game.
    UpdateLanguages();
    engine::Time::timeScale = 0.0f;
}

void MessagePauseGame::UpdateLanguages() {
    const int l = Modules::indexLanguage;
    Fill(textSetting, AllLanguages::playSetting[l]);
    Fill(textGoHome, AllLanguages::playGoHome[l]);
    Fill(textButUpVideo, AllLanguages::menuUpVideo[l]);
}

void MessagePauseGame::ButtonCloseClick() {
    if (closing_ || !DialogBox::IsShown(gameObject())) return;
    // Set before anything else, since the dialog can stay active during its closing clip and
    // another tap would start a second countdown.
    closing_ = true;
    DialogBox::Close(*gameObject());
    StartCountdown();
    DialogBox::ButtonSound();
}

void MessagePauseGame::StartCountdown() {
    engine::GameObject* panel = countTimeResume.get();
    auto* count = panel ? panel->GetComponent<MessageTimeCount>() : nullptr;
    if (!count) {
        engine::Log::Error("MessagePauseGame: no countdown panel; resuming at once");
        // With no countdown to restart the clock, the game would stay frozen after the dialog
        // closes.
        engine::Time::timeScale = 1.0f;
        return;
    }
    // The panel is activated and given its effect before the count starts, so StartCount finds
    // both in place.
    panel->SetActive(true);
    count->effectTimeShow = effectCount;
    count->StartCount();
}

void MessagePauseGame::ButtonHomeClick() {
    if (closing_ || !DialogBox::IsShown(gameObject())) return;
    DialogBox::ButtonSound();
    LeaveRun();
    // Hidden without the closing clip; a further tap then fails the shown check, so the coins are
    // not added twice.
    DialogBox::Hide(gameObject());
}

void MessagePauseGame::LeaveRun() {
    Modules::CheckShowAds();
    // ShowMessageBox left the clock at zero, and this way out runs no countdown.
    engine::Time::timeScale = 1.0f;
    Modules::UpdateIndexRunTerrain();
    // The total keeps the best score, not a sum: with 500 stored, a run of 620 is saved and one of
    // 480 changes nothing. Coins do add up, 100 and 25 giving 125.
    if (Modules::scorePlayer > Modules::totalScore) {
        Modules::totalScore = Modules::scorePlayer;
        Modules::SaveScore();
    }
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    Modules::autoTapPlay = false;
    // Comes last, because the score and coins of the run are read above and a reset may clear
    // them.
    ResetMainPage();
}

void MessagePauseGame::Update() {
    if (!closing_ && DialogBox::BackPressed(*gameObject())) ButtonCloseClick();
}

}  // namespace Korvane::Dashvale
