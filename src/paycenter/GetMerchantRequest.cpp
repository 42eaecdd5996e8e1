/*
 * Fills in the merchant lookup at construction: API path, parameters and retry settings.
 */
#include "paycenter/GetMerchantRequest.h"

#include "paycenter/PayCenterConfig.h"

namespace NetWorkPayC {

GetMerchantRequest::GetMerchantRequest(std::string group, delegate_OnResult onResult)
    : PayCenterRequest(std::move(onResult)) {
    api = API;
    AddParam("group", std::move(group));
    // Read once here, so a later configuration change does not reach this request.
    AddParam("version", PayCenterConfig::Current().buildCode);
    repeat = 5;
    repeatSpace = 1.0f;
}

}  // namespace NetWorkPayC
