/*
 * Extends the envelope with a "data" object that describes one optional check. KYCOptionalInfoData
 * repeats these eight fields under the same keys, so a change to one usually concerns the other.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/Response.h"

namespace NetWork {

// Answer of "kyc/info": an optional identity check and its reward.
class KYCOptionalInfoResponse : public Response {
  public:
    class Data {
      public:
        std::string token;
        std::string kyc_level;
        std::int32_t status = 0;
        std::int32_t need_kyc = 0;
        std::int32_t reward_bonus = 0;
        std::int32_t kyc_type = 0;
        std::int32_t kyc_source = 0;
        bool is_artificial = false;

        template <class Io>
        void JsonFields(Io& io) {
            io("token", token);
            io("kyc_level", kyc_level);
            io("status", status);
            io("need_kyc", need_kyc);
            io("reward_bonus", reward_bonus);
            io("kyc_type", kyc_type);
            io("kyc_source", kyc_source);
            io("is_artificial", is_artificial);
        }
    };

    std::shared_ptr<Data> data;

    // Hands itself over as this class, so data is written even when the call comes through a
    // Response pointer; the inherited version would write the envelope alone.
    std::string ToJson() const override { return JsonHelper::ToJson(*this); }
    template <class Io>
    void JsonFields(Io& io) {
        Response::JsonFields(io);
        io("data", data);
    }
};

}  // namespace NetWork
