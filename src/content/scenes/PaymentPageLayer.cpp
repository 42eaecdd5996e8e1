/*
 * Builds the payment page in code as one canvas root: a dim panel, the phone layout, the editor
 * panel and last the WebViewCanvas component. Small helpers make the text fields, captions and the
 * sandbox notice, so both layouts share their look. The buttons are created with no click handler,
 * so a click on them does nothing until a listener is added.
 */
#include "content/scenes/PaymentPageLayer.h"

#include "content/scenes/SceneRoots.h"
#include "content/scenes/UiKit.h"
#include "deposit/WebViewCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {
namespace {

using Style = UiKit::ButtonStyle;

constexpr glm::vec4 kPageBackground{0.96f, 0.97f, 0.99f, 1.0f};
constexpr glm::vec4 kFieldColor{0.05f, 0.07f, 0.14f, 1.0f};
constexpr glm::vec4 kCaptionColor{0.70f, 0.76f, 0.90f, 1.0f};
constexpr glm::vec4 kSandboxBand{0.55f, 0.30f, 0.04f, 1.0f};
constexpr glm::vec2 kEditorSize{448.0f, 720.0f};
// Used twice: as the toolbar's height and as the amount taken off the web frame, so a change moves
// both together.
constexpr float kToolbarHeight = 118.0f;

const engine::Font* Mono() {
    return engine::FontLibrary::Instance().Get(engine::FontScript::Latin, engine::FontWeight::Regular);
}

UiKit::LabelSetup Plain(const char* text, int size,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    UiKit::LabelSetup label;
    label.text = text;
    label.size = size;
    label.alignment = alignment;
    label.fixedFont = Mono();  // addresses, wire names and scripts stay Latin in every language
    return label;
}

// The panel's image is both the visible face and the field's target graphic; the text is a child
// inset by 10 units.
engine::InputField* Field(engine::GameObject* parent, const char* name, const UiRect& rect,
                          bool multiLine = false) {
    engine::Image* face = UiKit::Panel(parent, name, rect, kFieldColor);
    auto* field = face->gameObject()->AddComponent<engine::InputField>();
    field->targetGraphic = face;
    UiKit::LabelSetup setup =
        Plain("", 18, multiLine ? engine::TextAnchor::UpperLeft : engine::TextAnchor::MiddleLeft);
    engine::Text* text = UiKit::Label(face->gameObject(), "Text", UiRect::Fill(10.0f), setup);
    // Typed text stays at size 18 instead of shrinking to fit the box.
    text->resizeTextForBestFit = false;
    // A single line runs on past the box rather than wrapping to a second line that would have no
    // room.
    if (!multiLine) text->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    field->textComponent = text;
    return field;
}

// The notice starts hidden. Both copies take their name from WebViewCanvas, so a rename there
// reaches the phone layout and the editor alike.
void SandboxNotice(engine::GameObject* parent, const UiRect& rect) {
    engine::Image* band = UiKit::Panel(parent, NetWork::WebViewCanvas::kSandboxName, rect, kSandboxBand);
    band->raycastTarget = false;
    UiKit::LabelSetup text;
    text.key = "depositSandbox";
    text.size = UiStyle::kNoteSize;
    text.notes = true;
    UiKit::Label(band->gameObject(), "Text", UiRect::Fill(8.0f), text);
    band->gameObject()->SetActive(false);
}

void BuildMobile(engine::GameObject* root) {
    engine::GameObject* mobile = UiKit::Node(root, "MobilePlatform", UiRect::Fill());
    // Stretched over the parent but 118 units shorter, with the pivot on the bottom edge, so the
    // missing strip is at the top, where the toolbar goes: a parent 800 high gives a frame of 682.
    UiRect below{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, -kToolbarHeight}};
    UiKit::Panel(mobile, "WebRect", below, kPageBackground, false);
    UiKit::Node(mobile, "DevpWebRect", below);
    engine::GameObject* toolbar =
        UiKit::Panel(mobile, "Toolbar", UiRect::TopBand(0.0f, kToolbarHeight), UiStyle::kPanel, false)
            ->gameObject();
    // The width is the toolbar's less 190 and the left edge is at 10, so the field ends 180 short
    // of the right edge. That strip is for the three buttons, whose offsets -126, -68 and -10 are
    // 58 apart: 52 of button and 6 of gap.
    Field(toolbar, "InputField",
          {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {10.0f, -10.0f}, {-190.0f, 48.0f}});
    UiKit::Button(toolbar, "Go", UiRect::At({1.0f, 1.0f}, {-126.0f, -10.0f}, {52.0f, 48.0f}),
                  Style::secondary, Plain("Go", 20), nullptr);
    UiKit::Button(toolbar, "Back", UiRect::At({1.0f, 1.0f}, {-68.0f, -10.0f}, {52.0f, 48.0f}),
                  Style::secondary, Plain("<", 24), nullptr);
    UiKit::Button(toolbar, "Close", UiRect::At({1.0f, 1.0f}, {-10.0f, -10.0f}, {52.0f, 48.0f}), Style::close,
                  Plain("\u00D7", 32), nullptr);
    // Starts 6 units below the field, which ends at 10 + 48 = 58, and ends at 112, inside the
    // toolbar's 118.
    engine::GameObject* scroll = UiKit::Node(toolbar, "DescScrollView", UiRect::TopBand(64.0f, 48.0f, 10.0f));
    engine::GameObject* viewport = UiKit::Node(scroll, "Viewport", UiRect::Fill());
    UiKit::LabelSetup desc = Plain("", 16, engine::TextAnchor::MiddleLeft);
    desc.color = kCaptionColor;
    UiKit::Label(viewport, "Content", UiRect::Fill(), desc);
    SandboxNotice(mobile, UiRect::At({0.5f, 0.0f}, {0.0f, 16.0f}, {440.0f, 58.0f}));
}

