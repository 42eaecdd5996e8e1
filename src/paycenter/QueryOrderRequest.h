#pragma once
#include <string>

#include "paycenter/PayCenterRequest.h"

namespace NetWorkPayC {

// Asks for the state of one order; sent with Get(). The web payment page adds pay_status.
class QueryOrderRequest : public PayCenterRequest {
  public:
    static constexpr const char* API = "client/orders/query";
    QueryOrderRequest(std::string orderNo, delegate_OnResult onResult);
};

}  // namespace NetWorkPayC
