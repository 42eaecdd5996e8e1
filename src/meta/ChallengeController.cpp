#include "meta/ChallengeController.h"

#include <optional>
#include <vector>

#include "meta/AllLanguages.h"
#include "meta/LanguageFont.h"
#include "meta/MissionRecordCheck.h"
#include "meta/Modules.h"
#include "meta/TextSplit.h"

namespace Korvane::Dashvale {
namespace {

std::optional<std::string> Problem(const std::string& record) {
    return MissionRecordCheck::ChallengeProblem(record, Modules::listChallenge);
}

const MissionOfferController::Kind kChallenges{"ChallengeController",
                                               "challenge",
                                               &Modules::dataChallengeUse,
                                               &Modules::dataChallengeNew,
                                               &Modules::dataChallengeOld,
                                               &Modules::autoGetChallenge,
                                               &Modules::newChallenge,
                                               &Modules::SaveDataChallenge,
                                               &Modules::ResetChallenge,
                                               &Modules::linkGetChallenge,
                                               MissionRecordCheck::kChallengeTable,
                                               &Problem};

}  // namespace

ChallengeController::ChallengeController() : MissionOfferController(kChallenges) {}

void ChallengeController::UpdateLanguage() {
    const int l = Modules::indexLanguage;
    LanguageFont::SetLabel(textTitle.get(), AllLanguages::menuChallenge[l], l, false);
    LanguageFont::SetLabel(textInfo.get(), AllLanguages::menuTitleChallenge[l], l, true);
    LanguageFont::SetLabel(textNote.get(), AllLanguages::menuNoteChallenge[l], l, false);
    LanguageFont::SetLabel(textNoContent.get(), AllLanguages::menuNoChallenge[l], l, false);
    LabelApplyCancel(l);
}

void ChallengeController::SetValueContent(const std::string& dataString) {
    const std::vector<std::string> fields = SplitText(dataString, ';');
    if (fields.size() != 5) return;
    if (engine::Text* word = textValueText.get()) word->text = fields[2];
}

}  // namespace Korvane::Dashvale
