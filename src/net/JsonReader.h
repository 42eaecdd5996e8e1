#pragma once
#include <cstdint>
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

// Reads a record's members (see JsonRecord) from a JSON object by name. A member that is absent
// or null leaves its field as it was; members without a field are ignored. Numbers and texts are
// read leniently, as servers send them: a numeric text fills a number, a number fills a text, a
// real fills an integer as the nearest integer (halves to even). Anything else that does not fit
// is an error naming the member's path, e.g. "data.items[2].id: expected an integer, got an object".
class JsonReader {
  public:
    explicit JsonReader(const JsonValue& object) : object_(object) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (!error_.empty()) return;
        const JsonValue* value = object_.Find(name);
        if (value == nullptr || value->IsNull()) return;
        std::string reason;
        if (!FromValue(*value, field, reason)) error_ = std::string(name) + Joined(reason);
    }

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

    // Fills out from value; on failure leaves a reason and answers false.
    template <class T>
    static bool FromValue(const JsonValue& value, T& out, std::string& error) {
        if constexpr (std::is_same_v<T, JsonValue>) {
            out = value;
            return true;
        } else if constexpr (JsonRecord<T>) {
            if (!value.IsObject()) return Mismatch("an object", value, error);
            JsonReader reader(value);
            out.JsonFields(reader);
            if (reader.Ok()) return true;
            error = "." + reader.Error();
            return false;
        } else if constexpr (JsonFieldKinds::IsOptional<T>::value) {
            if (value.IsNull()) {
                out.reset();
                return true;
            }
            typename T::value_type inner{};
            if (!FromValue(value, inner, error)) return false;
            out = std::move(inner);
            return true;
        } else if constexpr (JsonFieldKinds::IsPointer<T>::value) {
            if (value.IsNull()) {
                out.reset();
                return true;
            }
            auto inner = std::make_shared<typename T::element_type>();
            if (!FromValue(value, *inner, error)) return false;
            out = std::move(inner);
            return true;
        } else if constexpr (JsonFieldKinds::IsVector<T>::value) {
            return ArrayFromValue(value, out, error);
        } else if constexpr (JsonFieldKinds::IsStringMap<T>::value) {
            return MapFromValue(value, out, error);
        } else {
            return ReadScalar(value, out, error);
        }
    }

    static bool ReadScalar(const JsonValue& value, bool& out, std::string& error);
    static bool ReadScalar(const JsonValue& value, std::int32_t& out, std::string& error);
    static bool ReadScalar(const JsonValue& value, std::int64_t& out, std::string& error);
    static bool ReadScalar(const JsonValue& value, float& out, std::string& error);
    static bool ReadScalar(const JsonValue& value, double& out, std::string& error);
    static bool ReadScalar(const JsonValue& value, std::string& out, std::string& error);

  private:
    // A null element stands for a default one.
    template <class V>
    static bool ArrayFromValue(const JsonValue& value, V& out, std::string& error) {
        if (!value.IsArray()) return Mismatch("an array", value, error);
        V result;
        result.reserve(value.Size());
        for (std::size_t i = 0; i < value.Size(); ++i) {
            typename V::value_type item{};
            std::string reason;
            if (!value.At(i).IsNull() && !FromValue(value.At(i), item, reason)) {
                error = "[" + std::to_string(i) + "]" + Joined(reason);
                return false;
            }
            result.push_back(std::move(item));
        }
        out = std::move(result);
        return true;
    }

    // A member whose value is null is left out, like an absent one.
    template <class M>
    static bool MapFromValue(const JsonValue& value, M& out, std::string& error) {
        if (!value.IsObject()) return Mismatch("an object", value, error);
        M result;
        for (std::size_t i = 0; i < value.Size(); ++i) {
            if (value.At(i).IsNull()) continue;
            typename M::mapped_type item{};
            std::string reason;
            if (!FromValue(value.At(i), item, reason)) {
                error = "." + value.KeyAt(i) + Joined(reason);
                return false;
            }
            result[value.KeyAt(i)] = std::move(item);
        }
        out = std::move(result);
        return true;
    }

    // "expected <what>, got <kind of value>"
    static bool Mismatch(std::string_view expected, const JsonValue& value, std::string& error);
    // A nested path continues directly; a plain reason follows after ": ".
    static std::string Joined(const std::string& reason);

    const JsonValue& object_;
    std::string error_;
};

}  // namespace NetWork
