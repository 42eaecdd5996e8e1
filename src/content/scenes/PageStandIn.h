#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

// Holds the place of a page that arrives later (results, new record, mystery boxes, shop,
// characters): it starts when the page is opened ("CallStart"), shows the page's title, and
// leads back to the main page with its home button or the back key.
class PageStandIn : public engine::Component {
  public:
    PageStandIn();
    PageStandIn(const PageStandIn&) = default;

    // The page's container (shown while the page is open) and the scene's dialog layer, which
    // takes the back key while one of its dialogs is shown.
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> dialogLayer;

    int startCount() const { return startCount_; }

    void CallStart();
    void ClickHome();
    void Update() override;

  private:
    int startCount_ = 0;
};

}  // namespace Korvane::Dashvale
