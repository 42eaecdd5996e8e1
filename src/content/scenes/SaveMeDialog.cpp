/*
 * Turns the existing mesSaveMeBox shell into the continue offer. Attach first creates the
 * ADSController object and gives the key-shortage dialog its two operations, then adds
 * MessageSaveMe to the box and builds the parts it writes to. Presses reach MessageSaveMe through
 * Refs, and every way out of the box goes to its PanelOutsideClick. The shells, and the
 * MessageBuyKeys component added by SettingsDialogs::Attach, must exist beforehand.
 */
#include "content/scenes/SaveMeDialog.h"

#include <functional>

#include "content/scenes/HudIcons.h"
#include "content/scenes/UiDialog.h"
#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MessageSaveMe.h"
#include "game/RebornFlow.h"
#include "meta/ADSController.h"
#include "meta/ButtonStatus.h"
#include "meta/MessageBuyKeys.h"

namespace Korvane::Dashvale {
namespace {

using Style = UiKit::ButtonStyle;

// The key as the menu's key counter draws it.
void KeyMark(engine::GameObject* parent, const UiRect& rect) {
    auto* mark = UiKit::Node(parent, "IconKey", rect)->AddComponent<engine::Image>();
    mark->sprite = HudIcons::Key();
    // One mark lies on the key button and must let presses through to it.
    mark->raycastTarget = false;
}

UiKit::LabelSetup Owned(int size = UiStyle::kButtonTextSize) {
    UiKit::LabelSetup setup;
    setup.localized = false;  // MessageSaveMe writes these texts
    setup.size = size;
    return setup;
}

// The handlers play the click sound themselves, and only when the press counts.
engine::GameObject* OfferButton(engine::GameObject* panel, const char* name, float x, Style style,
                                std::function<void(engine::GameObject*)> onPress) {
    const glm::vec2 size{170.0f, UiStyle::kButtonHeight};
    engine::Button* button =
        UiKit::Button(panel, name, UiRect::At({0.5f, 0.0f}, {x, 30.0f}, size), style, Owned(), {}, false);
    engine::GameObject* object = button->gameObject();
    // The handler is given the pressed button's own object, so MessageSaveMe can tell which button
    // to act on.
    button->onClick.AddListener([object, press = std::move(onPress)] { press(object); });
    auto* status = object->AddComponent<ButtonStatus>();
    status->myBackground = object->GetComponent<engine::Image>();
    // The lookup relies on the kit naming a button's label "Text"; Buttons uses the same name
    // below.
    status->myText = object->FindChild("Text")->GetComponent<engine::Text>();
    status->enableColorBackground = UiKit::ButtonColor(style);
    status->enableColorText = UiKit::ButtonTextColor(style);
    return object;
}

// The dim back and the filled bar share one rectangle, so the back shows through wherever the bar
// has run down. Only the bar is handed to the offer.
void Countdown(engine::GameObject* panel, MessageSaveMe& offer) {
    UiKit::Panel(panel, "CooldownBack", UiRect::TopBand(130.0f, 16.0f, 40.0f), UiStyle::kDim, false);
    engine::Image* bar =
        UiKit::Panel(panel, "IconCooldown", UiRect::TopBand(130.0f, 16.0f, 40.0f), UiStyle::kAccent, false);
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    offer.iconCooldown = bar;
}

// The key and video buttons are 170 wide and centred at -95 and 95, which leaves 20 units between
// them.
void Buttons(engine::GameObject* panel, MessageSaveMe* offer) {
    engine::Ref<MessageSaveMe> ref(offer);
    offer->button = OfferButton(panel, "ButtonKey", -95.0f, Style::primary, [ref](engine::GameObject* b) {
        if (MessageSaveMe* o = ref.get()) o->ButtonSaveMeClick(b);
    });
    offer->textKey = offer->button->FindChild("Text")->GetComponent<engine::Text>();
    // The price reads as keys: the mark sits left of the centred number.
    KeyMark(offer->button.get(), UiRect::Centre({-34.0f, 0.0f}, {30.0f, 30.0f}));
    offer->butShareVideo =
        OfferButton(panel, "ButtonVideo", 95.0f, Style::secondary, [ref](engine::GameObject* b) {
            if (MessageSaveMe* o = ref.get()) o->WatchToSave(b);
        });
    MessageSaveMe::ResetText(offer->butShareVideo.get());
    offer->textButUpVideo =
        UiKit::Label(panel, "TextUpVideo", UiRect::At({0.5f, 0.0f}, {95.0f, 110.0f}, {190.0f, 40.0f}),
                     Owned(UiStyle::kNoteSize));
}

void DeclineOnOutsideTap(engine::GameObject* box, MessageSaveMe* offer) {
    engine::Ref<MessageSaveMe> ref(offer);
    // One handler serves both the dimmed surround and the close button, so the two cannot come to
    // differ.
    auto decline = [ref] {
        if (MessageSaveMe* o = ref.get()) o->PanelOutsideClick();
    };
    if (engine::GameObject* dim = box->FindChild("Dim"))
        dim->AddComponent<engine::Button>()->onClick.AddListener(decline);
    // The shell's close button would hide the offer and leave the crashed run hanging.
    if (engine::GameObject* close = box->FindChild("Panel/ButtonClose")) {
        auto* button = close->GetComponent<engine::Button>();
        // The shell's own listeners go first; clearing after the add would remove the decline as
        // well.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(decline);
    }
}

void WireBuyKeys(engine::GameObject* dialogs) {
    engine::GameObject* box = dialogs->FindChild("mesNotEnoughKey");
    auto* keys = box ? box->GetComponent<MessageBuyKeys>() : nullptr;
    // MessageBuyKeys is added by SettingsDialogs::FillBuyKeys. If this runs earlier, it returns
    // quietly and the dialog is left without its operations.
    if (!keys) return;
    keys->handleReborn = &RebornFlow::HandleReborn;
    keys->showBonusFirst = &RebornFlow::ShowBonusFirst;
}

}  // namespace

void SaveMeDialog::Attach(engine::GameObject* dialogs) {
    // Beside the dialogs, not among them: it is no dialog.
    engine::GameObject* host = dialogs->parent() ? dialogs->parent() : dialogs;
    // Created ahead of the checks below, so it exists even in a scene without the offer's shell.
    engine::GameObject::Create("ADSController", host)->AddComponent<ADSController>();
    WireBuyKeys(dialogs);
    engine::GameObject* box = dialogs->FindChild("mesSaveMeBox");
    engine::GameObject* panel = box ? box->FindChild("Panel") : nullptr;
    if (!panel) return;
    // The shell's general behaviour is switched off, because MessageSaveMe now decides when and
    // how the box closes.
    if (auto* shell = box->GetComponent<UiDialog>()) shell->SetEnabled(false);
    auto* offer = box->AddComponent<MessageSaveMe>();
    offer->textSaveMe = panel->FindChild("Title")->GetComponent<engine::Text>();
    UiKit::LabelSetup total = Owned(40);
    total.color = UiStyle::kAccent;
    offer->totalTextKey = UiKit::Label(panel, "TextTotalKey", UiRect::TopBand(76.0f, 50.0f, 30.0f), total);
    // The keys owned, marked like the menu's key counter.
    KeyMark(panel, UiRect::At({0.5f, 1.0f}, {-62.0f, -86.0f}, {30.0f, 30.0f}));
    Countdown(panel, *offer);
    // The buttons come after the component, since their listeners and references point to it.
    Buttons(panel, offer);
    DeclineOnOutsideTap(box, offer);
}

}  // namespace Korvane::Dashvale
