#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/JavaScript.h"
#include "paycenter/Monitor.h"
#include "paycenter/PayCenterResponse.h"

namespace NetWorkPayC {

// The answer to LaunchCreditCardRequest. Besides the page, it may carry enciphered helper
// scripts for the card's verification pages.
class LaunchCreditCardResponse : public PayCenterResponse {
  public:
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

    // content is "<IV>#<Base64 of the AES-CBC ciphertext>", keyed with the app secret.
    class Helper {
      public:
        std::string sub_string;
        std::string content;

        template <class Io>
        void JsonFields(Io& io) {
            io("sub_string", sub_string);
            io("content", content);
        }
    };

    class Data {
      public:
        std::string step;  // "webview", "complete", "wait_form" or "browser"
        std::string order_no;
        std::string app_order_id;
        std::string url;
        std::int32_t status = 0;
        Monitor monitor;
        std::vector<Field> fields;
        std::string request_id;
        std::optional<std::vector<Helper>> helpers;

        // The deciphered helper scripts in helper order; nullopt without helpers. Helpers that
        // are incomplete or do not decipher are skipped, each with a log line.
        std::optional<std::vector<NetWork::JavaScript>> HelperToJavaScript() const;

        template <class Io>
        void JsonFields(Io& io) {
            io("step", step);
            io("order_no", order_no);
            io("app_order_id", app_order_id);
            io("url", url);
            io("status", status);
            io("monitor", monitor);
            io("fields", fields);
            io("request_id", request_id);
            io("helpers", helpers);
        }
    };

    std::optional<Data> data;

    std::string ToJson() const override { return NetWork::JsonHelper::ToJson(*this); }

    template <class Io>
    void JsonFields(Io& io) {
        PayCenterResponse::JsonFields(io);
        io("data", data);
    }
};

}  // namespace NetWorkPayC
