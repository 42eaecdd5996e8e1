/*
 * Closing the bonus dialog hides it and then ends the run; the shown check makes a second tap
 * harmless, so game over is not handled twice.
 */
#include "meta/MessageBonusFirst.h"

#include "engine/core/GameObject.h"
#include "meta/DialogBox.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

MessageBonusFirst::MessageBonusFirst() {
    RegisterMethod("ButtonCloseBox", &MessageBonusFirst::ButtonCloseBox);
}

void MessageBonusFirst::ButtonCloseBox() {
    if (!DialogBox::IsShown(gameObject())) return;
    DialogBox::Hide(gameObject());
    Modules::HandleGameOver();
    DialogBox::ButtonSound();
}

}  // namespace Korvane::Dashvale
