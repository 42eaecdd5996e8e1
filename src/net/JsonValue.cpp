/*
 * Turns JSON text into JsonValue trees and back, and gives access to their members, with
 * nlohmann::json doing the lexing and printing. Parse feeds the library's events to
 * JsonSaxBuilder, which hangs each value under the innermost open container and hands over the
 * finished root. Dump goes the other way through a temporary library tree. Objects are two
 * parallel vectors, keys_ and items_, so code that adds, moves or removes a member must do the
 * same to both.
 */
#include "net/JsonValue.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <numeric>

namespace NetWork {
namespace {

using Ordered = nlohmann::ordered_json;

const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}

// Recurses once per nesting level. The ordered library type is needed because the plain one would
// sort the members by key.
Ordered ToLibrary(const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null:
            return nullptr;
        case JsonValue::Kind::Bool:
            return value.AsBool();
        case JsonValue::Kind::Integer:
            return value.AsInteger();
        case JsonValue::Kind::Number:
            return value.AsNumber();
        case JsonValue::Kind::String:
            return value.AsString();
        case JsonValue::Kind::Array: {
            Ordered array = Ordered::array();
            for (std::size_t i = 0; i < value.Size(); ++i) array.push_back(ToLibrary(value.At(i)));
            return array;
        }
        case JsonValue::Kind::Object: {
            Ordered object = Ordered::object();
            for (std::size_t i = 0; i < value.Size(); ++i) object[value.KeyAt(i)] = ToLibrary(value.At(i));
            return object;
        }
    }
    return nullptr;
}

}  // namespace

// Builds a JsonValue straight from the parser's events: no intermediate tree, and an explicit
// stack instead of recursion, so hostile nesting cannot exhaust the call stack.
class JsonSaxBuilder {
  public:
    using Library = nlohmann::json;

    JsonValue root;
    std::string error;

    // In every handler, true lets the parser go on and false stops it, which makes sax_parse
    // answer false.
    bool null() { return Add(JsonValue()); }
    bool boolean(bool v) { return Add(JsonValue(v)); }
    bool number_integer(Library::number_integer_t v) { return Add(JsonValue(v)); }
    // The parser reports integers without a minus sign here. Up to 2^63 - 1 they become Integer;
    // 9223372036854775808 and above become Number through the JsonValue constructor.
    bool number_unsigned(Library::number_unsigned_t v) { return Add(JsonValue(v)); }
    bool number_float(Library::number_float_t v, const Library::string_t&) { return Add(JsonValue(v)); }
    bool string(Library::string_t& v) { return Add(JsonValue(std::move(v))); }
    bool binary(Library::binary_t&) {
        error = "binary values are not JSON";
        return false;
    }
    bool start_object(std::size_t) { return Open(JsonValue::MakeObject()); }
    bool start_array(std::size_t) { return Open(JsonValue::MakeArray()); }
    // The key waits here until Place stores it with its value. A nested object's own keys cannot
    // overwrite it, since Open places the container before they arrive.
    bool key(Library::string_t& k) {
        pendingKey_ = std::move(k);
        return true;
    }
    // Duplicates are removed once, when the object is complete, which spares a search through the
    // earlier keys for each new member. This must precede the pop, while back() still points to
    // the object.
    bool end_object() {
        RemoveDuplicateKeys(*open_.back());
        open_.pop_back();
        return true;
    }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        return false;
    }

  private:
    bool Add(JsonValue value) {
        Place(std::move(value));
        return true;
    }
    bool Open(JsonValue container) {
        // The root container counts as level one, so 256 nested containers pass and the 257th is
        // refused.
        if (static_cast<int>(open_.size()) >= JsonValue::kMaxDepth) {
            error = "nesting deeper than " + std::to_string(JsonValue::kMaxDepth) + " levels";
            return false;
        }
        // Only the innermost open container grows, so pointers to the outer ones stay valid.
        open_.push_back(Place(std::move(container)));
        return true;
    }
    JsonValue* Place(JsonValue value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        JsonValue& parent = *open_.back();
        if (parent.kind_ == JsonValue::Kind::Object) parent.keys_.push_back(std::move(pendingKey_));
        parent.items_.push_back(std::move(value));
        return &parent.items_.back();
    }
    // A repeated key keeps its first position and its last value, as most JSON readers do.
    static void RemoveDuplicateKeys(JsonValue& object) {
        auto& keys = object.keys_;
        if (keys.size() < 2) return;
        std::vector<std::size_t> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        // Sorting indices brings equal keys together, and stability keeps each group in document
        // order, so its first index is the first position and its last the last value. For
        // {"a":1,"b":2,"a":3} the order is 0, 2, 1: item 0 takes the 3, index 2 is dropped, and
        // {"a":3,"b":2} remains.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        std::vector<bool> drop(keys.size(), false);
        bool any = false;
        for (std::size_t i = 0; i + 1 < order.size();) {
            std::size_t j = i;
            while (j + 1 < order.size() && keys[order[j + 1]] == keys[order[i]]) ++j;
            if (j > i) {
                object.items_[order[i]] = std::move(object.items_[order[j]]);
                for (std::size_t k = i + 1; k <= j; ++k) drop[order[k]] = true;
                any = true;
            }
            i = j + 1;
        }
        if (!any) return;
        std::size_t out = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (drop[i]) continue;
            // Until the first dropped member out equals i, and moving an element onto itself could
            // lose its contents.
            if (out != i) {
                keys[out] = std::move(keys[i]);
                object.items_[out] = std::move(object.items_[i]);
            }
            ++out;
        }
        keys.resize(out);
        object.items_.resize(out);
    }

    // Pointers into the tree under root, innermost container last; the builder must stay in place
    // while they are in use.
    std::vector<JsonValue*> open_;
    std::string pendingKey_;
};

