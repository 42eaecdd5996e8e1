/*
 * Lays out the card form as a canvas of its own: a dimmed backdrop, a panel with six input rows,
 * confirm and close buttons, and a CVC hint that starts hidden above it all. Input checking is not
 * done here; the tree is handed to CreditCardUI and CardFormLanguage, which are attached last. The
 * form's titles and messages exist in English and pass through Localize, installed as
 * NoticePanel's translation hook. Typed text and placeholders keep a fixed Latin font instead.
 */
#include "content/scenes/CardFormDialog.h"

#include <map>
#include <string>

#include "content/scenes/CardFormLanguage.h"
#include "content/scenes/SceneRoots.h"
#include "content/scenes/UiKit.h"
#include "deposit/CreditCardUI.h"
#include "deposit/NoticeInputField.h"
#include "deposit/NoticePanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/AllLanguages.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using Style = UiKit::ButtonStyle;
using NetWork::NoticeInputField;

constexpr glm::vec2 kPanelSize{456.0f, 760.0f};
constexpr float kCellHeight = 92.0f;
// The rows start at 72 and take 6 x 92 = 552, ending at 624, so 136 of the panel's 760 remain for
// the confirm button.
constexpr float kScrollTop = 72.0f;
// The parts of a cell add up to its height: the title takes 0 to 26, the face 26 to 70, and the
// notice 71 to 92. Changing one of these sizes means changing kCellHeight too.
constexpr float kFieldTop = 26.0f, kFieldHeight = 44.0f;
constexpr glm::vec4 kFieldFace{0.96f, 0.97f, 1.0f, 1.0f};
constexpr glm::vec4 kTyped{0.08f, 0.10f, 0.18f, 1.0f};
constexpr glm::vec4 kPlaceholder{0.55f, 0.58f, 0.66f, 1.0f};
constexpr glm::vec4 kCaption{0.74f, 0.80f, 0.94f, 1.0f};
constexpr glm::vec4 kWrong{1.0f, 0.42f, 0.36f, 1.0f};
constexpr glm::vec4 kRight{0.30f, 0.82f, 0.45f, 1.0f};
constexpr glm::vec4 kCardFace{0.30f, 0.36f, 0.52f, 1.0f};

// The form's English texts and their keys: titles and messages are shown in the player's
// language, the form itself works with the English ones.
const std::map<std::string, std::string, std::less<>>& TextKeys() {
    // The left column is matched letter for letter, so "Vaild Thru" must stay exactly as the form
    // writes it. The messages come from NoticeInputField's own constants and follow any change of
    // wording there.
    static const std::map<std::string, std::string, std::less<>> keys = {
        {"Card Number", "cardNumber"},
        {"Vaild Thru", "cardValidThru"},
        {"CVC", "cardCvc"},
        {"First Name", "cardFirstName"},
        {"Last Name", "cardLastName"},
        {"Email", "cardEmail"},
        {NoticeInputField::kCardNumberMessage, "cardErrorNumber"},
        {NoticeInputField::kDateMessage, "cardErrorDate"},
        {NoticeInputField::kYearDigitsMessage, "cardErrorYearDigits"},
        {NoticeInputField::kYearMessage, "cardErrorYear"},
        {NoticeInputField::kCvcMessage, "cardErrorCvc"},
        {NoticeInputField::kFirstNameMessage, "cardErrorFirstName"},
        {NoticeInputField::kLastNameMessage, "cardErrorLastName"},
        {NoticeInputField::kEmailMessage, "cardErrorEmail"},
    };
    return keys;
}

// Text that is not in the table comes back unchanged. The language index is read at each call, so
// a string has to be localized again after the player switches language.
std::string Localize(const std::string& english) {
    auto it = TextKeys().find(english);
    return it == TextKeys().end() ? english : AllLanguages::Get(it->second, Modules::indexLanguage);
}

const engine::Font* Latin(engine::FontWeight weight = engine::FontWeight::Regular) {
    return engine::FontLibrary::Instance().Get(engine::FontScript::Latin, weight);
}

// For labels whose text comes from a language key; Written below sets no key, because its text
// arrives at run time.
UiKit::LabelSetup Keyed(const char* key, int size) {
    UiKit::LabelSetup label;
    label.key = key;
    label.size = size;
    return label;
}

// Text the form writes itself, in the language's font.
UiKit::LabelSetup Written(int size, glm::vec4 color, bool notes = false) {
    UiKit::LabelSetup label;
    label.size = size;
    label.color = color;
    label.alignment = engine::TextAnchor::MiddleLeft;
    label.notes = notes;
    return label;
}

// What the player types: Latin letters and digits, left to right in every language.
engine::Text* Typed(engine::GameObject* face, const char* name, const char* text, glm::vec4 color) {
    UiKit::LabelSetup setup;
    setup.text = text;
    setup.size = 24;
    setup.color = color;
    setup.alignment = engine::TextAnchor::MiddleLeft;
    setup.fixedFont = Latin();
    engine::Text* label = UiKit::Label(face, name, UiRect::Fill(12.0f), setup);
    // A long entry keeps its size and runs on in one line instead of shrinking or wrapping.
    label->resizeTextForBestFit = false;
    label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    return label;
}

