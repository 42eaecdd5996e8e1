#pragma once
#include <cstdint>

namespace NetWork {

// A player's balance as the game server reports it.
class Balance {
  public:
    double money = 0;
    std::int32_t chips = 0;
    double bonus = 0;

    double Cash() const { return money + bonus; }
    std::int32_t Diamond() const { return chips; }

    template <class Io>
    void JsonFields(Io& io) {
        io("money", money);
        io("chips", chips);
        io("bonus", bonus);
    }
};

}  // namespace NetWork
