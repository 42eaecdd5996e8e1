/*
 * Checks one dumped field against a fixed value. Parse turns the JSON test into a condition or
 * gives a reason, so a condition it returns is complete. Holds asks the getter for the current
 * value on each call, and Describe words the test for messages.
 */
#include "game/ScenarioCondition.h"

#include <cmath>

namespace Korvane::Dashvale {
namespace {

struct Form {
    const char* name;
    bool numeric;
};

bool Same(const NetWork::JsonValue& a, const NetWork::JsonValue& b) {
    // 3 and 3.0 are the same count, whichever way the dump wrote them.
    if (a.IsNumber() && b.IsNumber()) return a.AsNumber() == b.AsNumber();
    return a == b;
}

}  // namespace

std::optional<ScenarioCondition> ScenarioCondition::Parse(const NetWork::JsonValue& test,
                                                          std::string& error) {
    if (!test.IsObject()) return error = "a condition is an object with \"field\" and one test", std::nullopt;
    const NetWork::JsonValue* field = test.Find("field");
    if (!field || !field->IsString() || field->AsString().empty())
        return error = "a condition needs a text \"field\"", std::nullopt;
    // The order matches Kind, because the index is cast to it below; kNames in Describe relies on
    // the same order.
    static constexpr Form kForms[] = {{"is", false}, {"not", false}, {"atLeast", true}, {"below", true}};
    ScenarioCondition condition;
    condition.field_ = field->AsString();
    int found = 0;
    for (int i = 0; i < 4; ++i) {
        const NetWork::JsonValue* value = test.Find(kForms[i].name);
        if (!value) continue;
        // Checked here so that Holds can read value_ as a number without testing it again.
        if (kForms[i].numeric && (!value->IsNumber() || !std::isfinite(value->AsNumber())))
            return error = std::string("\"") + kForms[i].name + "\" needs a number", std::nullopt;
        condition.kind_ = static_cast<Kind>(i);
        condition.value_ = *value;
        ++found;
    }
    // A test with both "atLeast" and "below" counts 2 and is refused, as is one with no form at
    // all, which counts 0.
    if (found != 1)
        return error = "a condition has exactly one of \"is\", \"not\", \"atLeast\", \"below\"", std::nullopt;
    return condition;
}

bool ScenarioCondition::Holds(const Getter& get, bool& known) const {
    // With no getter the field counts as unknown.
    std::optional<NetWork::JsonValue> value = get ? get(field_) : std::nullopt;
    known = value.has_value();
    if (!known) return false;
    switch (kind_) {
        case Kind::is:
            return Same(*value, value_);
        case Kind::isNot:
            return !Same(*value, value_);
        case Kind::atLeast:
            // A value that is not a number fails "atLeast" and "below" alike, so neither is the
            // plain opposite of the other.
            return value->IsNumber() && value->AsNumber() >= value_.AsNumber();
        case Kind::below:
            return value->IsNumber() && value->AsNumber() < value_.AsNumber();
    }
    return false;
}

std::string ScenarioCondition::Describe() const {
    static constexpr const char* kNames[] = {"is", "not", "atLeast", "below"};
    return field_ + " " + kNames[static_cast<int>(kind_)] + " " + value_.Dump();
}

}  // namespace Korvane::Dashvale
