/*
 * Asks the transport chosen at construction whether it still holds the path; a transport without
 * an instance counts as gone.
 */
#include "deposit/TransportWatch.h"

#include "net/ApiHttpManager.h"
#include "paycenter/PayCenterHttpManager.h"

namespace NetWork {

bool TransportWatch::Gone() const {
    if (payCenter_)
        return !NetWorkPayC::PayCenterHttpManager::Instance ||
               !NetWorkPayC::PayCenterHttpManager::IsInFlight(api_);
    return !ApiHttpManager::Instance || !ApiHttpManager::uniqueAPIs.contains(api_);
}

}  // namespace NetWork
