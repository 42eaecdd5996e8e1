#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace NetWork {

// Asks for the pay-center channels open to the player. Answered by ChargeChannelPayCResponse.
class ChargeChannelPayCRequest : public HttpRequest {
  public:
    static constexpr std::string_view kApi = "payment/user/channel";

    explicit ChargeChannelPayCRequest(delegate_OnResult onResult);
};

}  // namespace NetWork
