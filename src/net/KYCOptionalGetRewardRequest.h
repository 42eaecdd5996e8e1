#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace NetWork {

// Claims the reward of a passed optional identity check. Answered by KYCOptionalGetRewardResponse.
class KYCOptionalGetRewardRequest : public HttpRequest {
  public:
    static constexpr std::string_view kApi = "kyc/reward";

    KYCOptionalGetRewardRequest(const std::string& kyc_level, delegate_OnResult onResult);
};

}  // namespace NetWork
