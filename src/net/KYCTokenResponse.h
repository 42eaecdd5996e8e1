#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/Response.h"

namespace NetWork {

// Answer of "kyc/token": a token for an identity check of one level.
class KYCTokenResponse : public Response {
  public:
    class Data {
      public:
        std::int32_t status = 0;
        std::string token;

        template <class Io>
        void JsonFields(Io& io) {
            io("status", status);
            io("token", token);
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
