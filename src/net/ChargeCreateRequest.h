#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace NetWork {

// Creates a charge for a catalogue item through a channel. The method only forms the path
// ("charge/create/" + method; the deposit dialog passes ""); the channel goes into "name".
// Answered by ChargeCreateResponse.
class ChargeCreateRequest : public HttpRequest {
  public:
    static constexpr std::string_view kApiPrefix = "charge/create/";

    ChargeCreateRequest(const std::string& method, const std::string& channel, std::int32_t charge_id,
                        delegate_OnResult onResult);
};

}  // namespace NetWork
