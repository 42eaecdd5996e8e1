/*
 * Checks card numbers by the Luhn sum: 18 gives 8 + 2 = 10 and passes.
 */
#include "deposit/CreditCard.h"

namespace NetWork {

bool CreditCard::IsLuhnValid(std::string_view cardNumber) {
    int sum = 0;
    bool doubled = false;
    for (auto it = cardNumber.rbegin(); it != cardNumber.rend(); ++it) {
        if (*it < '0' || *it > '9') continue;
        int digit = *it - '0';
        if (doubled) {
            digit *= 2;
            if (digit >= 10) digit -= 9;
        }
        sum += digit;
        // Flipped for digits only, so spaces between groups do not shift the doubling.
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

}  // namespace NetWork
