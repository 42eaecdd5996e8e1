#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The root of an interface tree drawn over the whole screen. Layouts are authored for the
// reference resolution (480 × 800, portrait) and scaled to engine::Screen.
//
// Default scaling: Expand, i.e. the scale is the smaller of width and height ratios, so the
// whole 480 × 800 reference always fits: on phones taller than 3:5 (nearly all of them) the
// canvas is 480 units wide and taller than 800, so rows of buttons keep their width and
// top/bottom-anchored bars move to the real edges; on wider screens (tablets) it is 800 units
// high and wider than 480. MatchWidthOrHeight blends the two (0 = width, 1 = height) as
// another option.
//
// A Canvas below another Canvas is drawn as part of the outer one, in hierarchy order.
class Canvas final : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    int sortingOrder = 0;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{480.0f, 800.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.0f;
    float constantScaleFactor = 1.0f;

    ~Canvas() override;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas in its own units.
    glm::vec2 size() const;
    bool isRootCanvas() const;
    RectTransform::Placement rootPlacement() const;

    void OnEnable() override;
    void OnDisable() override;

    // Active root canvases, drawn first to last: by sortingOrder, then in the order they were
    // enabled. The list is rebuilt in place (no allocation once it has grown).
    static const std::vector<Canvas*>& SortedCanvases();
    // Runs layout groups and size fitters of every active canvas now.
    static void ForceUpdateCanvases();

  private:
    void Unregister();
    uint64_t serial_ = 0;
    bool registered_ = false;
};

}  // namespace engine
