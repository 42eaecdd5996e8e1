#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/MissionFetch.h"

namespace Korvane::Dashvale {

// The missions dialog. Opening it shows the active mission, or fetches one from the mission
// service (form field "table", polled every requestTime up to maxTime on the game clock) and
// offers it with Apply; Apply makes it active and saved, Cancel drops the active one and
// fetches again. A record is taken only when it can be played and stored, and a repeat of the
// last completed one only on a new day.
class MissionsController : public engine::Component {
  public:
    MissionsController();
    MissionsController(const MissionsController&) = default;

    engine::Ref<engine::GameObject> messageBox;     // the dialog that opens and closes
    engine::Ref<engine::GameObject> parentContent;  // the record view
    engine::Ref<engine::Image> iconRequire, iconResult, imageButApplyCancel;
    engine::Ref<engine::Text> numRequire, numResult;
    glm::vec4 colorApply{0.30f, 0.78f, 0.36f, 1.0f};
    glm::vec4 colorCancel{0.90f, 0.31f, 0.28f, 1.0f};
    float requestTime = 0.1f;
    float maxTime = 10.0f;
    engine::Ref<engine::Text> textTitle, textInfo, textNote, textNoContent, textApplyCancel;

    void StartShowMessage(bool updateLanguages);
    void UpdateLanguage();
    engine::Task GetValueMissions();
    void SetValueContent(const std::string& dataString);
    void GetNewMissions();
    void HandleFailLoad();
    void ButtonApplyCancelClick();
    void ButtonCloseClick();

    // A fetch is waiting for the service.
    bool fetching() const { return fetchTask_ != 0; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void StartShowMessageRefreshed();
    void StartFetch();
    void TakeAnswer(const std::string& text);
    void ShowRecord(const std::string& record);
    void SetButton(bool cancel);

    MissionFetch fetch_;
    engine::TaskId fetchTask_ = 0;
};

}  // namespace Korvane::Dashvale
