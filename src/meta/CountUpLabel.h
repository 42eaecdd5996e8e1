#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// A number label that counts from 0 up to its target over `timeCount` seconds of real time
// (the count runs the same whatever the time scale). The label is written only when the shown
// number changes.
class CountUpLabel : public engine::Component {
  public:
    CountUpLabel() = default;
    CountUpLabel(const CountUpLabel&) = default;

    engine::Ref<engine::Text> label;
    float timeCount = 1.0f;

    // Starts again from 0 towards `target`.
    void CountTo(int target);
    // Shows `value` at once and stops counting.
    void Show(int value);
    int target() const { return target_; }
    int shown() const { return shown_; }
    bool counting() const { return running_; }

    void Update() override;

  private:
    void Write(int value);

    float elapsed_ = 0.0f;
    int target_ = 0;
    int shown_ = -1;
    bool running_ = false;
};

}  // namespace Korvane::Dashvale
