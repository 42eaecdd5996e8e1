#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// A "Loading" label whose dots count 0, 1, 2, 3, 0, ... once a second. It starts whenever it is
// shown and stops when hidden.
class TextLoading : public engine::Component {
  public:
    TextLoading();
    TextLoading(const TextLoading&) = default;

    // The label it writes; the label on its own object when not set.
    engine::Ref<engine::Text> textLoading;

    static constexpr float kFirstDelay = 0.25f;
    static constexpr float kInterval = 1.0f;
    static constexpr int kMaxDots = 3;

    void CallStart();
    void UpdateText();

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Text* Label();
    std::string textBase_;
    int countDot_ = 0;
};

}  // namespace Korvane::Dashvale
