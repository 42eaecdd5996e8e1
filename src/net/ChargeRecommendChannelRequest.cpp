/*
 * Moves the callback into the base request and selects the recommendation path.
 */
#include "net/ChargeRecommendChannelRequest.h"

namespace NetWork {

ChargeRecommendChannelRequest::ChargeRecommendChannelRequest(delegate_OnResult onResult)
    : HttpRequest(std::move(onResult)) {
    api = kApi;
}

}  // namespace NetWork
