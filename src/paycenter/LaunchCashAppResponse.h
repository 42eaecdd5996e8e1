/*
 * Carries the answer to a Cash App launch as typed fields, which the nested JsonFields templates
 * name one by one to an Io visitor.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "paycenter/Monitor.h"
#include "paycenter/PayCenterResponse.h"

namespace NetWorkPayC {

// The answer to LaunchCashAppRequest.
class LaunchCashAppResponse : public PayCenterResponse {
  public:
    class Data {
      public:
        std::string step;
        std::string order_no;
        std::string app_order_id;
        std::string url;
        Monitor monitor;

        template <class Io>
        void JsonFields(Io& io) {
            io("step", step);
            io("order_no", order_no);
            io("app_order_id", app_order_id);
            io("url", url);
            io("monitor", monitor);
        }
    };

    std::optional<Data> data;

    // JsonFields is a template and so cannot be virtual; this override is what lets a ToJson()
    // call through the base class include data.
    std::string ToJson() const override { return NetWork::JsonHelper::ToJson(*this); }

    template <class Io>
    void JsonFields(Io& io) {
        PayCenterResponse::JsonFields(io);
        io("data", data);
    }
};

}  // namespace NetWorkPayC
