#pragma once
#include <memory>
#include <string>

#include "engine/core/SceneSingleton.h"

namespace NetWork {

class Commodity;

// The deposit dialog: the price of the pack being bought and its three payment channels.
// The shop hands it the pack through Show; the outcome comes back through the payment
// configuration's two events.
class DepositInfoUI : public engine::SceneSingleton<DepositInfoUI> {
  public:
    static inline const char* const channel_key_paypal = "paypal";
    static inline const char* const channel_key_credit_card = "credit_card";
    static inline const char* const channel_key_cash_app = "cash_app";

    // The pack being paid, shared with the shop, the card form and the web page.
    std::shared_ptr<Commodity> commodity;

    void Show(std::shared_ptr<Commodity> commodity);
    void ClosePanel(bool isRealClose);
};

}  // namespace NetWork
