/*
 * Moves the callback into the base request and selects the catalogue path.
 */
#include "net/ChargeMallRequest.h"

namespace NetWork {

ChargeMallRequest::ChargeMallRequest(delegate_OnResult onResult) : HttpRequest(std::move(onResult)) {
    api = kApi;
}

}  // namespace NetWork
