#pragma once
#include <string>

#include "paycenter/PayCenterRequest.h"

namespace NetWorkPayC {

// Launches a PayPal payment. The caller adds app_order_id, amount (double), callback_url and
// currency, then calls Post().
class LaunchPaypalRequest : public PayCenterRequest {
  public:
    static constexpr const char* API = "payments/paypal";
    explicit LaunchPaypalRequest(delegate_OnResult onResult);
};

}  // namespace NetWorkPayC
