/*
 * Sets the API path and retry settings at construction and leaves the payment parameters to the
 * caller.
 */
#include "paycenter/LaunchCreditCardRequest.h"

namespace NetWorkPayC {

LaunchCreditCardRequest::LaunchCreditCardRequest(delegate_OnResult onResult)
    : PayCenterRequest(std::move(onResult)) {
    api = API;
    repeat = 5;
    repeatSpace = 1.0f;
}

}  // namespace NetWorkPayC
