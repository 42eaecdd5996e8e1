#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace NetWork {

// Asks for the token of an identity check of one level. Answered by KYCTokenResponse.
class KYCTokenRequest : public HttpRequest {
  public:
    static constexpr std::string_view kApi = "kyc/token";

    KYCTokenRequest(const std::string& kyc_level, delegate_OnResult onResult);
};

}  // namespace NetWork
