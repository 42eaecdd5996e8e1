/*
 * Moves the callback into the base request and selects the card path.
 */
#include "net/ChargeCreateCreditRequest.h"

namespace NetWork {

ChargeCreateCreditRequest::ChargeCreateCreditRequest(delegate_OnResult onResult)
    : HttpRequest(std::move(onResult)) {
    api = kApi;
}

}  // namespace NetWork
