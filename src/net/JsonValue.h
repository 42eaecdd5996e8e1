#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NetWork {

// A JSON document as plain data. Objects keep their members in insertion order and hold each key
// once. Parsing and writing live in one translation unit so that the JSON library is compiled once.
class JsonValue {
  public:
    enum class Kind { Null, Bool, Integer, Number, String, Array, Object };

    // Documents nested deeper than this are refused when parsed.
    static constexpr int kMaxDepth = 256;

    // The constructors are implicit on purpose: values are written like JSON literals.
    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : kind_(Kind::Bool), bool_(value) {}
    template <std::integral I>
    requires(!std::same_as<I, bool>) JsonValue(I value) {
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(std::int64_t)) {
            if (value > static_cast<std::uint64_t>(INT64_MAX)) {
                kind_ = Kind::Number;
                number_ = static_cast<double>(value);
                return;
            }
        }
        kind_ = Kind::Integer;
        integer_ = static_cast<std::int64_t>(value);
    }
    JsonValue(double value) : kind_(Kind::Number), number_(value) {}
    // Written as the shortest decimal that reads back as the float: 0.1f gives 0.1.
    JsonValue(float value);
    JsonValue(std::string value) : kind_(Kind::String), string_(std::move(value)) {}
    JsonValue(std::string_view value) : JsonValue(std::string(value)) {}
    JsonValue(const char* value) : JsonValue(std::string(value)) {}

    static JsonValue MakeObject();
    static JsonValue MakeArray();

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsInteger() const { return kind_ == Kind::Integer; }
    bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Number; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // Each reads its own kind and answers a neutral value (false, 0, "") for any other.
    bool AsBool() const { return kind_ == Kind::Bool && bool_; }
    std::int64_t AsInteger() const { return kind_ == Kind::Integer ? integer_ : 0; }
    // Integers widen to double.
    double AsNumber() const;
    const std::string& AsString() const;

    // Arrays and objects: the number of elements or members.
    std::size_t Size() const { return items_.size(); }
    // The i-th element of an array or the value of the i-th member of an object.
    const JsonValue& At(std::size_t i) const { return items_.at(i); }
    JsonValue& At(std::size_t i) { return items_.at(i); }
    // Arrays only; a null value becomes an array first. Ignored on other kinds.
    void Append(JsonValue value);

    // Objects only.
    const std::string& KeyAt(std::size_t i) const { return keys_.at(i); }
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    // Replaces the value of an existing member in place, or appends a member; a null value
    // becomes an object first. Ignored on other kinds.
    void Set(std::string_view key, JsonValue value);

    // The text of an unusable document gives nullopt and, when asked for, the reason.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);
    // Compact text (no spaces or line breaks), members in order. Invalid UTF-8 in strings is
    // written as U+FFFD; non-finite numbers as null.
    std::string Dump() const;

    bool operator==(const JsonValue& other) const;

  private:
    friend class JsonSaxBuilder;

    Kind kind_ = Kind::Null;
    bool bool_ = false;
    std::int64_t integer_ = 0;
    double number_ = 0;
    std::string string_;
    std::vector<JsonValue> items_;
    std::vector<std::string> keys_;  // parallel to items_ for objects
};

}  // namespace NetWork
