/*
 * Breaks the screen glass once per showing: a panel that is already visible returns early, so the
 * sound is not repeated.
 */
#include "game/CrackGlass.h"

#include "engine/core/GameObject.h"
#include "game/HeroCamera.h"
#include "game/HeroController.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

void CrackGlass::ShowPanelCrack(HeroController& hero) {
    engine::GameObject* panel = Modules::panelCrackGlass.get();
    if (!panel || panel->activeSelf()) return;
    panel->SetActive(true);
    Modules::PlayAudioClipFree(Modules::audioBrokenGlass, false);
    // A missing camera, or one that does not implement HeroCamera, is skipped.
    if (auto* camera = dynamic_cast<HeroCamera*>(hero.cameraController.get())) camera->ResetTimeFollow();
}

}  // namespace Korvane::Dashvale
