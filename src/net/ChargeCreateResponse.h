#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/Response.h"

namespace NetWork {

// Answer of "charge/create/<method>": the created charge and its payment page.
class ChargeCreateResponse : public Response {
  public:
    // Address fragments that mark the end of the payment page.
    class Monitor {
      public:
        std::vector<std::string> sub_string;

        template <class Io>
        void JsonFields(Io& io) {
            io("sub_string", sub_string);
        }
    };

    class Data {
      public:
        std::string step;
        std::int32_t charge_id = 0;
        std::string order_id;
        std::string url;
        std::optional<std::int32_t> risk_charge_end_time;  // server time, Unix seconds
        std::shared_ptr<Monitor> monitor;

        bool IsRiskStep() const;
        // Held by risk control until a server time still to come.
        bool IsInRisk() const;

        template <class Io>
        void JsonFields(Io& io) {
            io("step", step);
            io("charge_id", charge_id);
            io("order_id", order_id);
            io("url", url);
            io("risk_charge_end_time", risk_charge_end_time);
            io("monitor", monitor);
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
