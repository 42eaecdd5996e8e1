/*
 * Adds a nested "data" object with a status and the bonus to the shared envelope.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "net/Response.h"

namespace NetWork {

// Answer of "kyc/reward": the reward of a passed optional identity check.
class KYCOptionalGetRewardResponse : public Response {
  public:
    class Data {
      public:
        std::int32_t status = 0;
        std::int32_t reward_bonus = 0;

        template <class Io>
        void JsonFields(Io& io) {
            io("status", status);
            io("reward_bonus", reward_bonus);
        }
    };

    // Null in a default-built answer, such as the one Response::ToObject gives for text it cannot
    // parse, so test it before reading.
    std::shared_ptr<Data> data;

    std::string ToJson() const override { return JsonHelper::ToJson(*this); }
    template <class Io>
    void JsonFields(Io& io) {
        Response::JsonFields(io);
        io("data", data);
    }
};

}  // namespace NetWork
