#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace NetWork {

// Hands in an identity check of one level. Answered by KYCCompleteResponse.
class KYCCompleteRequest : public HttpRequest {
  public:
    static constexpr std::string_view kApi = "kyc/submit";

    KYCCompleteRequest(const std::string& kyc_level, std::int32_t kyc_type, delegate_OnResult onResult);
};

}  // namespace NetWork
