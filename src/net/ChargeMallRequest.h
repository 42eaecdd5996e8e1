#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace NetWork {

// Asks for the charge catalogue. Answered by ChargeMallResponse.
class ChargeMallRequest : public HttpRequest {
  public:
    static constexpr std::string_view kApi = "charge/mall";

    explicit ChargeMallRequest(delegate_OnResult onResult);
};

}  // namespace NetWork