// The two marks of a notice share one position at its left edge, so showing both would stack them.
// The sign label is created only for a non-empty sign.
engine::GameObject* Mark(engine::GameObject* notice, const char* name, glm::vec4 color, const char* sign) {
    engine::Image* mark =
        UiKit::Panel(notice, name, UiRect::At({0.0f, 0.5f}, {0.0f, 0.0f}, {18.0f, 18.0f}), color);
    mark->raycastTarget = false;
    if (*sign) {
        UiKit::LabelSetup setup;
        setup.text = sign;
        setup.size = 15;
        setup.color = UiStyle::kText;
        setup.fixedFont = Latin(engine::FontWeight::Bold);
        UiKit::Label(mark->gameObject(), "Sign", UiRect::Fill(), setup);
    }
    return mark->gameObject();
}

// One field: its title, the white face with the typed text and the placeholder, and the notice
// under it (a mark and the message).
engine::GameObject* Cell(engine::GameObject* content, const char* name, int row, const char* placeholder) {
    engine::GameObject* cell =
        UiKit::Node(content, name, UiRect::TopBand(kCellHeight * static_cast<float>(row), kCellHeight, 4.0f));
    engine::Image* face = UiKit::Panel(cell, "Face", UiRect::TopBand(kFieldTop, kFieldHeight), kFieldFace);
    // The input field sits on the cell, while the white face inside it is its target graphic.
    auto* input = cell->AddComponent<engine::InputField>();
    input->targetGraphic = face;
    input->textComponent = Typed(face->gameObject(), "Text", "", kTyped);
    input->placeholder = Typed(face->gameObject(), "Placeholder", placeholder, kPlaceholder);

    engine::GameObject* notice =
        UiKit::Node(cell, "Notice", UiRect::TopBand(kFieldTop + kFieldHeight + 1.0f, 21.0f));
    Mark(notice, "W", kWrong, "!");
    Mark(notice, "R", kRight, "");
    // The text box is 28 narrower than the notice and shifted right by 12, which leaves 26 on the
    // left to clear the 18-wide mark and 2 on the right.
    engine::Text* message = UiKit::Label(
        notice, "Text", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {12.0f, 0.0f}, {-28.0f, 0.0f}},
        Written(17, kWrong, true));
    message->raycastTarget = false;

    engine::Text* title = UiKit::Label(cell, "Title", UiRect::TopBand(0.0f, 26.0f), Written(20, kCaption));
    title->raycastTarget = false;
    return cell;
}

void HelpButton(engine::GameObject* cvcCell) {
    // Relies on Cell having named its caption "Title". The button is 44 high against the caption's
    // 26, so its press area extends beyond that band.
    engine::GameObject* title = cvcCell->FindChild("Title");
    UiKit::LabelSetup sign;
    sign.text = "?";
    sign.size = 22;
    sign.fixedFont = Latin(engine::FontWeight::Bold);
    UiKit::Button(title, "HelpBtn", UiRect::At({1.0f, 0.5f}, {0.0f, 2.0f}, {44.0f, 44.0f}), Style::secondary,
                  sign, nullptr);
}

void BuildFields(engine::GameObject* panel) {
    engine::GameObject* scroll =
        UiKit::Node(panel, "ScrollView", UiRect::TopBand(kScrollTop, 6.0f * kCellHeight, 18.0f));
    engine::GameObject* viewport = UiKit::Node(scroll, "Viewport", UiRect::Fill());
    viewport->AddComponent<engine::RectMask2D>();
    // Content and viewport are equally high, so with clamped movement there is no distance to
    // scroll until one of them is resized. A seventh row would need a taller content band.
    engine::GameObject* content = UiKit::Node(viewport, "Content", UiRect::TopBand(0.0f, 6.0f * kCellHeight));
    auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
    scrollRect->horizontal = false;
    scrollRect->movementType = engine::ScrollRect::MovementType::Clamped;
    scrollRect->viewport = viewport->GetComponent<engine::RectTransform>();
    scrollRect->content = content->GetComponent<engine::RectTransform>();

    Cell(content, "InputField_Number", 0, "1234 5678 9012 3456");
    Cell(content, "InputField_Date", 1, "MM/YY");
    HelpButton(Cell(content, "InputField_CVC", 2, "123"));
    Cell(content, "InputField_First", 3, "");
    Cell(content, "InputField_Last", 4, "");
    Cell(content, "InputField_Email", 5, "name@example.com");
}

// Turns off press detection on the object and all its descendants. It walks the children present
// at the time of the call, so it has to run after the last one has been added.
void PassPresses(engine::GameObject* object) {
    if (auto* graphic = object->GetComponent<engine::Graphic>()) graphic->raycastTarget = false;
    for (const auto& child : object->children()) PassPresses(child.get());
}

