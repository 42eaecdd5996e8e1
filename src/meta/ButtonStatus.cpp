/*
 * Switches a button between two looks: Enable and Disable differ only in the values they hand to
 * Paint, which applies them.
 */
#include "meta/ButtonStatus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Korvane::Dashvale {

ButtonStatus::ButtonStatus() {
    RegisterMethod("Enable", &ButtonStatus::Enable);
    RegisterMethod("Disable", &ButtonStatus::Disable);
}

void ButtonStatus::Enable() {
    Paint(true, enableColorBackground, enableColorText);
}

void ButtonStatus::Disable() {
    Paint(false, disableColorBackground, disableColorText);
}

// Each part is optional: a missing one is skipped and the others still change. The icon shares the
// text's colour.
void ButtonStatus::Paint(bool interactable, glm::vec4 background, glm::vec4 foreground) {
    if (auto* button = GetComponent<engine::Button>()) button->interactable = interactable;
    if (engine::Image* image = myBackground.get()) image->color = background;
    if (engine::Text* text = myText.get()) text->color = foreground;
    if (engine::Image* icon = myIcon.get()) icon->color = foreground;
}

}  // namespace Korvane::Dashvale
