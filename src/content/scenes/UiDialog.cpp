/*
 * Keeps one flag between opening and closing, so that a second tap or a back key pressed during
 * the closing animation does nothing until the dialog is opened or enabled again.
 */
#include "content/scenes/UiDialog.h"

#include "content/scenes/FrontLayer.h"
#include "content/scenes/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"

namespace Korvane::Dashvale {

UiDialog::UiDialog() {
    RegisterMethod("Open", &UiDialog::Open);
    RegisterMethod("Close", &UiDialog::Close);
}

void UiDialog::OnEnable() {
    closing_ = false;
}

void UiDialog::Open() {
    gameObject()->SetActive(true);
    // Needed besides OnEnable: a dialog reopened in the middle of its closing animation is still
    // active, so activating it changes nothing.
    closing_ = false;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
}

void UiDialog::Close() {
    if (closing_ || !isShown()) return;
    closing_ = true;
    UiKit::ClickSound();
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
    else
        gameObject()->SetActive(false);
}

bool UiDialog::isShown() const {
    return gameObject()->activeInHierarchy();
}

void UiDialog::Update() {
    if (!closing_ && engine::Input::backKeyDown() && FrontLayer::IsInFront(*gameObject())) Close();
}

}  // namespace Korvane::Dashvale
