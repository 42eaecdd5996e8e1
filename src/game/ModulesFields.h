#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/JsonValue.h"

namespace Korvane::Dashvale {

// Every field of Modules by its name ("Modules.totalCoin"), read as JSON and written from
// JSON: the state dumps and the "set" step of scenario scripts. Numbers, flags, texts, lists of
// texts, 2-vectors ([x, y]) and the flow state (its name, or its number when written) can be
// written; scene references, sounds and the sound pool are shown (object or clip name, null when
// missing; the pool as its size) but not written.
class ModulesFields {
  public:
    ModulesFields() = delete;

    static constexpr std::string_view kPrefix = "Modules.";

    // Every name, in the order of the fields in Modules.
    static const std::vector<std::string_view>& Names();
    // Nullopt for an unknown name.
    static std::optional<NetWork::JsonValue> Get(std::string_view name);
    // False, with the reason, for an unknown or read-only name or a value of the wrong kind;
    // the field then keeps its value.
    static bool Set(std::string_view name, const NetWork::JsonValue& value, std::string& error);
    // Adds every field as a member of `object`.
    static void AppendTo(NetWork::JsonValue& object);
};

}  // namespace Korvane::Dashvale
