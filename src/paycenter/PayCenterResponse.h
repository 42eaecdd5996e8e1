#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/JsonHelper.h"

namespace NetWorkPayC {

// The envelope of every pay-center answer. The transport hands callers the raw JSON text; they
// map it onto an answer class with ToObject.
class PayCenterResponse {
  public:
    class Error {
      public:
        std::int32_t error_code = 0;
        std::optional<std::string> error_msg;

        template <class Io>
        void JsonFields(Io& io) {
            io("error_code", error_code);
            io("error_msg", error_msg);
        }
    };

    // The transport's own text for an HTTP error status; the player never sees it.
    static constexpr std::string_view kHttpErrorMark = "Request Successfully";
    static constexpr std::string_view kChargeFailed = "Charge Failed";

    std::string info;
    std::optional<std::int32_t> status;
    std::optional<Error> error;

    virtual ~PayCenterResponse() = default;

    // status when present, else -1.
    std::int32_t Status() const { return status.value_or(-1); }
    bool IsFailed() const { return Status() != 1; }
    // "error_code={0},error_msg={1}", or "" without an error.
    std::string ErrorString() const;
    // The pay center's message, or "Charge Failed" when there is none fit for the player.
    std::string ErrorStringToUser() const;
    virtual std::string ToJson() const { return NetWork::JsonHelper::ToJson(*this); }

    // A new T filled from the text; nullopt (with the mapper's reason) when the text is not
    // JSON or does not fit T.
    template <class T>
    static std::optional<T> ToObject(std::string_view json, std::string* reason = nullptr) {
        return NetWork::JsonHelper::ToObject<T>(json, reason);
    }

    template <class Io>
    void JsonFields(Io& io) {
        io("info", info);
        io("status", status);
        io("error", error);
    }
};

}  // namespace NetWorkPayC
