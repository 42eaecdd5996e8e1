#pragma once
#include <string>
#include <string_view>

namespace Sandbox {

// The HTML of the sandbox pay center's payment pages. Every value placed in a page is escaped.
class PayCenterSandboxPages {
  public:
    struct Checkout {
        std::string title;  // "PayPal", "Cash App" or "Card verification"
        std::string orderNo;
        std::string amount;
        std::string currency;
        std::string payUrl;
        std::string cancelUrl;
        // Card pages: where the verification form goes, with the page token, and the code the
        // sandbox "sends" to the card holder (shown on the page).
        std::string verifyUrl;
        std::string token;
        std::string codeHint;
        bool wrongCode = false;
    };

    // The page with the two buttons, "Pay" (id "pay") and "Cancel" (id "cancel").
    static std::string CheckoutPage(const Checkout& checkout);
    // A card's verification page: the code field (name "code"), "Verify" and "Cancel".
    static std::string CardCheckPage(const Checkout& checkout);
    // Where the buttons lead: the addresses the client watches for.
    static std::string EndPage(bool paid, std::string_view orderNo);
    static std::string ErrorPage(std::string_view message);
    static std::string Escape(std::string_view text);

    PayCenterSandboxPages() = delete;
};

}  // namespace Sandbox
