#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

class ChallengeController;

// The challenge dialog ("challengeBox"): the title and the line under it, the word to spell on
// its own plate, the text shown when there is no challenge, the note, and the Apply/Cancel and
// close buttons, all driven by its ChallengeController.
class ChallengeDialog {
  public:
    ChallengeDialog() = delete;

    static ChallengeController* Build(engine::GameObject* dialogs);
};

}  // namespace Korvane::Dashvale
