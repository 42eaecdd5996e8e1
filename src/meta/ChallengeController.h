#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "meta/MissionOfferController.h"

namespace Korvane::Dashvale {

// The challenge dialog, the missions dialog's twin for words: it shows the active challenge's
// word, or fetches one from the mission service and offers it with Apply; Cancel drops the
// active one and fetches again. A record is taken only when every letter has a pick-up and the
// record can be stored, and a repeat of the last completed one only on a new day.
class ChallengeController : public MissionOfferController {
  public:
    ChallengeController();
    ChallengeController(const ChallengeController&) = default;

    engine::Ref<engine::Text> textValueText;  // the word

    void UpdateLanguage() override;
    engine::Task GetValueChallenge() { return FetchRecord(); }
    void SetValueContent(const std::string& dataString) override;
    void GetNewChallenge() { TakeOffered(); }
};

}  // namespace Korvane::Dashvale
