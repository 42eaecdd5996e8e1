#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// Which dialog or page is in front, for the back key: siblings are drawn in order, so an
// object is in front when no sibling after it is shown, and a page is in front when no dialog
// of the dialog layer is shown.
class FrontLayer {
  public:
    FrontLayer() = delete;

    static bool IsInFront(const engine::GameObject& object);
    static bool AnyShown(const engine::GameObject* layer);
};

}  // namespace Korvane::Dashvale
