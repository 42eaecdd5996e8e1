/*
 * Moves the callback into the base request and selects the channel path.
 */
#include "net/ChargeChannelRequest.h"

namespace NetWork {

ChargeChannelRequest::ChargeChannelRequest(delegate_OnResult onResult) : HttpRequest(std::move(onResult)) {
    api = kApi;
}

}  // namespace NetWork
