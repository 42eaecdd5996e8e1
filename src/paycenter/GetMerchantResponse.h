/*
 * Maps the merchant lookup's JSON answer to typed fields by naming each field to whatever Io
 * visitor is passed in.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "paycenter/PayCenterResponse.h"

namespace NetWorkPayC {

// The answer to GetMerchantRequest.
class GetMerchantResponse : public PayCenterResponse {
  public:
    class Data {
      public:
        std::int32_t id = 0;
        std::string merchant_id;
        std::string gateway;
        std::string group;

        template <class Io>
        void JsonFields(Io& io) {
            io("id", id);
            io("merchant_id", merchant_id);
            io("gateway", gateway);
            io("group", group);
        }
    };

    // May be empty, so test it before reading; an empty value is distinct from a Data whose id is
    // 0.
    std::optional<Data> data;

    std::string ToJson() const override { return NetWork::JsonHelper::ToJson(*this); }

    template <class Io>
    void JsonFields(Io& io) {
        // This JsonFields hides the base one, so without the call the base fields would be left
        // out.
        PayCenterResponse::JsonFields(io);
        io("data", data);
    }
};

}  // namespace NetWorkPayC
