#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/TypeItems.h"

namespace Korvane::Dashvale {

// A pick-up on the track or in the sky: whether it appears when its segment is placed (or
// gives way to an alternative), the model it shows and turns, and the late reveal of coins.
//
// A coin pick-up whose children are coin pick-ups is a coin group: it draws once for the whole
// line, keeps its coins hidden until it comes within rangeShowCoin, then shows them with one
// sparkle and hands them over (each coin then turns and hides itself once passed).
class ItemInformation : public engine::Component {
  public:
    ItemInformation();
    ItemInformation(const ItemInformation&) = default;

    TypeItems typeItem = TypeItems::coin;
    int percentShow = 100;
    engine::Ref<engine::GameObject> objectOther;
    engine::Ref<engine::GameObject> pointFllow;
    engine::Ref<engine::GameObject> meshShow;
    float speedRotate = 50.0f;
    bool heightItem = false;
    std::string valueText;
    int indexText = -1;
    bool checkShowItems = false;
    bool startNow = false;

    void CallStart();
    void ResetItem();
    void UpdateShowItems();

    void FixedUpdate() override;

  private:
    bool MayAppear() const;
    bool HideChildrenFirst() const;
    bool TakeMissionModel();
    bool TakeChallengeModel();
    void ReplaceModel(const engine::GameObject& model);
    bool RevealAllowed() const;
    void Hide();
};

}  // namespace Korvane::Dashvale
