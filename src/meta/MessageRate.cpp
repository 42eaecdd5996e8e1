/*
 * Asks the player to rate the game and opens the store page on request. The page address is joined
 * from a setting and a fixed part, and the rating is recorded only when the device reports the
 * page opened. Both buttons and the back key end in Close, which ignores repeated calls while the
 * dialog is closing.
 */
#include "meta/MessageRate.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "meta/AllLanguages.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

MessageRate::MessageRate() {
    RegisterMethod("ShowMessageBox", &MessageRate::ShowMessageBox);
    RegisterMethod("StartShowMessage", &MessageRate::StartShowMessage);
    RegisterMethod("SetTextLanguage", &MessageRate::StartShowMessage);
    RegisterMethod("ButtonRateClick", &MessageRate::ButtonRateClick);
    RegisterMethod("ButtonCloseClick", &MessageRate::ButtonCloseClick);
}

void MessageRate::OnEnable() {
    closing_ = false;
}

void MessageRate::ShowMessageBox() {
    closing_ = false;
    // Texts are filled before opening, so the dialog appears in the current language.
    StartShowMessage();
    DialogBox::Open(*gameObject());
}

void MessageRate::StartShowMessage() {
    const int l = Modules::indexLanguage;
    LanguageFont::SetLabel(textTitle.get(), AllLanguages::menuRate[l], l, false);
    LanguageFont::SetLabel(textNote.get(), AllLanguages::menuNoteRate[l], l, true);
    LanguageFont::SetLabel(textButton.get(), AllLanguages::menuButtonRate[l], l, false);
}

std::string MessageRate::StorePageAddress() {
    std::string link = engine::Settings::Instance().GetString(kLinkChangeSetting);
    // An empty setting gives an empty address instead of the bare store suffix, which lets the
    // caller tell that nothing is configured.
    return link.empty() ? link : link + std::string(linkStoreGame);
}

void MessageRate::ButtonRateClick() {
    // Without this check a second tap during the closing animation would open the store page
    // again.
    if (closing_) return;
    const std::string address = StorePageAddress();
    // Only a page that really opened counts as rated; Device refuses anything but http(s).
    if (address.empty())
        engine::Log::Warning("MessageRate: no store page is configured (setting \"linkChange\")");
    else if (!engine::Device::Instance().OpenURL(address))
        engine::Log::Warning("MessageRate: the store page could not be opened");
    else {
        Modules::clickRate = 1;
        Modules::SaveRateGame();
    }
    // Reached on failure too: the dialog closes, but clickRate stays unchanged.
    Close(true);
}

void MessageRate::ButtonCloseClick() {
    Close(true);
}

void MessageRate::Close(bool sound) {
    if (closing_ || !DialogBox::IsShown(gameObject())) return;
    closing_ = true;
    if (sound) DialogBox::ButtonSound();
    DialogBox::Close(*gameObject());
}

void MessageRate::Update() {
    if (!closing_ && DialogBox::BackPressed(*gameObject())) ButtonCloseClick();
}

}  // namespace Korvane::Dashvale
