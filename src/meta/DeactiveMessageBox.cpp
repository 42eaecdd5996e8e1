/*
 * Exposes two methods by name so that animation clips can call them: one hides the component's own
 * object, the other plays the message sound.
 */
#include "meta/DeactiveMessageBox.h"

#include "engine/core/GameObject.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

DeactiveMessageBox::DeactiveMessageBox() {
    RegisterMethod("DeactiveBox", &DeactiveMessageBox::DeactiveBox);
    RegisterMethod("PlayAudioShow", &DeactiveMessageBox::PlayAudioShow);
}

void DeactiveMessageBox::DeactiveBox() {
    gameObject()->SetActive(false);
}

void DeactiveMessageBox::PlayAudioShow() {
    Modules::PlayAudioClipFree(Modules::audioShowMessage, false);
}

}  // namespace Korvane::Dashvale
