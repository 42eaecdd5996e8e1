#pragma once
#include <functional>
#include <optional>
#include <string>

#include "net/JsonValue.h"

namespace Korvane::Dashvale {

// A test on one dumped field that scenario steps wait for or repeat on:
//   {"field":"Modules.dataMissionsUse","is":""}      equal (numbers by value)
//   {"field":"Modules.dataMissionsUse","not":""}     not equal
//   {"field":"Modules.totalMysteryBox","atLeast":1}  a number at least that
//   {"field":"Modules.totalMysteryBox","below":1}    a number below that
class ScenarioCondition {
  public:
    using Getter = std::function<std::optional<NetWork::JsonValue>(const std::string& field)>;

    // Nullopt, with the reason, for a test that is not one of the four forms.
    static std::optional<ScenarioCondition> Parse(const NetWork::JsonValue& test, std::string& error);

    // False when the field is unknown (a script naming a field that does not exist never waits
    // for ever: the caller reports it).
    bool Holds(const Getter& get, bool& known) const;
    // "Modules.totalMysteryBox atLeast 1", for messages.
    std::string Describe() const;
    const std::string& field() const { return field_; }

  private:
    enum class Kind { is, isNot, atLeast, below };

    std::string field_;
    Kind kind_ = Kind::is;
    NetWork::JsonValue value_;
};

}  // namespace Korvane::Dashvale
