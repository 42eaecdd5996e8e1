#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/TypeItems.h"

namespace engine {
class Image;
}

namespace Korvane::Dashvale {

// One power-up timer at the side of the screen. It counts physics steps; when its count is
// reached it closes and its destruction ends the power-up it times (unless told otherwise).
// Even slots sit in the left column, odd ones in the right one, row = slot / 2: the panel lies
// under containMesItems at its column marker's place, one row height up per row.
class PanelShowUseItem : public engine::Component {
  public:
    // Rows are this far apart in a column.
    static constexpr float kRowHeight = 60.0f;
    // The closing animation's length before the panel goes.
    static constexpr float kCloseSeconds = 0.3f;

    PanelShowUseItem();
    PanelShowUseItem(const PanelShowUseItem&) = default;

    int numberSlot = 0;
    TypeItems codeItemNow = TypeItems::hoverboard;
    glm::vec2 timeUseItem{0.0f};
    int totalTime = 0;
    int runTimeCool = 0;
    engine::Ref<engine::Image> imgProgressBar;  // child "RunTime" when not set
    bool handleContent = true;

    // Draws a new duration in `newTime` (whole seconds, halves to even) and starts counting again.
    void ResetTime(glm::vec2 newTime);
    void RemovePanel(bool handleContentInput);
    void SetClosePanel();
    // Ends the panel: switched off and kept under its holder for the next power-up (Gone()).
    void DestroyPanel();
    // A panel that is gone, ready to be filled and shown again as if new.
    void Reuse();
    // A panel made ahead (switched off): gone until it is reused.
    void MakeSpare() { destroyed_ = true; }
    // Puts the panel in its column at its row.
    void PlaceInSlot();
    bool Closing() const { return closing_; }
    bool Gone() const { return destroyed_; }

    void Start() override;
    void FixedUpdate() override;

  private:
    bool Counts() const;
    void ShowProgress();
    void EndPowerUp();
    void MoveUpHigherSlots();
    void Retire();

    bool closing_ = false;
    bool destroyed_ = false;
};

}  // namespace Korvane::Dashvale
