/*
 * Lists the names in channel_list as channels, or nothing when data or the map is absent.
 */
#include "net/ChargeChannelPayCResponse.h"

namespace NetWork {

std::vector<ChargeChannel> ChargeChannelPayCResponse::ToChargeChannels() const {
    std::vector<ChargeChannel> channels;
    if (!data || !data->channel_list) return channels;
    channels.reserve(data->channel_list->size());
    for (const auto& entry : *data->channel_list) {
        ChargeChannel channel;
        // The map's values are not used; method and merchant_id stay empty.
        channel.name = entry.first;
        channels.push_back(std::move(channel));
    }
    return channels;
}

}  // namespace NetWork
