/*
 * Carries one channel name with the list of form fields that belongs to it. JsonFields leads from
 * the response through Data to each Field.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "net/Response.h"

namespace NetWork {

// Answer of "charge/recommend/channel": the channel the server suggests and its form fields.
class ChargeRecommendChannelResponse : public Response {
  public:
    // Has the same four members as ChargeCreateCreditResponse::Field but is a distinct type, so
    // the two do not convert into each other.
    class Field {
      public:
        std::string key;
        std::string type;
        std::string title;
        std::string placeholder;

        template <class Io>
        void JsonFields(Io& io) {
            io("key", key);
            io("type", type);
            io("title", title);
            io("placeholder", placeholder);
        }
    };

    class Data {
      public:
        std::string channel;
        std::vector<Field> fields;

        template <class Io>
        void JsonFields(Io& io) {
            io("channel", channel);
            io("fields", fields);
        }
    };

    // Starts out null; check it before reading channel or fields.
    std::shared_ptr<Data> data;

    std::string ToJson() const override { return JsonHelper::ToJson(*this); }
    template <class Io>
    void JsonFields(Io& io) {
        Response::JsonFields(io);
        io("data", data);
    }
};

}  // namespace NetWork
