/*
 * Builds the "kyc/info" call, with the level as the one parameter added here.
 */
#include "net/KYCOptionalInfoRequest.h"

namespace NetWork {

KYCOptionalInfoRequest::KYCOptionalInfoRequest(const std::string& kyc_level, delegate_OnResult onResult)
    : HttpRequest(std::move(onResult)) {
    api = kApi;
    AddParam("kyc_level", kyc_level);
}

}  // namespace NetWork
