#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace NetWork {

// Asks where a pay-center order stands; retried quietly up to three sends. Answered by
// QueryOrderPayCResponse.
class QueryOrderPayCRequest : public HttpRequest {
  public:
    static constexpr std::string_view kApi = "payment/query";

    QueryOrderPayCRequest(const std::string& app_order_id, delegate_OnResult onResult);
};

}  // namespace NetWork
