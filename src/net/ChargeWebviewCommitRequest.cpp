/*
 * Assembles the confirmation of a payment page's order, with its optional parameters and its own
 * retry settings.
 */
#include "net/ChargeWebviewCommitRequest.h"

namespace NetWork {

ChargeWebviewCommitRequest::ChargeWebviewCommitRequest(const std::string& order_id,
                                                       const std::string& end_url,
                                                       const std::string& url_params,
                                                       delegate_OnResult onResult)
    : HttpRequest(std::move(onResult)) {
    api = kApi;
    AddParam("order_id", order_id);
    // An empty value leaves the key out altogether instead of sending it blank; order_id above is
    // added even when empty.
    if (!end_url.empty()) AddParam("end_url", end_url);
    if (!url_params.empty()) AddParam("url_params", url_params);
    timeout = 150;
    repeat = 5;
    repeatSpace = 0;
    CallOnceWhenError = true;
}

}  // namespace NetWork
