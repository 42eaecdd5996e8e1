/*
 * Builds the "payment/query" call for one order, with its own timeout, repeat settings without
 * spacing, and CallOnceWhenError set.
 */
#include "net/QueryOrderPayCRequest.h"

namespace NetWork {

QueryOrderPayCRequest::QueryOrderPayCRequest(const std::string& app_order_id, delegate_OnResult onResult)
    : HttpRequest(std::move(onResult)) {
    api = kApi;
    AddParam("app_order_id", app_order_id);
    timeout = 60;
    repeat = 3;
    repeatSpace = 0;
    CallOnceWhenError = true;
}

}  // namespace NetWork
