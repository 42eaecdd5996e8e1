/*
 * Connects each charge and identity-check path with the class its answers are parsed into. Fill
 * runs when an ApiHttpManager is created, and ReadAnswer later passes the request's path to
 * ResponseParser to get the matching object. The registrations belong to the process, so a later
 * manager finds them in place.
 */
#include "net/ChargeApiParsers.h"

#include <string>

#include "net/ChargeChannelPayCRequest.h"
#include "net/ChargeChannelPayCResponse.h"
#include "net/ChargeChannelRequest.h"
#include "net/ChargeChannelResponse.h"
#include "net/ChargeCreateCreditRequest.h"
#include "net/ChargeCreateCreditResponse.h"
#include "net/ChargeCreateRequest.h"
#include "net/ChargeCreateResponse.h"
#include "net/ChargeFormCommitRequest.h"
#include "net/ChargeFormCommitResponse.h"
#include "net/ChargeMallRequest.h"
#include "net/ChargeMallResponse.h"
#include "net/ChargeRecommendChannelRequest.h"
#include "net/ChargeRecommendChannelResponse.h"
#include "net/ChargeWebviewCommitRequest.h"
#include "net/ChargeWebviewCommitResponse.h"
#include "net/CraeteOrderPayCRequest.h"
#include "net/CraeteOrderPayCResponse.h"
#include "net/KYCCompleteRequest.h"
#include "net/KYCCompleteResponse.h"
#include "net/KYCOptionalGetRewardRequest.h"
#include "net/KYCOptionalGetRewardResponse.h"
#include "net/KYCOptionalInfoRequest.h"
#include "net/KYCOptionalInfoResponse.h"
#include "net/KYCStatusRequest.h"
#include "net/KYCStatusResponse.h"
#include "net/KYCTokenRequest.h"
#include "net/KYCTokenResponse.h"
#include "net/QueryOrderPayCRequest.h"
#include "net/QueryOrderPayCResponse.h"
#include "net/ResponseParser.h"

namespace NetWork {
namespace {

// Answer appears in no parameter, so each call must name it. A wrong pairing still compiles, so
// check that the answer class belongs to the request whose path is given.
template <class Answer>
void Add(std::string_view api) {
    ResponseParser::Register<Answer>(std::string(api));
}

}  // namespace

void ChargeApiParsers::Fill() {
    // Makes repeated calls harmless when a new manager is created. The flag is tested and set
    // without a lock, which suits the manager's main-thread rule.
    static bool filled = false;
    if (filled) return;
    filled = true;
    // Taking the path from the request class keeps the registered key equal to what that class
    // declares.
    Add<ChargeChannelResponse>(ChargeChannelRequest::kApi);
    Add<ChargeMallResponse>(ChargeMallRequest::kApi);
    Add<ChargeCreateResponse>(ChargeCreateRequest::kApiPrefix);  // the path the deposit dialog sends
    Add<ChargeWebviewCommitResponse>(ChargeWebviewCommitRequest::kApi);
    Add<ChargeCreateCreditResponse>(ChargeCreateCreditRequest::kApi);
    Add<ChargeRecommendChannelResponse>(ChargeRecommendChannelRequest::kApi);
    Add<ChargeFormCommitResponse>(ChargeFormCommitRequest::kApi);
    Add<ChargeChannelPayCResponse>(ChargeChannelPayCRequest::kApi);
    Add<CraeteOrderPayCResponse>(CraeteOrderPayCRequest::kApi);
    Add<QueryOrderPayCResponse>(QueryOrderPayCRequest::kApi);
    Add<KYCTokenResponse>(KYCTokenRequest::kApi);
    Add<KYCCompleteResponse>(KYCCompleteRequest::kApi);
    Add<KYCOptionalInfoResponse>(KYCOptionalInfoRequest::kApi);
    Add<KYCOptionalGetRewardResponse>(KYCOptionalGetRewardRequest::kApi);
    Add<KYCStatusResponse>(KYCStatusRequest::kApi);
}

}  // namespace NetWork
