#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace NetWork {

// Asks about the optional identity check of one level. Answered by KYCOptionalInfoResponse.
class KYCOptionalInfoRequest : public HttpRequest {
  public:
    static constexpr std::string_view kApi = "kyc/info";

    KYCOptionalInfoRequest(const std::string& kyc_level, delegate_OnResult onResult);
};

}  // namespace NetWork
