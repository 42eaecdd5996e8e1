#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace NetWork {

// Starts a card charge. Answered by ChargeCreateCreditResponse.
class ChargeCreateCreditRequest : public HttpRequest {
  public:
    static constexpr std::string_view kApi = "charge/create/credit_card";

    explicit ChargeCreateCreditRequest(delegate_OnResult onResult);
};

}  // namespace NetWork
