#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The mystery-box page's container "containOpenBox", run by PageOpenMysteryBox on its
// "MainCamera" child: the coin, key and box counters, the box on its glow, the reward with its
// name and note, the status line, and a full-screen "TapArea" on top that takes every tap.
// The templates (box, glow, burst, the five rewards) wait hidden under "Templates".
class MysteryBoxPage {
  public:
    MysteryBoxPage() = delete;

    static engine::GameObject* Build(engine::GameObject* pages, engine::GameObject* dialogLayer);
};

}  // namespace Korvane::Dashvale