void Caption(engine::GameObject* editor, const char* text, float top) {
    UiKit::LabelSetup caption = Plain(text, 18, engine::TextAnchor::MiddleLeft);
    caption.color = kCaptionColor;
    // The prefix keeps the caption's object name apart from the field's, which is the bare text.
    UiKit::Label(editor, std::string("Caption_") + text, UiRect::TopBand(top, 24.0f, 24.0f), caption);
}

void BuildEditor(engine::GameObject* root) {
    engine::GameObject* editor =
        UiKit::Panel(root, "Editor", UiRect::Centre({0.0f, 0.0f}, kEditorSize), UiStyle::kPanel)
            ->gameObject();
    UiKit::LabelSetup title;
    title.key = "depositTitle";
    title.size = UiStyle::kTitleSize;
    title.color = UiStyle::kAccent;
    UiKit::Label(editor, "Title", UiRect::TopBand(16.0f, 48.0f, 24.0f), title);
    UiKit::LabelSetup note;
    note.key = "depositPageOpen";
    note.size = UiStyle::kNoteSize;
    note.notes = true;
    UiKit::Label(editor, "Note", UiRect::TopBand(66.0f, 34.0f, 24.0f), note);

    // A step of 82 is 26 down to the field, 46 of field and 10 of gap. The captions land at 108,
    // 190 and 272, the js caption at 354 and its field at 380 to 550, which leaves 170 of the
    // panel's 720 for the buttons and the notice.
    float top = 108.0f;
    for (const char* name : {"order_id", "end_url", "url_params"}) {
        Caption(editor, name, top);
        Field(editor, name, UiRect::TopBand(top + 26.0f, 46.0f, 24.0f));
        top += 82.0f;
    }
    Caption(editor, "js", top);
    engine::InputField* js = Field(editor, "js", UiRect::TopBand(top + 26.0f, 170.0f, 24.0f), true);
    // The script can be read here but not edited.
    js->readOnly = true;
    UiKit::Button(js->gameObject(), "Copy", UiRect::At({1.0f, 0.0f}, {-8.0f, 8.0f}, {96.0f, 44.0f}),
                  Style::secondary, Plain("Copy", 20), nullptr);

    UiKit::Button(editor, "Commit", UiRect::At({0.0f, 0.0f}, {24.0f, 92.0f}, {190.0f, 60.0f}), Style::primary,
                  Plain("Commit", 26), nullptr);
    UiKit::Button(editor, "Close", UiRect::At({1.0f, 0.0f}, {-24.0f, 92.0f}, {190.0f, 60.0f}), Style::close,
                  Plain("Close", 26), nullptr);
    SandboxNotice(editor, UiRect::At({0.5f, 0.0f}, {0.0f, 18.0f}, {400.0f, 58.0f}));
}

}  // namespace

void PaymentPageLayer::Build(SceneRoots& roots) {
    engine::GameObject* root = roots.Add("WebViewCanvas");
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    // Goes in before the two layouts, which belong above it.
    UiKit::Panel(root, "Dim", UiRect::Fill(), UiStyle::kDim, false);
    BuildMobile(root);
    BuildEditor(root);
    // Added last, so the component joins a root that already has both layouts.
    root->AddComponent<NetWork::WebViewCanvas>();
}

}  // namespace Korvane::Dashvale
