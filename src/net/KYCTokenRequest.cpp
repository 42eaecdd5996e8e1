/*
 * Builds the "kyc/token" call and passes the level as its parameter.
 */
#include "net/KYCTokenRequest.h"

namespace NetWork {

KYCTokenRequest::KYCTokenRequest(const std::string& kyc_level, delegate_OnResult onResult)
    : HttpRequest(std::move(onResult)) {
    api = kApi;
    AddParam("kyc_level", kyc_level);
}

}  // namespace NetWork
