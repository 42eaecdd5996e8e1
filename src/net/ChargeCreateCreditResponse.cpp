/*
 * Derives the error text and the channel name from fields already read into Data.
 */
#include "net/ChargeCreateCreditResponse.h"

namespace NetWork {

// Without a code the result is empty, even when error holds text.
std::string ChargeCreateCreditResponse::Data::ErrorEx() const {
    if (!error_code) return {};
    if (*error_code == 400) return "Fail";
    return Error();
}

// "abc_12_7" gives "abc_12". An empty result is not remembered, so a later call looks again.
std::string ChargeCreateCreditResponse::Data::ChannelName() {
    if (!_channel.empty()) return _channel;
    const std::size_t last = order_id.rfind('_');
    if (order_id.empty() || last == std::string::npos || last == 0) return {};
    _channel = order_id.substr(0, last);
    return _channel;
}

}  // namespace NetWork
