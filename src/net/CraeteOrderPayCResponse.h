#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/JsonValue.h"
#include "net/KycInfo.h"
#include "net/Response.h"

namespace NetWork {

// Answer of "payment/order": an order made for the pay center (the class name is spelt as the
// API vocabulary spells it).
class CraeteOrderPayCResponse : public Response {
  public:
    class Data {
      public:
        std::string app_order_id;
        double amount = 0;
        std::string call_back_url;
        std::string currency;
        std::int32_t charge_id = 0;
        std::string step;
        std::optional<std::int32_t> risk_charge_end_time;
        bool except_risk_control = false;
        std::string app_data;
        std::vector<std::string> white_list;
        std::shared_ptr<KycInfo> kyc_info;
        JsonValue extra_params;  // an object of arbitrary members; null while absent

        bool IsRiskStep() const;
        bool IsInRisk() const;
        bool IsRiskUser() const { return step == "risk_user"; }
        // Adds the device details to extra_params and answers it as JSON; "" when one of them
        // is already there (the server sent it, or a second call) or extra_params is no object.
        std::string GetExtraParamJson();

        template <class Io>
        void JsonFields(Io& io) {
            io("app_order_id", app_order_id);
            io("amount", amount);
            io("call_back_url", call_back_url);
            io("currency", currency);
            io("charge_id", charge_id);
            io("step", step);
            io("risk_charge_end_time", risk_charge_end_time);
            io("except_risk_control", except_risk_control);
            io("app_data", app_data);
            io("white_list", white_list);
            io("kyc_info", kyc_info);
            io("extra_params", extra_params);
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
