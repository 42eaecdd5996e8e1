#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace NetWork {

// Asks for the payment channels the server offers. Answered by ChargeChannelResponse.
class ChargeChannelRequest : public HttpRequest {
  public:
    static constexpr std::string_view kApi = "charge/channel";

    explicit ChargeChannelRequest(delegate_OnResult onResult);
};

}  // namespace NetWork
