#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// A label background that grows with its text: widthStart + widthPerUnit per character, the
// label keeping the margin it had to the background when it was created.
class AutoScaleUILabel : public engine::Component {
  public:
    AutoScaleUILabel() = default;
    AutoScaleUILabel(const AutoScaleUILabel&) = default;

    float widthStart = 100.0f;
    float widthPerUnit = 7.0f;
    engine::Ref<engine::Text> textLabel;
    // The rectangle that grows; its own object's when not set.
    engine::Ref<engine::RectTransform> background;

    void Awake() override;
    void Update() override;

    float deltaWidth() const { return deltaWidth_; }

  private:
    engine::RectTransform* Background();
    float deltaWidth_ = 0.0f;
};

}  // namespace Korvane::Dashvale