// The CVC hint: a card's back with its three digits ringed, and a line of explanation. It grows
// from its top edge.
void BuildHint(engine::GameObject* root) {
    // Fills the screen with a light shade and is created before the hint, so it lies beneath it
    // but above the form. While active it takes presses meant for the fields.
    engine::Image* catcher = UiKit::Panel(root, "ClickCVC", UiRect::Fill(), {0.0f, 0.0f, 0.0f, 0.25f}, false);
    auto* button = catcher->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = catcher;
    // White leaves the tint unchanged, so the shade does not flash when pressed.
    button->colors.pressedColor = glm::vec4(1.0f);
    catcher->gameObject()->SetActive(false);

    // The pivot is on the top edge, 120 above the centre; at full size the hint reaches down to
    // 130 below it.
    engine::Image* hint = UiKit::Panel(
        root, "FloatCVC", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.0f}, {0.0f, 120.0f}, {380.0f, 250.0f}},
        UiStyle::kPanelInner);
    hint->raycastTarget = false;
    engine::GameObject* card =
        UiKit::Panel(hint->gameObject(), "Card", UiRect::At({0.5f, 1.0f}, {0.0f, -18.0f}, {200.0f, 124.0f}),
                     kCardFace)
            ->gameObject();
    UiKit::Panel(card, "Stripe", UiRect::TopBand(18.0f, 26.0f), {0.05f, 0.05f, 0.08f, 1.0f}, false);
    UiKit::Panel(card, "Signature", UiRect::At({0.0f, 1.0f}, {14.0f, -60.0f}, {118.0f, 28.0f}),
                 {0.92f, 0.92f, 0.88f, 1.0f}, false);
    engine::GameObject* code =
        UiKit::Panel(card, "Code", UiRect::At({1.0f, 1.0f}, {-36.0f, -74.0f}, {56.0f, 32.0f}), kFieldFace)
            ->gameObject();
    UiKit::LabelSetup digits;
    digits.text = "123";
    digits.size = 20;
    digits.color = kTyped;
    digits.fixedFont = Latin(engine::FontWeight::Bold);
    UiKit::Label(code, "Text", UiRect::Fill(), digits);
    UiKit::Panel(card, "Ring", UiRect::At({1.0f, 1.0f}, {-36.0f, -74.0f}, {66.0f, 42.0f}),
                 {1.0f, 0.42f, 0.36f, 0.45f});

    UiKit::LabelSetup text = Keyed("cardCvcHint", 19);
    text.notes = true;
    UiKit::Label(hint->gameObject(), "Text",
                 {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 14.0f}, {-36.0f, 90.0f}}, text);
    // A press anywhere, on the hint too, reaches the click catcher beneath it.
    PassPresses(hint->gameObject());
    // The hint and its catcher are separate siblings that both start hidden, so they have to be
    // switched on and off together.
    hint->gameObject()->SetActive(false);
}

}  // namespace

void CardFormDialog::Build(SceneRoots& roots) {
    // Set before CreditCardUI is attached, so the form's first message can already be translated.
    // The hook is a static member, shared by every NoticePanel.
    NetWork::NoticePanel::localize = &Localize;
    engine::GameObject* root = roots.Add("CreditCardUI");
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    // Added before the panel so that it is drawn behind it.
    UiKit::Panel(root, "Dim", UiRect::Fill(), UiStyle::kDim, false);
    engine::GameObject* panel =
        UiKit::Panel(root, "No_Main", UiRect::Centre({0.0f, 0.0f}, kPanelSize), UiStyle::kPanel)
            ->gameObject();
    UiKit::LabelSetup title = Keyed("cardTitle", UiStyle::kTitleSize);
    title.color = UiStyle::kAccent;
    // The side margin of 70 keeps the title away from the close button's corner.
    UiKit::Label(panel, "Title", UiRect::TopBand(14.0f, 50.0f, 70.0f), title);
    BuildFields(panel);

    UiKit::Button(panel, "OnConfirm",
                  UiRect::At({0.5f, 0.0f}, {0.0f, 28.0f}, {300.0f, UiStyle::kButtonHeight}), Style::primary,
                  Keyed("cardConfirm", UiStyle::kButtonTextSize), nullptr);
    UiKit::LabelSetup cross;
    cross.text = "\u00D7";
    cross.size = 40;
    cross.fixedFont = Latin(engine::FontWeight::Bold);
    UiKit::Button(panel, "_OnClose_",
                  UiRect::At({1.0f, 1.0f}, {-10.0f, -10.0f}, glm::vec2(UiStyle::kCloseButtonSize)),
                  Style::close, cross, nullptr);
    BuildHint(root);

    // Both components come after the whole tree is built, so a lookup of children by name succeeds
    // from their first call.
    root->AddComponent<CardFormLanguage>();
    root->AddComponent<NetWork::CreditCardUI>();
}

}  // namespace Korvane::Dashvale
