/*
 * Extends the envelope with the state of one order. The "data" object mixes plain order fields
 * with nested objects that may be absent, and small accessors choose which text to present. Errors
 * can appear at two levels: in the envelope and inside the order.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/AdjustData.h"
#include "net/Balance.h"
#include "net/Commodity.h"
#include "net/KYCOptionalInfoData.h"
#include "net/Response.h"

namespace NetWork {

// Answer of "payment/query": where a pay-center order stands.
class QueryOrderPayCResponse : public Response {
  public:
    class Data {
      public:
        std::int32_t id = 0;
        std::string order_no;
        std::string app_order_id;
        std::int32_t charge_id = 0;
        double amount = 0;
        std::int32_t status = 0;
        std::string source_name;
        // Null until an answer fills it, as are recommend_charge, kyc_info_optional and adjust, so
        // test each before use.
        std::shared_ptr<Balance> balance;
        double net_amount = 0;
        std::shared_ptr<Commodity> recommend_charge;
        std::int32_t error_code = 0;
        std::string error_msg;
        std::string tips_msg;
        std::shared_ptr<KYCOptionalInfoData> kyc_info_optional;
        std::shared_ptr<AdjustData> adjust;

        // Reads source_name; the JSON has no separate channel key here. The accessors return
        // references into this object, so they must not outlive it.
        const std::string& ChannelName() const { return source_name; }
        const std::string& ErrorMsg() const { return error_msg; }
        // Falls back to error_msg when there is no tip, so an empty result means that both texts
        // are empty.
        const std::string& TipsMsg() const { return tips_msg.empty() ? ErrorMsg() : tips_msg; }

        template <class Io>
        void JsonFields(Io& io) {
            io("id", id);
            io("order_no", order_no);
            io("app_order_id", app_order_id);
            io("charge_id", charge_id);
            io("amount", amount);
            io("status", status);
            io("source_name", source_name);
            io("balance", balance);
            io("net_amount", net_amount);
            io("recommend_charge", recommend_charge);
            io("error_code", error_code);
            io("error_msg", error_msg);
            io("tips_msg", tips_msg);
            io("kyc_info_optional", kyc_info_optional);
            io("adjust", adjust);
        }
    };

    // Stays null when the text could not be parsed; check it before looking at the order's own
    // error_code.
    std::shared_ptr<Data> data;

    std::string ToJson() const override { return JsonHelper::ToJson(*this); }
    template <class Io>
    void JsonFields(Io& io) {
        Response::JsonFields(io);
        io("data", data);
    }
};

}  // namespace NetWork
