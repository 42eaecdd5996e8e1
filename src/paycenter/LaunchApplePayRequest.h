#pragma once
#include <string>

#include "paycenter/PayCenterRequest.h"

namespace NetWorkPayC {

// Launches an Apple Pay payment (no dialog of the game sends it).
class LaunchApplePayRequest : public PayCenterRequest {
  public:
    static constexpr const char* API = "payments/apple_pay";
    explicit LaunchApplePayRequest(delegate_OnResult onResult);
};

}  // namespace NetWorkPayC
