#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The in-run holders of the power-up side: the timer panels' holder (containMesItems) with its
// two column markers, the panel template, the floating "+N" effect's holder and template, and
// the timer icons (ModulesItems::listIconItem).
class ItemPanels {
  public:
    ItemPanels() = delete;

    // The timers are drawn at kTimerScale from the layer's top-left corner, in two columns side
    // by side in the top band, left of the item buttons; a column's first panel is its lowest.
    // The places below are in the timers' holder, before that scale.
    static constexpr float kTimerScale = 0.8f;
    static constexpr float kColumnInset = 20.0f;
    static constexpr float kColumnGap = 5.0f;
    static constexpr float kColumnBottom = 395.0f;
    static constexpr float kPanelWidth = 200.0f;
    static constexpr float kPanelHeight = 52.0f;

    // Built in the in-run layer ("containUIPlay").
    static void Build(engine::GameObject* layer);

  private:
    static engine::GameObject* PanelTemplate(engine::GameObject* parent);
    static engine::GameObject* AddPointTemplate(engine::GameObject* parent);
    static void Icons();
};

}  // namespace Korvane::Dashvale
