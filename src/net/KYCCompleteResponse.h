/*
 * Combines the shared envelope fields of Response with a nested object under "data" that holds two
 * status numbers.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "net/Response.h"

namespace NetWork {

// Answer of "kyc/submit": the identity check was handed in.
class KYCCompleteResponse : public Response {
  public:
    class Data {
      public:
        std::int32_t status = 0;
        std::int32_t kyc_status = 0;

        template <class Io>
        void JsonFields(Io& io) {
            io("status", status);
            io("kyc_status", kyc_status);
        }
    };

    std::shared_ptr<Data> data;

    std::string ToJson() const override { return JsonHelper::ToJson(*this); }
    template <class Io>
    void JsonFields(Io& io) {
        // This template hides the base one, so without the explicit call the envelope's code,
        // message and error would drop out.
        Response::JsonFields(io);
        io("data", data);
    }
};

}  // namespace NetWork