// Plain widening would turn 0.1f into 0.10000000149011612. Printing the shortest float text and
// reading it back as a double gives 0.1; the widened value remains if either step fails.
JsonValue::JsonValue(float value) : kind_(Kind::Number), number_(value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    if (written.ec == std::errc() && std::from_chars(text, written.ptr, shortest).ec == std::errc())
        number_ = shortest;
}

JsonValue JsonValue::MakeObject() {
    JsonValue v;
    v.kind_ = Kind::Object;
    return v;
}

JsonValue JsonValue::MakeArray() {
    JsonValue v;
    v.kind_ = Kind::Array;
    return v;
}

double JsonValue::AsNumber() const {
    if (kind_ == Kind::Integer) return static_cast<double>(integer_);
    return kind_ == Kind::Number ? number_ : 0.0;
}

const std::string& JsonValue::AsString() const {
    return kind_ == Kind::String ? string_ : EmptyString();
}

void JsonValue::Append(JsonValue value) {
    if (kind_ == Kind::Null) kind_ = Kind::Array;
    if (kind_ != Kind::Array) return;
    items_.push_back(std::move(value));
}

// A linear scan. The pointer returned is into items_, so a later Set that appends a member may
// invalidate it.
const JsonValue* JsonValue::Find(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return &items_[i];
    return nullptr;
}

JsonValue* JsonValue::Find(std::string_view key) {
    return const_cast<JsonValue*>(static_cast<const JsonValue*>(this)->Find(key));
}

void JsonValue::Set(std::string_view key, JsonValue value) {
    if (kind_ == Kind::Null) kind_ = Kind::Object;
    if (kind_ != Kind::Object) return;
    if (JsonValue* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    keys_.emplace_back(key);
    items_.push_back(std::move(value));
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
    JsonSaxBuilder builder;
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {  // the library may still throw on its own: keep it inside
        builder.error = e.what();
    }
    if (!ok) {
        if (error) *error = builder.error.empty() ? "malformed JSON" : builder.error;
        return std::nullopt;
    }
    // The explicit move is needed: a member of a local object would otherwise be copied, here the
    // whole tree.
    return std::move(builder.root);
}

std::string JsonValue::Dump() const {
    return ToLibrary(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Kinds must match first, so Integer 1 and Number 1.0 differ. Member order counts too: objects
// with the same members in another order are unequal.
bool JsonValue::operator==(const JsonValue& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Null:
            return true;
        case Kind::Bool:
            return bool_ == other.bool_;
        case Kind::Integer:
            return integer_ == other.integer_;
        case Kind::Number:
            return number_ == other.number_;
        case Kind::String:
            return string_ == other.string_;
        case Kind::Array:
            return items_ == other.items_;
        case Kind::Object:
            return keys_ == other.keys_ && items_ == other.items_;
    }
    return false;
}

}  // namespace NetWork
