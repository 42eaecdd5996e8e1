#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "content/scenes/UiRect.h"
#include "content/scenes/UiStyle.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class Font;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Korvane::Dashvale {

// Builds interface objects in the game's one style: rounded panels, labels that follow the
// language, buttons that click, and dialogs that open and close with their animation.
// Everything is built in canvas units of the 480 × 800 reference.
class UiKit {
  public:
    UiKit() = delete;

    enum class ButtonStyle { primary, secondary, close };

    struct LabelSetup {
        std::string key;   // AllLanguages key; empty: `text` as it is
        std::string text;  // shown when there is no key
        int size = UiStyle::kLabelSize;
        glm::vec4 color = UiStyle::kText;
        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
        bool notes = false;  // font B (longer notes) instead of A
        // Follows the current language (LocalizedLabel). Off for labels whose owner sets text
        // and font itself, such as each language's own name in the picker.
        bool localized = true;
        // A font of its own, kept in every language (the game's name is a logo); not localized.
        const engine::Font* fixedFont = nullptr;
    };

    struct DialogParts {
        engine::GameObject* root = nullptr;   // full screen, hidden until opened
        engine::GameObject* panel = nullptr;  // the box that pops in
        engine::Text* title = nullptr;
    };

    static engine::GameObject* Node(engine::GameObject* parent, std::string name, const UiRect& rect);
    static engine::Image* Panel(engine::GameObject* parent, std::string name, const UiRect& rect,
                                glm::vec4 color, bool rounded = true);
    static engine::Text* Label(engine::GameObject* parent, std::string name, const UiRect& rect,
                               const LabelSetup& setup);
    // The click sound plays first, then onClick. Without clickSound the handler plays it.
    static engine::Button* Button(engine::GameObject* parent, std::string name, const UiRect& rect,
                                  ButtonStyle style, const LabelSetup& label, std::function<void()> onClick,
                                  bool clickSound = true);
    // The round "×" in the panel's top-right corner. onClose plays the click sound itself.
    static engine::Button* CloseButton(engine::GameObject* panel, std::function<void()> onClose);
    // A dialog: a dimmed screen that blocks what lies behind, a centred panel and its title.
    // It starts hidden and animates with DialogAnimations::Dialog.
    static DialogParts Dialog(engine::GameObject* parent, std::string name, glm::vec2 panelSize,
                              std::string titleKey);
    // The full-screen transition panel (DialogAnimations::ScreenFade) at the given opacity. It
    // never takes the pointer.
    static engine::GameObject* FadePanel(engine::GameObject* parent, std::string name, glm::vec4 color,
                                         float alpha);
    static void ClickSound();

    static glm::vec4 ButtonColor(ButtonStyle style);
    static glm::vec4 ButtonTextColor(ButtonStyle style);
};

}  // namespace Korvane::Dashvale
