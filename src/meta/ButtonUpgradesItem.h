#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

class UpgradesController;

// The buy button of an upgrade row. A press buys one level when the player has the coins and
// the level is below the maximum; otherwise the row's note shows the reason in red for one
// second in place of the level bar. The coin test comes first, so at the last level a player
// short of coins reads "Not enough coin". The price is the row's own price for the level, never
// the text shown (an empty or edited label must not make a level free).
class ButtonUpgradesItem : public engine::Component {
  public:
    static constexpr float kErrorSeconds = 1.0f;

    ButtonUpgradesItem();
    ButtonUpgradesItem(const ButtonUpgradesItem&) = default;

    int codeItem = 0;
    engine::Ref<engine::GameObject> progressBox;
    engine::Ref<engine::Text> textCost;
    engine::Ref<engine::Text> textNote;
    engine::Ref<engine::Text> textCoin;
    glm::vec4 colorError{1.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 originColorNote{1.0f};

    void Awake() override;
    void ButtonClick();
    void ShowError(const std::string& errorData);
    void ReturnValueTotal();

  private:
    UpgradesController* Row() const;
};

}  // namespace Korvane::Dashvale
