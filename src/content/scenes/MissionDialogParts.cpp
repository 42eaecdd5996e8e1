/*
 * Holds the non-template half of the shared dialog parts: the label setup that Open and the foot
 * button start from, and the button itself.
 */
#include "content/scenes/MissionDialogParts.h"

#include <utility>

namespace Korvane::Dashvale {

UiKit::LabelSetup MissionDialogParts::Owned(int size, glm::vec4 color) {
    UiKit::LabelSetup label;
    label.localized = false;
    label.size = size;
    label.color = color;
    return label;
}

engine::Button* MissionDialogParts::ApplyCancelButton(engine::GameObject* panel,
                                                      std::function<void()> onClick) {
    // Centred 34 units above the panel's bottom edge; the callback is moved into the button.
    return UiKit::Button(
        panel, "ButtonApplyCancel", UiRect::At({0.5f, 0.0f}, {0.0f, 34.0f}, {260.0f, UiStyle::kButtonHeight}),
        UiKit::ButtonStyle::primary, Owned(UiStyle::kButtonTextSize), std::move(onClick), false);
}

}  // namespace Korvane::Dashvale
