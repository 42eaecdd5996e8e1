#pragma once
#include <string>

#include "paycenter/PayCenterRequest.h"

namespace NetWorkPayC {

// Launches a Cash App payment; parameters as LaunchPaypalRequest.
class LaunchCashAppRequest : public PayCenterRequest {
  public:
    static constexpr const char* API = "payments/citcon_cashapp";
    explicit LaunchCashAppRequest(delegate_OnResult onResult);
};

}  // namespace NetWorkPayC
