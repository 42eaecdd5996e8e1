#include "deposit/DepositInfoUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "net/Commodity.h"

namespace NetWork {

void DepositInfoUI::Show(std::shared_ptr<Commodity> pack) {
    commodity = std::move(pack);
    gameObject()->SetActive(true);
}

void DepositInfoUI::ClosePanel(bool /*isRealClose*/) { gameObject()->SetActive(false); }

}  // namespace NetWork
