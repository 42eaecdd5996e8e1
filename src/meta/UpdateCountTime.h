#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// The number of the resume countdown. Its animation calls UpdateValueCount once per number
// shown; when the count passes 1 the game clock runs again, the countdown panel hides and the
// number removes itself.
class UpdateCountTime : public engine::Component {
  public:
    UpdateCountTime();
    UpdateCountTime(const UpdateCountTime&) = default;

    engine::Ref<engine::GameObject> parentMe;
    int timeBegin = 3;
    engine::Ref<engine::Text> myText;

    void UpdateValueCount();
    int value() const { return value_; }

    void Awake() override;

  private:
    void Show();
    void Finish();
    int value_ = 3;
};

}  // namespace Korvane::Dashvale
