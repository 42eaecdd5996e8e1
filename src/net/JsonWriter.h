#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/JsonFieldKinds.h"
#include "net/JsonRecord.h"
#include "net/JsonValue.h"

namespace NetWork {

// Writes a record's members (see JsonRecord) into a JSON object, in the order they are listed.
// Absent optionals and null pointers are written as null.
class JsonWriter {
  public:
    template <class T>
    void operator()(std::string_view name, const T& field) {
        object_.Set(name, ToValue(field));
    }

    JsonValue Take() { return std::move(object_); }

    template <class T>
    static JsonValue ToValue(const T& value) {
        if constexpr (JsonRecord<T>) {
            JsonWriter writer;
            // Writing only reads the members; the one list of members is shared with reading.
            const_cast<T&>(value).JsonFields(writer);
            return writer.Take();
        } else if constexpr (JsonFieldKinds::IsOptional<T>::value || JsonFieldKinds::IsPointer<T>::value) {
            return value ? ToValue(*value) : JsonValue();
        } else if constexpr (JsonFieldKinds::IsVector<T>::value) {
            JsonValue array = JsonValue::MakeArray();
            for (const auto& item : value) array.Append(ToValue(item));
            return array;
        } else if constexpr (JsonFieldKinds::IsStringMap<T>::value) {
            JsonValue object = JsonValue::MakeObject();
            for (const auto& [key, item] : value) object.Set(key, ToValue(item));
            return object;
        } else {
            return JsonValue(value);
        }
    }

  private:
    JsonValue object_ = JsonValue::MakeObject();
};

}  // namespace NetWork
