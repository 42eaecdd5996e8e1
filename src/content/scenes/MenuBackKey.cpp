/*
 * Turns a back key press on the main view into pause or settings, depending on the game's status,
 * unless a dialog is in front.
 */
#include "content/scenes/MenuBackKey.h"

#include "content/scenes/FrontLayer.h"
#include "engine/core/Input.h"
#include "meta/MessagePauseGame.h"
#include "meta/MessageSetting.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

void MenuBackKey::Update() {
    // LateUpdate records visibility after the frame's updates, so a press that has just reopened
    // the view still finds false here.
    if (!engine::Input::backKeyDown() || !shownLastFrame_ || !MainViewShown()) return;
    if (FrontLayer::AnyShown(dialogLayer.get())) return;
    if (Modules::statusGame == StatusGame::play) {
        if (MessagePauseGame* pause = mesPauseGame.get()) pause->OpenPause();
    } else if (Modules::statusGame == StatusGame::menu) {
        if (MessageSetting* setting = mesSetting.get()) setting->ShowMessageBox();
    }
}

void MenuBackKey::LateUpdate() {
    shownLastFrame_ = MainViewShown();
}

bool MenuBackKey::MainViewShown() const {
    // Counts as hidden while no container is assigned.
    const engine::GameObject* main = Modules::containMainGame.get();
    return main && main->activeInHierarchy();
}

}  // namespace Korvane::Dashvale
