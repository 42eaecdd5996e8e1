#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/JavaScript.h"

namespace NetWork {

// What a payment page needs: the order it confirms, the page to load, the address fragments
// that mark its end and the scripts to inject on matching pages.
class WebViewParams {
  public:
    std::string deposite_type;  // "paypal", "cash_app" or "credit_card"
    std::int32_t charge_id = 0;
    std::string order_id;  // game server: its order id; pay center: the app_order_id
    std::string order_no;  // pay center's order number; "" in the game-server flow
    std::string channel;
    std::string url;
    std::string currency;
    std::optional<std::vector<std::string>> sub_string;
    std::optional<std::vector<JavaScript>> javascripts;

    // Decodes every script from Base64 in place. A script that is not valid Base64 (or decodes
    // to nothing) is dropped with a log line: running half a script in a payment page helps
    // nobody.
    void DeBase64JS();
    // True when `target` contains one of the end marks. Empty marks are ignored: they would
    // match every address and confirm the order the moment the page opens.
    bool CheckChargeEnd(const std::string& target) const;
    // The script of the first entry whose fragment `target` contains; "" when none. Entries with
    // an empty fragment are ignored for the same reason.
    std::string CheckEvaluateJavaScript(const std::string& target) const;
    // The scripts as the developer panel lists them.
    std::string JavaScriptsToString() const;
};

}  // namespace NetWork
