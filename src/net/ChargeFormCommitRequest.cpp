/*
 * Moves the callback into the base request, then sets path and time-out.
 */
#include "net/ChargeFormCommitRequest.h"

namespace NetWork {

ChargeFormCommitRequest::ChargeFormCommitRequest(delegate_OnResult onResult)
    : HttpRequest(std::move(onResult)) {
    api = kApi;
    timeout = 150;
}

}  // namespace NetWork
