#pragma once
#include <vector>

#include "net/ChargeChannel.h"
#include "net/Response.h"

namespace NetWork {

// Answer of "charge/channel": the channels the server offers.
class ChargeChannelResponse : public Response {
  public:
    std::vector<ChargeChannel> data;

    std::string ToJson() const override { return JsonHelper::ToJson(*this); }
    template <class Io>
    void JsonFields(Io& io) {
        Response::JsonFields(io);
        io("data", data);
    }
};

}  // namespace NetWork
