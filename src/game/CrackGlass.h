#pragma once

namespace Korvane::Dashvale {

class HeroController;

// The cracked screen after a crash into the camera: the hero flew back at the viewer, and the
// glass breaks once that clip has ended. A continue hides it again (Modules::RebornGame).
class CrackGlass {
  public:
    CrackGlass() = delete;

    // Shows Modules::panelCrackGlass if it is hidden, with the breaking sound, and lets the
    // camera follow normally again.
    static void ShowPanelCrack(HeroController& hero);
};

}  // namespace Korvane::Dashvale
