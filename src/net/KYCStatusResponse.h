/*
 * Adds a "data" object with a status and its level to the shared envelope.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/Response.h"

namespace NetWork {

// Answer of "kyc/status": where the identity check of one level stands.
class KYCStatusResponse : public Response {
  public:
    class Data {
      public:
        // Separate from the envelope's code. Both start at 0, so a 0 here does not prove that the
        // answer contained the field.
        std::int32_t status = 0;
        std::string kyc_level;

        template <class Io>
        void JsonFields(Io& io) {
            io("status", status);
            io("kyc_level", kyc_level);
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
