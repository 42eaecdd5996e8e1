/*
 * Builds interface objects in layers: Node makes the object and its rectangle, Panel adds an
 * image, and Button combines a panel with a label and a click handler. Dialog and FadePanel add a
 * canvas group and an animator on top, so that the whole object can fade. The builders keep no
 * state of their own. Each hangs its new object below the given parent and returns it, or a
 * component or parts of it, for the caller to fill in or open.
 */
#include "content/scenes/UiKit.h"

#include <algorithm>

#include "content/scenes/AnimatorAlpha.h"
#include "content/scenes/DialogAnimations.h"
#include "content/scenes/LocalizedLabel.h"
#include "content/scenes/UiSprites.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// The least size a label shrinks to: still legible on the phone's screen.
constexpr int kSmallestLabel = 9;

}  // namespace

engine::GameObject* UiKit::Node(engine::GameObject* parent, std::string name, const UiRect& rect) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
    rect.ApplyTo(*engine::RectTransform::Ensure(object));
    return object;
}

engine::Image* UiKit::Panel(engine::GameObject* parent, std::string name, const UiRect& rect, glm::vec4 color,
                            bool rounded) {
    auto* image = Node(parent, std::move(name), rect)->AddComponent<engine::Image>();
    image->color = color;
    if (rounded) {
        image->sprite = UiSprites::Rounded();
        // Slicing keeps the corners at their size when the panel stretches; drawn as a simple
        // image, a wide panel would get distorted corners.
        image->type = engine::Image::Type::Sliced;
    }
    return image;
}

engine::Text* UiKit::Label(engine::GameObject* parent, std::string name, const UiRect& rect,
                           const LabelSetup& setup) {
    engine::GameObject* object = Node(parent, std::move(name), rect);
    auto* label = object->AddComponent<engine::Text>();
    label->text = setup.text;
    label->fontSize = setup.size;
    label->color = setup.color;
    label->alignment = setup.alignment;
    // Translations run longer than English: they shrink to fit instead of spilling out or
    // cutting a word ("HERAUSFORDERUNG" on a side button needs about 10).
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = setup.size;
    // The minimum must not exceed the maximum: size 40 may shrink to 9, while a label of size 7
    // stays at 7.
    label->resizeTextMinSize = std::min(setup.size, kSmallestLabel);
    // The pointer passes through the text, so a tap on a button's label reaches the button's face.
    label->raycastTarget = false;
    label->font = setup.fixedFont;
    // A fixed font wins over `localized`: without LocalizedLabel both text and font stay as set
    // above.
    if (setup.localized && !setup.fixedFont) {
        auto* localized = object->AddComponent<LocalizedLabel>();
        localized->key = setup.key;
        localized->notes = setup.notes;
    }
    return label;
}

engine::Button* UiKit::Button(engine::GameObject* parent, std::string name, const UiRect& rect,
                              ButtonStyle style, const LabelSetup& label, std::function<void()> onClick,
                              bool clickSound) {
    UiRect target = rect;
    // Width and height are raised separately, so a wide but low button grows only in height.
    // Callers placing buttons close together must allow for this.
    target.size = glm::max(target.size, glm::vec2(UiStyle::kMinTapSize));
    engine::Image* face = Panel(parent, std::move(name), target, ButtonColor(style));
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    LabelSetup text = label;
    // The style decides the text colour, so a colour given in `label` has no effect on a button.
    text.color = ButtonTextColor(style);
    Label(face->gameObject(), "Text", UiRect::Fill(8.0f), text);
    // The listener owns the handler, which is moved into it. An empty handler is allowed and gives
    // a button that at most plays the click.
    button->onClick.AddListener([clickSound, action = std::move(onClick)] {
        if (clickSound) ClickSound();
        if (action) action();
    });
    return button;
}

engine::Button* UiKit::CloseButton(engine::GameObject* panel, std::function<void()> onClose) {
    const glm::vec2 size(UiStyle::kCloseButtonSize);
    LabelSetup cross;
    cross.text = "\u00D7";
    cross.size = 40;
    // The cross is drawn in this one font in every language, so it does not depend on the glyphs
    // of the current language's font.
    cross.fixedFont =
        engine::FontLibrary::Instance().Get(engine::FontScript::Latin, engine::FontWeight::Bold);
    // The size still passes through Button's minimum, so a small close button is enlarged as well.
    return Button(panel, "ButtonClose", UiRect::At({1.0f, 1.0f}, {-10.0f, -10.0f}, size), ButtonStyle::close,
                  cross, std::move(onClose), false);
}

UiKit::DialogParts UiKit::Dialog(engine::GameObject* parent, std::string name, glm::vec2 panelSize,
                                 std::string titleKey) {
    DialogParts parts;
    parts.root = Node(parent, std::move(name), UiRect::Fill());
    // Hidden before anything is added: nothing of it starts until it is opened.
    parts.root->SetActive(false);
    parts.root->AddComponent<engine::CanvasGroup>();
    auto* animator = parts.root->AddComponent<engine::Animator>();
    animator->SetController(DialogAnimations::Dialog());
    // Dialogs also open and close while the game is paused.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    parts.root->AddComponent<AnimatorAlpha>();
    Panel(parts.root, "Dim", UiRect::Fill(), UiStyle::kDim, false);
    // The name comes from DialogAnimations because the animation and the object must agree on it;
    // keep the constant when renaming.
    parts.panel =
        Panel(parts.root, DialogAnimations::kPanel, UiRect::Centre({0.0f, 0.0f}, panelSize), UiStyle::kPanel)
            ->gameObject();
    LabelSetup title;
    title.key = std::move(titleKey);
    title.size = UiStyle::kTitleSize;
    title.color = UiStyle::kAccent;
    parts.title = Label(parts.panel, "Title", UiRect::TopBand(18.0f, 52.0f, 70.0f), title);
    return parts;
}

engine::GameObject* UiKit::FadePanel(engine::GameObject* parent, std::string name, glm::vec4 color,
                                     float alpha) {
    engine::Image* cover = Panel(parent, std::move(name), UiRect::Fill(), color, false);
    cover->raycastTarget = false;
    engine::GameObject* panel = cover->gameObject();
    // The opacity goes on the group, apart from the colour's own alpha, and the two multiply: a
    // colour alpha of 0.5 under a group alpha of 0.5 shows at 0.25.
    panel->AddComponent<engine::CanvasGroup>()->alpha = alpha;
    panel->AddComponent<engine::Animator>()->SetController(DialogAnimations::ScreenFade());
    panel->AddComponent<AnimatorAlpha>();
    return panel;
}

void UiKit::ClickSound() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

glm::vec4 UiKit::ButtonColor(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::primary:
            return UiStyle::kPrimary;
        case ButtonStyle::secondary:
            return UiStyle::kSecondary;
        case ButtonStyle::close:
            return UiStyle::kClose;
    }
    // Reached only by a value outside the enum; a new style needs its own case, or it looks like a
    // primary button.
    return UiStyle::kPrimary;
}

glm::vec4 UiKit::ButtonTextColor(ButtonStyle style) {
    return style == ButtonStyle::primary ? UiStyle::kTextDark : UiStyle::kText;
}

}  // namespace Korvane::Dashvale
