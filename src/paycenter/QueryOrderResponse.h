/*
 * Maps the answer to an order query onto typed members. The envelope fields come from
 * PayCenterResponse, and the order itself sits in a nested data object that may be absent, so
 * callers check data before reading it.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "paycenter/PayCenterResponse.h"
#include "paycenter/QueryOrderState.h"

namespace NetWorkPayC {

// The answer to QueryOrderRequest: the state of one order.
class QueryOrderResponse : public PayCenterResponse {
  public:
    class Data {
      public:
        std::string request_id;
        std::string order_no;
        std::string app_order_id;
        std::string currency;
        std::string amount;
        std::string fee;
        std::string net_amount;
        // Kept as a plain integer, separate from the envelope's status, which tells whether the
        // query itself succeeded.
        std::int32_t status = 0;  // a QueryOrderState
        std::string created_at;
        std::string pay_at;

        template <class Io>
        void JsonFields(Io& io) {
            io("request_id", request_id);
            io("order_no", order_no);
            io("app_order_id", app_order_id);
            io("currency", currency);
            io("amount", amount);
            io("fee", fee);
            io("net_amount", net_amount);
            io("status", status);
            io("created_at", created_at);
            io("pay_at", pay_at);
        }
    };

    std::optional<Data> data;

    // Overridden because the base version sees only a PayCenterResponse and would leave data out.
    std::string ToJson() const override { return NetWork::JsonHelper::ToJson(*this); }

    template <class Io>
    void JsonFields(Io& io) {
        PayCenterResponse::JsonFields(io);
        io("data", data);
    }
};

}  // namespace NetWorkPayC
