#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace NetWork {

// Asks which channel the server recommends. Answered by ChargeRecommendChannelResponse.
class ChargeRecommendChannelRequest : public HttpRequest {
  public:
    static constexpr std::string_view kApi = "charge/recommend/channel";

    explicit ChargeRecommendChannelRequest(delegate_OnResult onResult);
};

}  // namespace NetWork
