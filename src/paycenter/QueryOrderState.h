#pragma once
#include <cstdint>

namespace NetWorkPayC {

// The pay center's order states, as QueryOrderResponse::Data::status carries them.
enum class QueryOrderState : std::int32_t {
    Creat = 0,
    Paying = 1,
    PayFailed = 2,
    PaySuccess = 3,
    PayBacking = 4,
    PayBacked = 5,
    PayCancel = 9,
};

}  // namespace NetWorkPayC
