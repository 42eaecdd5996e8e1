#pragma once
#include <glm/glm.hpp>

namespace Korvane::Dashvale {

// The interface's look in one place: colours, sizes and type sizes (canvas units of the
// 480 × 800 reference). Every tap target is at least kMinTapSize in both directions.
struct UiStyle {
    static constexpr float kMinTapSize = 44.0f;

    static constexpr glm::vec4 kPanel{0.09f, 0.12f, 0.22f, 0.97f};
    static constexpr glm::vec4 kPanelInner{0.16f, 0.20f, 0.33f, 1.0f};
    static constexpr glm::vec4 kHighlight{0.22f, 0.45f, 0.78f, 1.0f};
    static constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
    static constexpr glm::vec4 kText{0.96f, 0.97f, 1.0f, 1.0f};
    static constexpr glm::vec4 kTextDark{0.13f, 0.10f, 0.05f, 1.0f};
    static constexpr glm::vec4 kAccent{1.0f, 0.78f, 0.18f, 1.0f};
    static constexpr glm::vec4 kPrimary{1.0f, 0.76f, 0.16f, 1.0f};
    static constexpr glm::vec4 kSecondary{0.16f, 0.56f, 0.92f, 1.0f};
    static constexpr glm::vec4 kClose{0.90f, 0.31f, 0.28f, 1.0f};
    static constexpr glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.35f};

    static constexpr float kButtonHeight = 64.0f;
    static constexpr float kCloseButtonSize = 56.0f;
    static constexpr int kTitleSize = 34;
    static constexpr int kButtonTextSize = 28;
    static constexpr int kLabelSize = 26;
    static constexpr int kNoteSize = 22;
};

}  // namespace Korvane::Dashvale
