#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace NetWork {

// Asks where the identity check of one level stands. Answered by KYCStatusResponse.
class KYCStatusRequest : public HttpRequest {
  public:
    static constexpr std::string_view kApi = "kyc/status";

    KYCStatusRequest(const std::string& kyc_level, delegate_OnResult onResult);
};

}  // namespace NetWork
