#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace NetWork {

// Makes an order for the pay center (the class name is spelt as the API vocabulary spells it).
// Every request carries a fresh 32-character session id. Answered by CraeteOrderPayCResponse.
class CraeteOrderPayCRequest : public HttpRequest {
  public:
    static constexpr std::string_view kApi = "payment/order";

    CraeteOrderPayCRequest(const std::string& name, std::int32_t charge_id,
                           std::int32_t use_channel_recommend, delegate_OnResult onResult);
};

}  // namespace NetWork
