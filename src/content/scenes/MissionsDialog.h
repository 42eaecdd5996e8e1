#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

class MissionsController;

// The missions dialog ("missionsBox"): the title and the line under it, the record view (the
// item to collect with its count beside the reward with its amount), the text shown when there
// is no mission, the note, and the Apply/Cancel and close buttons, all driven by its
// MissionsController.
class MissionsDialog {
  public:
    MissionsDialog() = delete;

    static MissionsController* Build(engine::GameObject* dialogs);
};

}  // namespace Korvane::Dashvale
