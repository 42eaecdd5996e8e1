#pragma once
#include <cstdint>

namespace NetWork {

// An adjustment the server applied to a charge.
class AdjustData {
  public:
    double amount = 0;
    std::int32_t is_push = 0;

    template <class Io>
    void JsonFields(Io& io) {
        io("amount", amount);
        io("is_push", is_push);
    }
};

}  // namespace NetWork
