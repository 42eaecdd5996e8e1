/*
 * Static helpers that the dialogs share for showing, hiding and ordering. They keep no state:
 * whether a dialog is shown or covered is read from the scene tree on each call.
 */
#include "meta/DialogBox.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

void DialogBox::Open(engine::GameObject& dialog) {
    dialog.SetActive(true);
    if (auto* animator = dialog.GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
}

// The trigger is used only on a dialog active in the hierarchy; otherwise the object is switched
// off directly, since no closing clip would run to do it.
void DialogBox::Close(engine::GameObject& dialog) {
    if (auto* animator = dialog.GetComponent<engine::Animator>(); animator && dialog.activeInHierarchy())
        animator->SetTrigger("TriClose");
    else
        dialog.SetActive(false);
}

void DialogBox::Hide(engine::GameObject* dialog) {
    if (dialog) dialog->SetActive(false);
}

bool DialogBox::IsShown(const engine::GameObject* dialog) {
    return dialog && dialog->activeInHierarchy() && !dialog->IsMarkedForDestroy();
}

// With siblings A, B, C where A and C are active, C is in front and A is not; inactive B is
// ignored.
bool DialogBox::IsInFront(const engine::GameObject& dialog) {
    if (!IsShown(&dialog)) return false;
    const engine::GameObject* parent = dialog.parent();
    if (!parent) return true;
    bool after = false;
    for (const auto& sibling : parent->children()) {
        if (sibling.get() == &dialog)
            after = true;
        else if (after && sibling->activeSelf() && !sibling->IsMarkedForDestroy())
            return false;
    }
    return true;
}

bool DialogBox::BackPressed(const engine::GameObject& dialog) {
    return engine::Input::backKeyDown() && IsInFront(dialog);
}

void DialogBox::ButtonSound() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace Korvane::Dashvale
