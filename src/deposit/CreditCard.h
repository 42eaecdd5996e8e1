#pragma once
#include <string_view>

namespace NetWork {

// Card-number arithmetic.
class CreditCard {
  public:
    // The Luhn checksum over the decimal digits of the text (anything else is skipped): from the
    // rightmost digit leftwards every second digit is doubled, 9 taken off a result of 10 or more,
    // and the text passes when the sum is a multiple of 10. The empty text passes; length rules
    // are the caller's.
    static bool IsLuhnValid(std::string_view cardNumber);

    CreditCard() = delete;
};

}  // namespace NetWork
