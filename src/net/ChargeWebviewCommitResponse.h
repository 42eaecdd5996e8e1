/*
 * Holds the result of confirming an order: its status, error details, amounts and related objects.
 * JsonFields visits the base response first and then Data, which hands its members to Io under
 * their JSON names.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/AdjustData.h"
#include "net/Balance.h"
#include "net/Response.h"

namespace NetWork {

// Answer of "charge/webview/commit": how the order of a payment page ended (status 3: paid).
class ChargeWebviewCommitResponse : public Response {
  public:
    class Data {
      public:
        std::string step;
        std::int32_t charge_id = 0;
        // Starts at 0, so a status that was never filled in does not read as the paid value 3.
        std::int32_t status = 0;
        std::string order_id;
        // Null until filled in, as are charge_amount and adjust; each needs its own check.
        std::shared_ptr<Balance> balance;
        std::int64_t user_id = 0;
        std::int32_t id = 0;
        std::string error;
        // A plain integer here, while ChargeCreateCreditResponse::Data has it optional: 0 may mean
        // sent as 0 or not filled in.
        std::int32_t error_handle = 0;
        // Being optional, it keeps a missing id apart from an id of 0.
        std::optional<std::int32_t> charge_activity_id;
        std::shared_ptr<Balance> charge_amount;
        std::string channel;
        std::string net_amount;
        std::shared_ptr<AdjustData> adjust;

        template <class Io>
        void JsonFields(Io& io) {
            io("step", step);
            io("charge_id", charge_id);
            io("status", status);
            io("order_id", order_id);
            io("balance", balance);
            io("user_id", user_id);
            io("id", id);
            io("error", error);
            io("error_handle", error_handle);
            io("charge_activity_id", charge_activity_id);
            io("charge_amount", charge_amount);
            io("channel", channel);
            io("net_amount", net_amount);
            io("adjust", adjust);
        }
    };

    std::shared_ptr<Data> data;

    std::string ToJson() const override { return JsonHelper::ToJson(*this); }
    template <class Io>
    void JsonFields(Io& io) {
        Response::JsonFields(io);
        io("data", data);
    }
};

}  // namespace NetWork
