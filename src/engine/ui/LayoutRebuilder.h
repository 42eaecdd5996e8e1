#pragma once

namespace engine {

class GameObject;

// The layout pass: from the root down, each object's size fitter and layout group run for the
// horizontal axis and then the vertical one (heights of wrapped labels depend on widths), then
// its children follow. Run before every raycast and draw; cheap where nothing is laid out.
class LayoutRebuilder {
  public:
    static void Rebuild(GameObject* root);
};

}  // namespace engine
