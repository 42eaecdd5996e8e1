#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace NetWork {

// Hands in the card form of a card charge. Answered by ChargeFormCommitResponse.
class ChargeFormCommitRequest : public HttpRequest {
  public:
    static constexpr std::string_view kApi = "charge/form/commit";

    explicit ChargeFormCommitRequest(delegate_OnResult onResult);
};

}  // namespace NetWork
