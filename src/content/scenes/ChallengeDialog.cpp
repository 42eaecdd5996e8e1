/*
 * Assembles the challenge dialog and hands its parts to the controller. Parts::Open supplies the
 * controller and fills in the dialog parts; the word plate, the text for an empty state and the
 * note are then hung on the panel and stored in the controller's fields, and the shared buttons
 * follow. No wording is written here for these three labels.
 */
#include "content/scenes/ChallengeDialog.h"

#include "content/scenes/MissionDialogParts.h"
#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/ChallengeController.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec2 kPanelSize{440.0f, 560.0f};
constexpr float kSideInset = MissionDialogParts::kSideInset;
constexpr float kWordTop = 150.0f;
constexpr float kWordHeight = 120.0f;
// The run's collected-letter yellow, so the word reads as the letters to pick up.
constexpr glm::vec4 kLetters{1.0f, 0.922f, 0.016f, 1.0f};

using Parts = MissionDialogParts;

}  // namespace

ChallengeController* ChallengeDialog::Build(engine::GameObject* dialogs) {
    UiKit::DialogParts d;
    auto* c = Parts::Open<ChallengeController>(dialogs, "challengeBox", kPanelSize, "menuChallenge", d);

    engine::Image* plate =
        UiKit::Panel(d.panel, "ParentContent", UiRect::TopBand(kWordTop, kWordHeight, kSideInset + 20.0f),
                     UiStyle::kPanelInner);
    plate->raycastTarget = false;
    // The word label is a child of the plate, so switching this object off hides both.
    c->parentContent = plate->gameObject();
    UiKit::LabelSetup word = Parts::Owned(52, kLetters);
    engine::Text* value = UiKit::Label(plate->gameObject(), "TextValue", UiRect::Fill(10.0f), word);
    value->resizeTextForBestFit = true;  // twelve letters still fit on the plate
    value->resizeTextMinSize = 24;
    value->resizeTextMaxSize = 52;
    value->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    c->textValueText = value;

    // Shares the plate's vertical band, 150 to 270 units below the panel's top, so the two overlap
    // if both are shown.
    c->textNoContent =
        UiKit::Label(d.panel, "TextNoContent", UiRect::TopBand(kWordTop, kWordHeight, kSideInset),
                     Parts::Owned(UiStyle::kLabelSize));

    c->textNote =
        UiKit::Label(d.panel, "TextNote", UiRect::TopBand(kWordTop + kWordHeight + 22.0f, 130.0f, kSideInset),
                     Parts::Owned(20, {0.80f, 0.85f, 0.95f, 1.0f}));

    Parts::ApplyCancel(d.panel, *c);
    return c;
}

}  // namespace Korvane::Dashvale
