#pragma once
#include <string>

#include "game/TypeItems.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

// What a pick-up is, for the contact handling and the segment reset. Data only for now: the
// appearance draw and the turning model come with the pick-up handling, which replaces
// CallStart's body; the segment reset already calls it by name.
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
};

}  // namespace Korvane::Dashvale
