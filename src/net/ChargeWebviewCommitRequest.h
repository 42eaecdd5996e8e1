#pragma once
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace NetWork {

// Confirms the order of a payment page once the page has ended. Long time-out, up to five sends
// without pause, and only the last failure is reported. Answered by ChargeWebviewCommitResponse.
class ChargeWebviewCommitRequest : public HttpRequest {
  public:
    static constexpr std::string_view kApi = "charge/webview/commit";

    // end_url and url_params are sent only when not empty.
    ChargeWebviewCommitRequest(const std::string& order_id, const std::string& end_url,
                               const std::string& url_params, delegate_OnResult onResult);
};

}  // namespace NetWork
