/*
 * Shows the settings box on Awake and fires its opening animation, activating the box before
 * setting the trigger; a missing box or Animator is skipped.
 */
#include "meta/AboutGame.h"

#include "engine/anim/Animator.h"

namespace Korvane::Dashvale {

AboutGame::AboutGame() {
    RegisterMethod("HideSettingBox", &AboutGame::HideSettingBox);
}

void AboutGame::Awake() {
    engine::GameObject* box = settingBox.get();
    if (!box) return;
    box->SetActive(true);
    if (auto* animator = box->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
}

void AboutGame::HideSettingBox() {
    if (engine::GameObject* box = settingBox.get()) box->SetActive(false);
}

}  // namespace Korvane::Dashvale
