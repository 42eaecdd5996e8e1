/*
 * Builds the "kyc/submit" call: the base takes the callback, then the path and both parameters are
 * filled in.
 */
#include "net/KYCCompleteRequest.h"

namespace NetWork {

KYCCompleteRequest::KYCCompleteRequest(const std::string& kyc_level, std::int32_t kyc_type,
                                       delegate_OnResult onResult)
    : HttpRequest(std::move(onResult)) {
    api = kApi;
    AddParam("kyc_level", kyc_level);
    AddParam("kyc_type", kyc_type);
}

}  // namespace NetWork
