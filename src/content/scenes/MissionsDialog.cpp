/*
 * Builds the missions dialog under the dialog layer and hands its controls to a
 * MissionsController, which fills them later. The shared dialog parts open the panel and return
 * the controller; the record view, the empty text and the note are then hung on that panel and
 * stored in the controller's fields. The Apply/Cancel part comes last and is given the finished
 * controller.
 */
#include "content/scenes/MissionsDialog.h"

#include <functional>

#include "content/scenes/MissionDialogParts.h"
#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/MissionsController.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec2 kPanelSize{440.0f, 600.0f};
constexpr float kSideInset = MissionDialogParts::kSideInset;
constexpr float kRecordTop = 150.0f;
constexpr float kRecordHeight = 150.0f;
constexpr glm::vec2 kCardSize{170.0f, 150.0f};
constexpr glm::vec2 kIconSize{84.0f, 84.0f};

using Parts = MissionDialogParts;

// One half of the record view: an icon on a plate with its "xN" under it.
void Card(engine::GameObject* record, const char* name, float side, engine::Ref<engine::Image>& icon,
          engine::Ref<engine::Text>& number) {
    // With side -1 or 1 the card's centre lies 85 + 8 = 93 units left or right of the middle,
    // which leaves a gap of 16 between the two cards.
    engine::Image* card = UiKit::Panel(
        record, name, UiRect::At({0.5f, 0.5f}, {side * (kCardSize.x / 2.0f + 8.0f), 0.0f}, kCardSize),
        UiStyle::kPanelInner);
    card->raycastTarget = false;
    auto* image = UiKit::Node(card->gameObject(), "Icon", UiRect::At({0.5f, 1.0f}, {0.0f, -14.0f}, kIconSize))
                      ->AddComponent<engine::Image>();
    // Pinned by its top edge, so the icon hangs 14 units below the card's top whatever its height.
    image->rectTransform()->pivot = {0.5f, 1.0f};
    image->preserveAspect = true;
    image->raycastTarget = false;
    icon = image;
    UiKit::LabelSetup value = Parts::Owned(30, UiStyle::kAccent);
    number = UiKit::Label(card->gameObject(), "Number",
                          UiRect::At({0.5f, 0.0f}, {0.0f, 26.0f}, {kCardSize.x, 40.0f}), value);
}

}  // namespace

MissionsController* MissionsDialog::Build(engine::GameObject* dialogs) {
    UiKit::DialogParts d;
    auto* c = Parts::Open<MissionsController>(dialogs, "missionsBox", kPanelSize, "menuMissions", d);

    engine::GameObject* record =
        UiKit::Node(d.panel, "ParentContent", UiRect::TopBand(kRecordTop, kRecordHeight, kSideInset));
    Card(record, "Require", -1.0f, c->iconRequire, c->numRequire);
    Card(record, "Result", 1.0f, c->iconResult, c->numResult);
    c->parentContent = record;

    // Takes the same band as the record view, so the two would overlap if both were shown at once.
    c->textNoContent =
        UiKit::Label(d.panel, "TextNoContent", UiRect::TopBand(kRecordTop, kRecordHeight, kSideInset),
                     Parts::Owned(UiStyle::kLabelSize));

    UiKit::LabelSetup note = Parts::Owned(20, {0.80f, 0.85f, 0.95f, 1.0f});
    note.notes = true;
    // The note's band starts at 150 + 150 + 18 = 318 and ends at 468, which leaves 132 units of
    // the 600-high panel below it.
    c->textNote = UiKit::Label(d.panel, "TextNote",
                               UiRect::TopBand(kRecordTop + kRecordHeight + 18.0f, 150.0f, kSideInset), note);

    Parts::ApplyCancel(d.panel, *c);
    return c;
}

}  // namespace Korvane::Dashvale
