/*
 * Holds the parsed state of a card charge and answers simple questions about it. JsonFields hands
 * each member with its JSON name to the Io visitor, and nested types are visited the same way. The
 * form is ready through WaitForm(), failure is read through Failed(), and ChannelName() fills a
 * cache that is itself among the visited members.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/JavaScript.h"
#include "net/Response.h"

namespace NetWork {

// Answer of "charge/create/credit_card" (and, through ChargeFormCommitResponse, of
// "charge/form/commit"): the next step of a card charge.
class ChargeCreateCreditResponse : public Response {
  public:
    class Monitor {
      public:
        std::vector<std::string> sub_string;

        template <class Io>
        void JsonFields(Io& io) {
            io("sub_string", sub_string);
        }
    };

    // A form field the server asks the player to fill in.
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

    // The optional members keep "absent" apart from 0, which the plain integers starting at 0
    // cannot do.
    class Data {
      public:
        std::string step;
        std::int32_t charge_id = 0;
        std::string order_id;
        std::string url;
        std::string js;
        std::shared_ptr<Monitor> monitor;
        std::vector<JavaScript> javascript;
        std::vector<Field> fields;
        // Separate from channel below: ChannelName() neither reads nor writes that one. A value
        // that is already set here wins over order_id.
        std::string _channel;  // filled by ChannelName()
        std::int64_t user_id = 0;
        std::optional<std::int32_t> id;
        std::string error;
        std::optional<std::int32_t> error_handle;
        std::optional<std::int32_t> error_code;
        std::optional<std::int32_t> charge_activity_id;
        std::string channel;

        // Both parts are needed: a "wait_form" step without fields gives the player nothing to
        // fill in and answers false.
        bool WaitForm() const { return step == "wait_form" && !fields.empty(); }
        // Presence decides, not the value: an error_code of 0 still counts as failed.
        bool Failed() const { return error_code.has_value(); }
        const std::string& Error() const { return error; }
        // Only meaningful when Failed().
        std::int32_t ErrorCode() const { return error_code.value_or(0); }
        std::string ErrorEx() const;
        // The channel key in front of the order id's last "_"; remembered once found.
        std::string ChannelName();

        template <class Io>
        void JsonFields(Io& io) {
            io("step", step);
            io("charge_id", charge_id);
            io("order_id", order_id);
            io("url", url);
            io("js", js);
            io("monitor", monitor);
            io("javascript", javascript);
            io("fields", fields);
            io("_channel", _channel);
            io("user_id", user_id);
            io("id", id);
            io("error", error);
            io("error_handle", error_handle);
            io("error_code", error_code);
            io("charge_activity_id", charge_activity_id);
            io("channel", channel);
        }
    };

    // Null until a payload is filled in, so test it before use.
    std::shared_ptr<Data> data;

    // Repeated in each response class because *this has the static type of the enclosing class; an
    // inherited version would see the parent's type.
    std::string ToJson() const override { return JsonHelper::ToJson(*this); }
    template <class Io>
    void JsonFields(Io& io) {
        // This JsonFields hides the base one, so without the call the members of Response would be
        // left out.
        Response::JsonFields(io);
        io("data", data);
    }
};

}  // namespace NetWork
