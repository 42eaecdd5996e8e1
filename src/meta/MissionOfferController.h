#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/MissionFetch.h"

namespace Korvane::Dashvale {

// What the missions and the challenge dialogs do alike. Opening one shows its active record, or
// fetches one from the mission service (form field "table", polled every requestTime up to
// maxTime on the game clock) and offers it with Apply; Apply makes it active and saved, Cancel
// drops the active one and fetches again. A record is taken only when its kind's check passes,
// and a repeat of the last completed one only on a new day. The kinds differ in where their
// records are kept, how they are checked, and how a record and the texts are shown.
class MissionOfferController : public engine::Component {
  public:
    // Where a kind's records are kept (Modules) and how the service's answers are checked.
    struct Kind {
        const char* who;          // the controller, in log lines
        const char* recordName;   // a record, in log lines
        std::string* active;      // the record in play ("" when none)
        std::string* offered;     // the fetched record Apply would take
        std::string* completed;   // the last completed record
        bool* autoTake;           // take the next fetched record without Apply
        bool* newDay;             // the completed record may come again
        void (*save)();           // stores `active`
        void (*reset)();          // restarts the progress on `active`
        const std::string* link;  // the mission service
        std::string_view table;
        std::optional<std::string> (*problem)(const std::string& record);  // why it is refused
    };

    MissionOfferController(const MissionOfferController&) = default;

    engine::Ref<engine::GameObject> messageBox;     // the dialog that opens and closes
    engine::Ref<engine::GameObject> parentContent;  // the record view
    engine::Ref<engine::Image> imageButApplyCancel;
    glm::vec4 colorApply{0.30f, 0.78f, 0.36f, 1.0f};
    glm::vec4 colorCancel{0.90f, 0.31f, 0.28f, 1.0f};
    float requestTime = 0.1f;
    float maxTime = 10.0f;
    engine::Ref<engine::Text> textTitle, textInfo, textNote, textNoContent, textApplyCancel;

    void StartShowMessage(bool updateLanguages);
    virtual void UpdateLanguage() = 0;
    virtual void SetValueContent(const std::string& dataString) = 0;
    void HandleFailLoad();
    void ButtonApplyCancelClick();
    void ButtonCloseClick();

    // A fetch is waiting for the service.
    bool fetching() const { return fetchTask_ != 0; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  protected:
    explicit MissionOfferController(const Kind& kind);

    // Fetches a record and takes the answer; its own task.
    engine::Task FetchRecord();
    // Makes the offered record the active one, saved, with its progress reset.
    void TakeOffered();
    // The Apply / Cancel label for whether a record is active, in language `l`.
    void LabelApplyCancel(int l);

  private:
    void StartShowMessageRefreshed();
    void StartFetch();
    void TakeAnswer(const std::string& text);
    void ShowRecord(const std::string& record);
    void SetButton(bool cancel);

    const Kind* kind_;
    MissionFetch fetch_;
    engine::TaskId fetchTask_ = 0;
};

}  // namespace Korvane::Dashvale
