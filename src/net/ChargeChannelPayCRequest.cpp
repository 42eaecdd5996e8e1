/*
 * Sets the path and a 15-second timeout for the channel query.
 */
#include "net/ChargeChannelPayCRequest.h"

namespace NetWork {

ChargeChannelPayCRequest::ChargeChannelPayCRequest(delegate_OnResult onResult)
    : HttpRequest(std::move(onResult)) {
    api = kApi;
    timeout = 15;
}

}  // namespace NetWork
