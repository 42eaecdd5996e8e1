/*
 * Reads one JSON object field by field: a lookup goes through Take, which marks the field as asked
 * for, and the typed readers then check and convert the value. Number, Integer, Bool and String
 * report a wrong type themselves, while the TakeNumber family stays silent and leaves the report
 * to its caller. ReportUnknown lists the fields still unmarked, so it has to run after the last
 * read.
 */
#include "content/track/LayoutEntry.h"

#include <cmath>

namespace Korvane::Dashvale {

using NetWork::JsonValue;

std::optional<int> WholeNumber(const JsonValue& value) {
    if (!value.IsNumber()) return std::nullopt;
    const double n = value.AsNumber();
    // NaN fails the first test, as it equals nothing, and infinity the second. The 1e9 limit keeps
    // the cast within a 32-bit int, where a larger double would be undefined behaviour.
    if (std::floor(n) != n || std::fabs(n) > 1e9) return std::nullopt;
    return static_cast<int>(n);
}

// One flag per field. A value that is no object gets none, so ReportUnknown has nothing to say
// about it.
LayoutEntry::LayoutEntry(const JsonValue& value, std::string where, LayoutReport& report)
    : value_(value), where_(std::move(where)), report_(report), taken_(value.IsObject() ? value.Size() : 0) {}

const JsonValue* LayoutEntry::Take(std::string_view key) {
    if (!value_.IsObject()) return nullptr;
    for (size_t i = 0; i < value_.Size(); ++i) {
        if (value_.KeyAt(i) != key) continue;
        // Marked before any type check, so a field of the wrong type is not reported a second time
        // as unknown.
        taken_[i] = true;
        return &value_.At(i);
    }
    return nullptr;
}

std::optional<float> LayoutEntry::Number(std::string_view key) {
    const JsonValue* v = Take(key);
    if (!v) return std::nullopt;
    if (!v->IsNumber() || !std::isfinite(v->AsNumber())) {
        WrongType(key, "a number");
        return std::nullopt;
    }
    return static_cast<float>(v->AsNumber());
}

std::optional<int> LayoutEntry::Integer(std::string_view key) {
    const JsonValue* v = Take(key);
    if (!v) return std::nullopt;
    std::optional<int> n = WholeNumber(*v);
    if (!n) WrongType(key, "a whole number");
    return n;
}

std::optional<bool> LayoutEntry::Bool(std::string_view key) {
    const JsonValue* v = Take(key);
    if (!v) return std::nullopt;
    if (!v->IsBool()) {
        WrongType(key, "true or false");
        return std::nullopt;
    }
    return v->AsBool();
}

std::optional<std::string> LayoutEntry::String(std::string_view key) {
    const JsonValue* v = Take(key);
    if (!v) return std::nullopt;
    if (!v->IsString()) {
        WrongType(key, "a text");
        return std::nullopt;
    }
    return v->AsString();
}

std::optional<float> LayoutEntry::TakeNumber(std::string_view key) {
    const JsonValue* v = Take(key);
    if (!v || !v->IsNumber() || !std::isfinite(v->AsNumber())) return std::nullopt;
    return static_cast<float>(v->AsNumber());
}

// Null covers an absent field as well as a fraction such as 5.5; the caller cannot tell them
// apart.
std::optional<int> LayoutEntry::TakeInteger(std::string_view key) {
    const JsonValue* v = Take(key);
    return v ? WholeNumber(*v) : std::nullopt;
}

std::optional<std::string> LayoutEntry::TakeString(std::string_view key) {
    const JsonValue* v = Take(key);
    if (!v || !v->IsString()) return std::nullopt;
    return v->AsString();
}

void LayoutEntry::ReportUnknown(std::string_view owner) {
    for (size_t i = 0; i < taken_.size(); ++i)
        if (!taken_[i])
            Warning("\"" + value_.KeyAt(i) + "\" is not a field of " + std::string(owner) +
                    "; it is ignored");
}

void LayoutEntry::WrongType(std::string_view key, std::string_view wanted) {
    Error("\"" + std::string(key) + "\" must be " + std::string(wanted) + "; it is ignored");
}

}  // namespace Korvane::Dashvale
