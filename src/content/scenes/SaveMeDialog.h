#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// Fills the continue offer's shell (countdown bar, key and video buttons, a tap outside to
// decline), puts the advertising facade in the scene and hands the key-shortage dialog the
// continue operations.
class SaveMeDialog {
  public:
    SaveMeDialog() = delete;

    static void Attach(engine::GameObject* dialogs);
};

}  // namespace Korvane::Dashvale
