/*
 * Builds the order request from its three arguments plus a generated session id.
 */
#include "net/CraeteOrderPayCRequest.h"

#include "net/HelperFuncs.h"

namespace NetWork {

CraeteOrderPayCRequest::CraeteOrderPayCRequest(const std::string& name, std::int32_t charge_id,
                                               std::int32_t use_channel_recommend, delegate_OnResult onResult)
    : HttpRequest(std::move(onResult)) {
    api = kApi;
    AddParam("name", name);
    AddParam("charge_id", charge_id);
    AddParam("use_channel_recommend", use_channel_recommend);
    // Generated per constructed object, so two requests with equal arguments still get separately
    // drawn ids.
    AddParam("session_id", HelperFuncs::CreateRandomIds(32));
}

}  // namespace NetWork
