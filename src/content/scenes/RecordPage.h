#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The new-record page's container "containHighScore", run by PageHighScore on its "MainCamera"
// child: the title, the best score counting up and "tap to continue" over a full-screen button
// ("ButtonTapToContinue").
class RecordPage {
  public:
    RecordPage() = delete;

    static engine::GameObject* Build(engine::GameObject* pages);
};

}  // namespace Korvane::Dashvale
