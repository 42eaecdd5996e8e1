#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ResetOnCopy.h"
#include "engine/ui/ScrollRect.h"

namespace Korvane::Dashvale {

// The "ButDown" part of an expandable list entry. A press grows the entry (its parent, a child
// of the list's "AllElements") from minHeightItem to maxHeightItem over timeRun physics steps
// and shrinks every other open entry of the list; a press on an open entry shrinks it. While
// the entry moves the list's rubber band and glide are off, so the list does not bounce under
// the changing height; they come back when the move ends. `panelDetail` is shown while the
// entry is fully open.
class ButtonDownItem : public engine::Component {
  public:
    ButtonDownItem();
    ButtonDownItem(const ButtonDownItem&) = default;

    float minHeightItem = 100.0f;
    float maxHeightItem = 180.0f;
    int timeRun = 10;
    engine::Ref<engine::ScrollRect> scrollList;
    engine::Ref<engine::GameObject> panelDetail;

    bool isOpen() const { return state_->open; }

    void ButtonClick();
    void FixedUpdate() override;

  private:
    struct State {
        bool open = false;
        bool moving = false;
        bool ownsScroll = false;
        int step = 0;
        float from = 0.0f, to = 0.0f;
        engine::ScrollRect::MovementType movementType = engine::ScrollRect::MovementType::Elastic;
        bool inertia = true;
    };

    void MoveTo(bool open, bool ownsScroll);
    void SetHeight(float height);
    float Height() const;
    void CloseOthers();
    void ReleaseScroll();
    engine::ResetOnCopy<State> state_;
};

}  // namespace Korvane::Dashvale
