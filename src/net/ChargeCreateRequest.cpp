#include "net/ChargeCreateRequest.h"

#include "net/ChargeApiParsers.h"
#include "net/ChargeCreateResponse.h"
#include "net/ResponseParser.h"

namespace NetWork {

ChargeCreateRequest::ChargeCreateRequest(const std::string& method, const std::string& channel,
                                         std::int32_t charge_id, delegate_OnResult onResult)
    : HttpRequest(std::move(onResult)) {
    api = std::string(kApiPrefix) + method;
    AddParam("name", channel);
    AddParam("charge_id", charge_id);
    // Every method has its own path; one that the message table does not name is still a charge
    // creation ("credit_card" keeps its own answer class).
    ChargeApiParsers::Fill();
    if (!ResponseParser::IsRegistered(api)) ResponseParser::Register<ChargeCreateResponse>(api);
}

}  // namespace NetWork
