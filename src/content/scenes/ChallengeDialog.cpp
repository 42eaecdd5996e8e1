#include "content/scenes/ChallengeDialog.h"

#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/ChallengeController.h"
#include "meta/DeactiveMessageBox.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec2 kPanelSize{440.0f, 560.0f};
constexpr float kSideInset = 26.0f;
constexpr float kWordTop = 150.0f;
constexpr float kWordHeight = 120.0f;
// The run's collected-letter yellow, so the word reads as the letters to pick up.
constexpr glm::vec4 kLetters{1.0f, 0.922f, 0.016f, 1.0f};

UiKit::LabelSetup Owned(int size, glm::vec4 color = UiStyle::kText) {
    UiKit::LabelSetup label;
    label.localized = false;  // the controller fills text and font
    label.size = size;
    label.color = color;
    return label;
}

}  // namespace

ChallengeController* ChallengeDialog::Build(engine::GameObject* dialogs) {
    UiKit::DialogParts d = UiKit::Dialog(dialogs, "challengeBox", kPanelSize, "menuChallenge");
    d.root->AddComponent<DeactiveMessageBox>();
    auto* c = d.root->AddComponent<ChallengeController>();
    c->messageBox = d.root;
    c->textTitle = d.title;
    engine::Ref<ChallengeController> self(c);
    UiKit::CloseButton(d.panel, [self] {
        if (ChallengeController* m = self.get()) m->ButtonCloseClick();
    });

    UiKit::LabelSetup info = Owned(UiStyle::kNoteSize);
    info.notes = true;
    c->textInfo = UiKit::Label(d.panel, "TextInfo", UiRect::TopBand(80.0f, 60.0f, kSideInset), info);

    engine::Image* plate =
        UiKit::Panel(d.panel, "ParentContent", UiRect::TopBand(kWordTop, kWordHeight, kSideInset + 20.0f),
                     UiStyle::kPanelInner);
    plate->raycastTarget = false;
    c->parentContent = plate->gameObject();
    UiKit::LabelSetup word = Owned(52, kLetters);
    engine::Text* value = UiKit::Label(plate->gameObject(), "TextValue", UiRect::Fill(10.0f), word);
    value->resizeTextForBestFit = true;  // twelve letters still fit on the plate
    value->resizeTextMinSize = 24;
    value->resizeTextMaxSize = 52;
    value->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    c->textValueText = value;

    c->textNoContent =
        UiKit::Label(d.panel, "TextNoContent", UiRect::TopBand(kWordTop, kWordHeight, kSideInset),
                     Owned(UiStyle::kLabelSize));

    c->textNote =
        UiKit::Label(d.panel, "TextNote", UiRect::TopBand(kWordTop + kWordHeight + 22.0f, 130.0f, kSideInset),
                     Owned(20, {0.80f, 0.85f, 0.95f, 1.0f}));

    engine::Button* apply = UiKit::Button(
        d.panel, "ButtonApplyCancel",
        UiRect::At({0.5f, 0.0f}, {0.0f, 34.0f}, {260.0f, UiStyle::kButtonHeight}),
        UiKit::ButtonStyle::primary, Owned(UiStyle::kButtonTextSize),
        [self] {
            if (ChallengeController* m = self.get()) m->ButtonApplyCancelClick();
        },
        false);
    c->imageButApplyCancel = apply->gameObject()->GetComponent<engine::Image>();
    c->textApplyCancel = apply->gameObject()->FindChild("Text")->GetComponent<engine::Text>();
    c->textApplyCancel->color = UiStyle::kText;
    c->colorApply = {0.20f, 0.66f, 0.32f, 1.0f};
    c->colorCancel = UiStyle::kClose;
    return c;
}

}  // namespace Korvane::Dashvale
