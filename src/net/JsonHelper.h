#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "net/JsonReader.h"
#include "net/JsonValue.h"
#include "net/JsonWriter.h"

namespace NetWork {

// The JSON mapper of the money side: records (see JsonRecord) to compact JSON text and back.
// Nothing here throws; failures come back as nullopt with the mapper's reason.
class JsonHelper {
  public:
    // Compact text, members in the order the record lists them.
    template <class T>
    static std::string ToJson(const T& object) {
        return JsonWriter::ToValue(object).Dump();
    }

    // A new T filled from the text; nullopt when the text is not JSON or does not fit T.
    template <class T>
    static std::optional<T> ToObject(std::string_view json, std::string* error = nullptr) {
        std::string reason;
        std::optional<JsonValue> document = JsonValue::Parse(json, &reason);
        if (document) {
            T result{};
            if (JsonReader::FromValue(*document, result, reason)) return result;
            if (!reason.empty() && reason.front() == '.') reason.erase(0, 1);
        }
        if (error) *error = reason;
        return std::nullopt;
    }

    JsonHelper() = delete;
};

}  // namespace NetWork
