/*
 * Builds the "kyc/reward" call for one level and sets its repeat count to 3 with a spacing of 1.
 */
#include "net/KYCOptionalGetRewardRequest.h"

namespace NetWork {

KYCOptionalGetRewardRequest::KYCOptionalGetRewardRequest(const std::string& kyc_level,
                                                         delegate_OnResult onResult)
    : HttpRequest(std::move(onResult)) {
    api = kApi;
    AddParam("kyc_level", kyc_level);
    repeat = 3;
    repeatSpace = 1.0f;
}

}  // namespace NetWork
