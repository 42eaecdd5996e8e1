/*
 * Shows the key price of the next continue beside the player's keys and settles the run from the
 * two buttons. Apply calls the handleReborn callback, and EndRun takes over when that fails or the
 * player cancels.
 */
#include "meta/MessageBuyKeys.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "meta/AllLanguages.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

MessageBuyKeys::MessageBuyKeys() {
    RegisterMethod("StartShowMessage", &MessageBuyKeys::StartShowMessage);
    RegisterMethod("SetTextLanguage", &MessageBuyKeys::SetTextLanguage);
    RegisterMethod("ButtonApply", &MessageBuyKeys::ButtonApply);
    RegisterMethod("ButtonCancel", &MessageBuyKeys::ButtonCancel);
}

int MessageBuyKeys::NeedKeys(int timeSaveMe) {
    // Past 2^30 the price cannot be paid anyway; it stays a positive int.
    return 1 << std::clamp(timeSaveMe, 0, 30);
}

void MessageBuyKeys::StartShowMessage() {
    const int l = Modules::indexLanguage;
    if (engine::Text* need = textNeedKeys.get()) {
        need->text = AllLanguages::playKeyNeed[l] + " " + std::to_string(NeedKeys(Modules::timeSaveMe));
        need->font = LanguageFont::A(l);
    }
    if (engine::Text* total = textTotalKeySave.get()) {
        total->text = std::to_string(Modules::totalKey);
        total->font = LanguageFont::A(l);
    }
}

void MessageBuyKeys::SetTextLanguage() {
    StartShowMessage();
}

void MessageBuyKeys::ButtonApply() {
    if (!DialogBox::IsShown(gameObject())) return;
    // An empty std::function must not be called, so a missing callback counts as a failed
    // continue.
    const bool reborn = handleReborn && handleReborn();
    if (!handleReborn) engine::Log::Error("MessageBuyKeys: no continue flow to try; the run ends");
    if (!reborn) EndRun();
    DialogBox::ButtonSound();
    DialogBox::Hide(gameObject());
}

void MessageBuyKeys::ButtonCancel() {
    if (!DialogBox::IsShown(gameObject())) return;
    EndRun();
    DialogBox::Hide(gameObject());
    DialogBox::ButtonSound();
}

void MessageBuyKeys::EndRun() {
    // Game over is not handled on this path: the bonus dialog does that when it is closed, so
    // doing it here too would end the run twice.
    if (Modules::bonusFirst < 1 && showBonusFirst) {
        showBonusFirst();
        return;
    }
    if (Modules::bonusFirst < 1)
        engine::Log::Error("MessageBuyKeys: no first-crash bonus to show; the run ends without it");
    Modules::HandleGameOver();
}

}  // namespace Korvane::Dashvale
