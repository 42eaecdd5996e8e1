#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/HttpNotification.h"
#include "net/HttpRespCode.h"
#include "net/JsonHelper.h"
#include "net/JsonValue.h"
#include "net/PopupNotice.h"

namespace NetWork {

// The envelope of every game-server answer. Answer classes extend it with one member, `data`,
// and override ToJson so that the whole answer is written. Local failures (transport, HTTP
// status, decompression, parsing) arrive as a plain Response with the matching code.
class Response {
  public:
    std::int32_t code = 0;
    std::optional<std::int32_t> time;
    std::string message;
    std::string error;
    std::vector<std::string> errors;
    std::optional<std::map<std::string, JsonValue>> tag;
    std::shared_ptr<PopupNotice> popup_notice;
    std::vector<HttpNotification> notification;

    Response() = default;
    Response(const Response&) = default;
    Response(Response&&) = default;
    Response& operator=(const Response&) = default;
    Response& operator=(Response&&) = default;
    virtual ~Response() = default;

    std::int32_t TimeSpan() const { return time.value_or(0); }
    bool HasPopupNotice() const { return popup_notice != nullptr; }
    const std::string& Error() const { return error; }
    // Compact JSON of the whole answer.
    virtual std::string ToJson() const { return JsonHelper::ToJson(*this); }

    // A new T from the JSON text; text that is not JSON or does not fit T gives a T whose code
    // is SerializeFail and whose error says why.
    template <class T>
    static std::shared_ptr<T> ToObject(std::string_view json) {
        std::string reason;
        std::optional<T> parsed = JsonHelper::ToObject<T>(json, &reason);
        if (parsed) return std::make_shared<T>(std::move(*parsed));
        auto failed = std::make_shared<T>();
        failed->code = HttpRespCode::SerializeFail;
        failed->error = reason.empty() ? std::string("the answer does not fit its class") : reason;
        return failed;
    }

    template <class Io>
    void JsonFields(Io& io) {
        io("code", code);
        io("time", time);
        io("message", message);
        io("error", error);
        io("errors", errors);
        io("tag", tag);
        io("popup_notice", popup_notice);
        io("notification", notification);
    }
};

}  // namespace NetWork
