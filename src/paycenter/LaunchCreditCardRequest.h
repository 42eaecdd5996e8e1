#pragma once
#include <string>

#include "paycenter/PayCenterRequest.h"

namespace NetWorkPayC {

// Launches a card payment. The caller adds app_order_id, amount (double), callback_url, currency,
// country, card_number, cvc, year, month, first_name, last_name, email and white_list.
class LaunchCreditCardRequest : public PayCenterRequest {
  public:
    static constexpr const char* API = "payments/credit_card";
    explicit LaunchCreditCardRequest(delegate_OnResult onResult);
};

}  // namespace NetWorkPayC
