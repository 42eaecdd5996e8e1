/*
 * Fills, opens and closes the share dialog, whose labels come from the language tables. The share
 * button, the close button and the back key all end in ButtonCloseClick. There closing_ lets one
 * close through, until the dialog is enabled or shown again.
 */
#include "meta/MessageShareFB.h"

#include "meta/AllLanguages.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

MessageShareFB::MessageShareFB() {
    RegisterMethod("ShowMessageBox", &MessageShareFB::ShowMessageBox);
    RegisterMethod("StartShowMessage", &MessageShareFB::StartShowMessage);
    // The language call is bound straight to the filling method, so the two names run the same
    // code.
    RegisterMethod("SetTextLanguage", &MessageShareFB::StartShowMessage);
    RegisterMethod("ButtonShareClick", &MessageShareFB::ButtonShareClick);
    RegisterMethod("ButtonCloseClick", &MessageShareFB::ButtonCloseClick);
}

void MessageShareFB::OnEnable() {
    closing_ = false;
}

void MessageShareFB::ShowMessageBox() {
    closing_ = false;
    StartShowMessage();
    DialogBox::Open(*gameObject());
}

void MessageShareFB::StartShowMessage() {
    const int l = Modules::indexLanguage;
    LanguageFont::SetLabel(textTitle.get(), AllLanguages::menuShare[l], l, false);
    LanguageFont::SetLabel(textNote.get(), AllLanguages::menuNoteShare[l], l, true);
    LanguageFont::SetLabel(textButton.get(), AllLanguages::menuButtonShare[l], l, false);
}

void MessageShareFB::ButtonShareClick() {
    ButtonCloseClick();
}

void MessageShareFB::ButtonCloseClick() {
    // Also returns when the dialog is not shown, so a stray call makes no sound.
    if (closing_ || !DialogBox::IsShown(gameObject())) return;
    closing_ = true;
    DialogBox::ButtonSound();
    DialogBox::Close(*gameObject());
}

void MessageShareFB::Update() {
    if (!closing_ && DialogBox::BackPressed(*gameObject())) ButtonCloseClick();
}

}  // namespace Korvane::Dashvale
