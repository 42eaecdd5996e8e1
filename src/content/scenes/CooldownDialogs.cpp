/*
 * Builds the two timed reward dialogs from one template, BuildOne, which differs between them in
 * the component type, the object name, the title key and the picture. The reward component is
 * added to the dialog root first, because the button handlers are bound to it; the labels and the
 * bar are then created and stored in its fields. From there on the component works through those
 * fields, so a part left unassigned here is one it cannot reach.
 */
#include "content/scenes/CooldownDialogs.h"

#include <functional>

#include "content/scenes/HudIcons.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/CooldownKey.h"
#include "meta/CooldownSkis.h"
#include "meta/DeactiveMessageBox.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec2 kPanelSize{420.0f, 470.0f};
constexpr glm::vec4 kBoardBlue{0.30f, 0.75f, 1.0f, 1.0f};
constexpr glm::vec4 kBoardRim{0.95f, 0.95f, 0.95f, 1.0f};
constexpr glm::vec4 kBarBack{0.05f, 0.07f, 0.14f, 1.0f};
constexpr glm::vec4 kBarFill{0.35f, 0.85f, 0.45f, 1.0f};
constexpr glm::vec4 kHalo{1.0f, 0.85f, 0.35f, 0.22f};

UiKit::LabelSetup Owned(int size, bool notes = false) {
    UiKit::LabelSetup label;
    label.localized = false;  // the dialog fills text and font
    label.size = size;
    label.notes = notes;
    return label;
}

// Binds a CooldownReward method to a component of the derived type T. The closure keeps an
// engine::Ref instead of the raw pointer and looks it up at each click, so a click does nothing
// once the reference yields null.
template <class T>
std::function<void()> Call(T* target, void (CooldownReward::*method)()) {
    engine::Ref<T> ref(target);
    return [ref, method] {
        if (T* t = ref.get()) (t->*method)();
    };
}

engine::Image* Picture(engine::GameObject* parent, const char* name, const UiRect& rect,
                       const engine::Sprite& sprite, glm::vec4 color, bool sliced = false) {
    auto* image = UiKit::Node(parent, name, rect)->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = color;
    image->type = sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple;
    image->raycastTarget = false;
    return image;
}

// The reward on a soft halo: a key, or two boards one above the other.
void RewardPicture(engine::GameObject* panel, bool boards) {
    engine::GameObject* holder =
        UiKit::Node(panel, "Reward", UiRect::At({0.5f, 1.0f}, {0.0f, -132.0f}, {116.0f, 116.0f}));
    Picture(holder, "Halo", UiRect::Fill(), UiSprites::Circle(), kHalo);
    if (!boards) {
        Picture(holder, "Key", UiRect::Fill(18.0f), HudIcons::Key(), glm::vec4(1.0f));
        return;
    }
    // The back board is centred at (-7, 14) and the front one at (7, -12). With a height of 30
    // they overlap by 4 units, and the front board covers the back one because it is created later
    // and siblings are drawn in order.
    for (int i = 0; i < 2; ++i) {
        const glm::vec2 at(static_cast<float>(i) * 14.0f - 7.0f, 14.0f - static_cast<float>(i) * 26.0f);
        engine::Image* rim =
            Picture(holder, i == 0 ? "BoardBack" : "BoardFront", UiRect::Centre(at, {92.0f, 30.0f}),
                    UiSprites::Rounded(), kBoardRim, true);
        // The inset of 4 leaves the lighter rim visible all round the deck.
        Picture(rim->gameObject(), "Deck", UiRect::Fill(4.0f), UiSprites::Rounded(), kBoardBlue, true);
    }
}

template <class T>
void BuildOne(engine::GameObject* dialogs, const char* name, const char* titleKey, bool boards) {
    UiKit::DialogParts d = UiKit::Dialog(dialogs, name, kPanelSize, titleKey);
    d.root->AddComponent<DeactiveMessageBox>();
    auto* reward = d.root->AddComponent<T>();
    reward->textTitle = d.title;
    UiKit::CloseButton(d.panel, Call(reward, &CooldownReward::ButtonCloseClick));
    RewardPicture(d.panel, boards);
    reward->textInfo = UiKit::Label(d.panel, "TextInfo", UiRect::TopBand(218.0f, 84.0f, 30.0f),
                                    Owned(UiStyle::kNoteSize, true));

    engine::Image* track = UiKit::Panel(d.panel, "Progress",
                                        UiRect::At({0.5f, 0.0f}, {0.0f, 124.0f}, {340.0f, 26.0f}), kBarBack);
    track->raycastTarget = false;
    auto* fill = UiKit::Node(track->gameObject(), "Fill", UiRect::Fill(4.0f))->AddComponent<engine::Image>();
    fill->color = kBarFill;
    // A filled image shows the share given by fillAmount, so progress is changed through that
    // value and not by resizing the rectangle. The bar starts empty.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    fill->raycastTarget = false;
    reward->runProgress = fill;

    engine::Button* buy =
        UiKit::Button(d.panel, "ButtonBuy", UiRect::At({0.5f, 0.0f}, {0.0f, 34.0f}, {280.0f, 64.0f}),
                      UiKit::ButtonStyle::primary, Owned(UiStyle::kButtonTextSize),
                      Call(reward, &CooldownReward::ButtonViewAdsClick), false);
    // The status is the button's own label, looked up by the child name "Text". The result is used
    // without a check, so the kit must go on creating a child of that name with a Text component.
    reward->textStatus = buy->gameObject()->FindChild("Text")->GetComponent<engine::Text>();
}

}  // namespace

void CooldownDialogs::Build(engine::GameObject* dialogs) {
    BuildOne<CooldownKey>(dialogs, "getKeysBox", "menuGetKeys", false);
    BuildOne<CooldownSkis>(dialogs, "getSkisBox", "menuGetHoverboard", true);
}

}  // namespace Korvane::Dashvale
