#pragma once
#include <cstdint>
#include <string>

namespace NetWork {

// The charge being paid, built by a deposit dialog for one payment attempt; its fields are copied
// into request parameters, the record itself is never sent.
class DepositChargeData {
  public:
    std::string name;  // channel key: "paypal", "cash_app" or "credit_card"
    std::string method;
    std::string merchant_id;
    std::string app_order_id;  // HelperFuncs::GenerateOrderId
    double amount = 0;
    std::string call_back_url;
    std::string currency;  // "USD"
    std::int32_t charge_id = 0;

    template <class Io>
    void JsonFields(Io& io) {
        io("name", name);
        io("method", method);
        io("merchant_id", merchant_id);
        io("app_order_id", app_order_id);
        io("amount", amount);
        io("call_back_url", call_back_url);
        io("currency", currency);
        io("charge_id", charge_id);
    }
};

}  // namespace NetWork
