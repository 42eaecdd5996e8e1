#pragma once
#include <string>

#include "paycenter/PayCenterRequest.h"

namespace NetWorkPayC {

// Looks up the merchant serving a group; sends the build code as version.
class GetMerchantRequest : public PayCenterRequest {
  public:
    static constexpr const char* API = "pay/merchant";
    GetMerchantRequest(std::string group, delegate_OnResult onResult);
};

}  // namespace NetWorkPayC
