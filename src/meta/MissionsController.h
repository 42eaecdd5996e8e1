#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/MissionOfferController.h"

namespace Korvane::Dashvale {

// The missions dialog: the mission to play is an item to collect, with its count, beside the
// reward, with its amount (MissionOfferController does the rest). A record is taken only when it
// can be played and stored.
class MissionsController : public MissionOfferController {
  public:
    MissionsController();
    MissionsController(const MissionsController&) = default;

    engine::Ref<engine::Image> iconRequire, iconResult;
    engine::Ref<engine::Text> numRequire, numResult;

    void UpdateLanguage() override;
    engine::Task GetValueMissions() { return FetchRecord(); }
    void SetValueContent(const std::string& dataString) override;
    void GetNewMissions() { TakeOffered(); }
};

}  // namespace Korvane::Dashvale
