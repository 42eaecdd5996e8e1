#include "meta/CountUpLabel.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"

namespace Korvane::Dashvale {

void CountUpLabel::CountTo(int target) {
    target_ = target;
    elapsed_ = 0.0f;
    running_ = true;
    Write(0);
    if (!(timeCount > 0.0f)) Show(target);
}

void CountUpLabel::Show(int value) {
    target_ = value;
    running_ = false;
    Write(value);
}

void CountUpLabel::Update() {
    if (!running_) return;
    elapsed_ += engine::Time::unscaledDeltaTime;
    const float t = std::min(elapsed_ / timeCount, 1.0f);
    if (t >= 1.0f) {
        Show(target_);
        return;
    }
    Write(static_cast<int>(static_cast<double>(target_) * t));
}

void CountUpLabel::Write(int value) {
    if (value == shown_) return;
    shown_ = value;
    if (engine::Text* text = label.get()) text->text = std::to_string(value);
}

}  // namespace Korvane::Dashvale
