#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/ChargeChannel.h"
#include "net/Response.h"

namespace NetWork {

// Answer of "payment/user/channel": the pay-center channels open to the player.
class ChargeChannelPayCResponse : public Response {
  public:
    class Data {
      public:
        std::vector<std::string> white_list;
        std::optional<std::map<std::string, std::vector<std::string>>> channel_list;

        template <class Io>
        void JsonFields(Io& io) {
            io("white_list", white_list);
            io("channel_list", channel_list);
        }
    };

    std::shared_ptr<Data> data;

    // One channel per member of channel_list (in the map's order), named after the member.
    std::vector<ChargeChannel> ToChargeChannels() const;

    std::string ToJson() const override { return JsonHelper::ToJson(*this); }
    template <class Io>
    void JsonFields(Io& io) {
        Response::JsonFields(io);
        io("data", data);
    }
};

}  // namespace NetWork
