#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The root objects of a scene being built. Each is made hidden, so its components only start
// once the whole scene exists and its references are set, as when a saved scene is loaded;
// ActivateAll then starts them root by root, in the order they were added.
class SceneRoots {
  public:
    // A root that is not `shown` stays hidden (templates to copy from).
    engine::GameObject* Add(std::string name, bool shown = true);
    void ActivateAll();

  private:
    std::vector<engine::GameObject*> roots_;
    std::vector<bool> shown_;
};

}  // namespace Korvane::Dashvale
