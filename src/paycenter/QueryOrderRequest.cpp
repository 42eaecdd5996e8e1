/*
 * Sets up an order query with a 60-second limit and up to five sends, retried only on transport
 * failure.
 */
#include "paycenter/QueryOrderRequest.h"

namespace NetWorkPayC {

QueryOrderRequest::QueryOrderRequest(std::string orderNo, delegate_OnResult onResult)
    : PayCenterRequest(std::move(onResult)) {
    api = API;
    AddParam("order_no", std::move(orderNo));
    timeout = 60;
    repeat = 5;
    repeatSpace = 2.0f;
}

}  // namespace NetWorkPayC
