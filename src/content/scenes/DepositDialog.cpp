/*
 * Builds the deposit dialog as a separate root: a canvas with its own sorting order, a dim over
 * the whole area, and a panel with the price, three payment channels, a notice, and the close and
 * contact buttons. The buttons are created without handlers. DepositInfoUI is put on the root at
 * the end and finds the parts by their paths, so the object names here are part of the contract
 * with it and cannot be renamed on this side alone.
 */
#include "content/scenes/DepositDialog.h"

#include "content/scenes/SceneRoots.h"
#include "content/scenes/UiKit.h"
#include "deposit/DepositInfoUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {
namespace {

using Style = UiKit::ButtonStyle;

constexpr glm::vec2 kPanelSize{420.0f, 600.0f};
constexpr float kChannelHeight = 66.0f;
// Measured from the top of one row to the top of the next: with rows 66 high this leaves gaps of
// 14.
constexpr float kChannelStep = 80.0f;
constexpr glm::vec4 kPaypalBlue{0.0f, 0.44f, 0.73f, 1.0f};
constexpr glm::vec4 kCashAppGreen{0.0f, 0.70f, 0.25f, 1.0f};
constexpr glm::vec4 kSandboxBand{0.55f, 0.30f, 0.04f, 1.0f};

UiKit::LabelSetup Keyed(const char* key, int size = UiStyle::kButtonTextSize) {
    UiKit::LabelSetup label;
    label.key = key;
    label.size = size;
    return label;
}

// Used for the brand names and the price, which must look the same whichever language is current.
const engine::Font* LatinBold() {
    return engine::FontLibrary::Instance().Get(engine::FontScript::Latin, engine::FontWeight::Bold);
}

// Brand names: the same text and type in every language.
UiKit::LabelSetup Named(const char* text) {
    UiKit::LabelSetup label;
    label.text = text;
    label.size = UiStyle::kButtonTextSize;
    label.fixedFont = LatinBold();
    return label;
}

engine::Button* Channel(engine::GameObject* channels, const char* name, int row, Style style,
                        const UiKit::LabelSetup& label) {
    // The dialog attaches the handler; the kit only clicks.
    return UiKit::Button(channels, name,
                         UiRect::TopBand(kChannelStep * static_cast<float>(row), kChannelHeight), style,
                         label, nullptr);
}

// Replaces the colours the button style has already applied, so it has to run after the button is
// created. A button without an image or a "Text" child is left as it is in that respect, but a
// "Text" child must carry a Text component.
void Recolour(engine::Button* button, glm::vec4 face) {
    if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->color = face;
    if (engine::GameObject* text = button->gameObject()->FindChild("Text"))
        text->GetComponent<engine::Text>()->color = UiStyle::kText;
}

void BuildInfo(engine::GameObject* panel) {
    engine::GameObject* info = UiKit::Node(panel, "Info", UiRect::Fill());
    engine::GameObject* amount = UiKit::Node(info, "Amount", UiRect::TopBand(84.0f, 84.0f, 30.0f));
    UiKit::Panel(amount, "Background", UiRect::Fill(), UiStyle::kPanelInner);
    UiKit::LabelSetup price;  // DepositInfoUI writes the price, in digits every language shows alike
    price.fixedFont = LatinBold();
    price.size = 54;
    price.color = UiStyle::kAccent;
    UiKit::Label(amount, "Value", UiRect::Fill(6.0f), price);

    // The height covers three rows: two steps of 80 plus the last row of 66 make 226. The block
    // therefore runs from 192 to 418 below the panel's top, and the notice starts at 446. A fourth
    // row would run into the notice.
    engine::GameObject* channels =
        UiKit::Node(info, "Channels", UiRect::TopBand(192.0f, 2.0f * kChannelStep + kChannelHeight, 40.0f));
    Recolour(Channel(channels, "OnPaypal", 0, Style::secondary, Named("PayPal")), kPaypalBlue);
    Channel(channels, "OnCredit", 1, Style::primary, Keyed("depositCard"));
    Recolour(Channel(channels, "OnCashApp", 2, Style::secondary, Named("Cash App")), kCashAppGreen);

    engine::Image* notice =
        UiKit::Panel(info, "Sandbox", UiRect::TopBand(446.0f, 62.0f, 24.0f), kSandboxBand);
    notice->raycastTarget = false;
    UiKit::LabelSetup text = Keyed("depositSandbox", UiStyle::kNoteSize);
    text.notes = true;
    UiKit::Label(notice->gameObject(), "Text", UiRect::Fill(8.0f), text);
    // The notice starts hidden and nothing in this builder shows it, so it stays out of sight
    // until other code activates it.
    notice->gameObject()->SetActive(false);
}

}  // namespace

void DepositDialog::Build(SceneRoots& roots) {
    engine::GameObject* root = roots.Add("DepositInfoUI");
    // At 500 this canvas lies below the card form, whose order is 550, so the form opens on top of
    // this dialog.
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    // The dim takes every press that misses the panel: the pages behind stay untouched.
    UiKit::Panel(root, "Dim", UiRect::Fill(), UiStyle::kDim, false);
    engine::GameObject* panel =
        UiKit::Panel(root, "No_Main", UiRect::Centre({0.0f, 0.0f}, kPanelSize), UiStyle::kPanel)
            ->gameObject();
    UiKit::LabelSetup title = Keyed("depositTitle", UiStyle::kTitleSize);
    title.color = UiStyle::kAccent;
    // The side inset of 70 keeps the title clear of the close button in the top right corner.
    UiKit::Label(panel, "Title", UiRect::TopBand(18.0f, 52.0f, 70.0f), title);
    BuildInfo(panel);

    UiKit::LabelSetup cross;
    cross.text = "\u00D7";
    cross.size = 40;
    cross.fixedFont =
        engine::FontLibrary::Instance().Get(engine::FontScript::Latin, engine::FontWeight::Bold);
    const glm::vec2 closeSize(UiStyle::kCloseButtonSize);
    UiKit::Button(panel, "OnClose", UiRect::At({1.0f, 1.0f}, {-10.0f, -10.0f}, closeSize), Style::close,
                  cross, nullptr);

    engine::GameObject* contact =
        UiKit::Node(panel, "Contact", UiRect::At({0.5f, 0.0f}, {0.0f, 20.0f}, {240.0f, 52.0f}));
    // A fixed size: the kit's minimum tap size would grow a stretched button past its frame.
    UiKit::Button(contact, "Button", UiRect::Centre({0.0f, 0.0f}, {240.0f, 52.0f}), Style::secondary,
                  Keyed("depositContact", UiStyle::kLabelSize), nullptr);

    // Added last, when the children it looks up by path are all in place.
    root->AddComponent<NetWork::DepositInfoUI>();
}

}  // namespace Korvane::Dashvale
