/*
 * Fits the shared offer dialog to missions. The table kMissions hands the base controller pointers
 * to the mission state and operations in Modules, along with the test a record must pass. What is
 * left here is display: SetValueContent draws a record's item and reward, and UpdateLanguage sets
 * the labels and puts the two cards in reading order. Widgets that are not assigned are skipped
 * when drawn.
 */
#include "meta/MissionsController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "meta/AllLanguages.h"
#include "meta/LanguageFont.h"
#include "meta/MissionRecordCheck.h"
#include "meta/Modules.h"
#include "meta/TextSplit.h"

namespace Korvane::Dashvale {
namespace {

// The item kinds are counted at each call, since the scene fills the list at run time; while it is
// empty every record is refused.
std::optional<std::string> Problem(const std::string& record) {
    return MissionRecordCheck::MissionProblem(record, Modules::listMissions.size());
}

// Entries are matched to Kind by position. The three record pointers share one type, as do the
// save and reset functions, so swapping two of them would still compile and act on the wrong data.
const MissionOfferController::Kind kMissions{"MissionsController",
                                             "mission",
                                             &Modules::dataMissionsUse,
                                             &Modules::dataMissionsNew,
                                             &Modules::dataMissionsOld,
                                             &Modules::autoGetMissions,
                                             &Modules::newMissions,
                                             &Modules::SaveDataMissions,
                                             &Modules::ResetMissions,
                                             &Modules::linkGetMissions,
                                             MissionRecordCheck::kMissionTable,
                                             &Problem};

// Returns a copy, so the icon outlives the temporary list SetValueContent builds; an index outside
// the list gives a blank sprite.
engine::Sprite Icon(const std::vector<engine::Sprite>& icons, int index) {
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[static_cast<size_t>(index)]
                                                                : engine::Sprite{};
}

// The language writes right to left: its title has Hebrew or Arabic letters (U+0590–U+07FF).
bool ReadsRightToLeft(const std::string& text) {
    // Looks for UTF-8 lead bytes. Continuation bytes lie between 0x80 and 0xBF, so they cannot
    // match by accident. Hebrew alef, U+05D0, is stored as D7 90 and matches on its first byte.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xD6 && byte <= 0xDF;
    });
}

// The card of `image` on the reading side it belongs to: the item first, then the reward.
void PlaceCard(const engine::Ref<engine::Image>& image, bool first, bool rightToLeft) {
    engine::Image* icon = image.get();
    engine::GameObject* card = icon ? icon->gameObject()->parent() : nullptr;
    auto* rect = card ? card->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Taking the absolute value first makes repeated calls harmless. With x at 120 or -120, the
    // item card goes to -120 for left-to-right text and to 120 for right-to-left, and the reward
    // card takes the opposite side.
    const float side = (first != rightToLeft) ? -1.0f : 1.0f;
    rect->anchoredPosition.x = side * std::abs(rect->anchoredPosition.x);
}

}  // namespace

MissionsController::MissionsController() : MissionOfferController(kMissions) {}

void MissionsController::UpdateLanguage() {
    const int l = Modules::indexLanguage;
    LanguageFont::SetLabel(textTitle.get(), AllLanguages::menuMissions[l], l, false);
    LanguageFont::SetLabel(textInfo.get(), AllLanguages::menuTitleMissions[l], l, true);
    LanguageFont::SetLabel(textNote.get(), AllLanguages::menuNoteMissions[l], l, true);
    LanguageFont::SetLabel(textNoContent.get(), AllLanguages::menuNoMissions[l], l, false);
    const bool rightToLeft = ReadsRightToLeft(AllLanguages::menuMissions[l]);
    PlaceCard(iconRequire, true, rightToLeft);
    PlaceCard(iconResult, false, rightToLeft);
    LabelApplyCancel(l);
}

void MissionsController::SetValueContent(const std::string& dataString) {
    const std::vector<std::string> fields = SplitText(dataString, ';');
    // A record of any other shape leaves the dialog's previous content as it was.
    if (fields.size() != 6) return;
    std::vector<engine::Sprite> items;
    for (const ListMissionsClass& kind : Modules::listMissions) items.push_back(kind.icon);
    if (engine::Image* icon = iconRequire.get()) icon->sprite = Icon(items, Modules::IntParseFast(fields[2]));
    if (engine::Text* number = numRequire.get()) number->text = "x" + fields[3];
    if (engine::Image* icon = iconResult.get())
        icon->sprite = Icon(Modules::listIconBonus, Modules::IntParseFast(fields[4]));
    if (engine::Text* number = numResult.get()) number->text = "x" + fields[5];
}

}  // namespace Korvane::Dashvale
