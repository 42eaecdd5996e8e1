#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/track/LayoutReport.h"
#include "net/JsonValue.h"

namespace Korvane::Dashvale {

// One object of a track file, read field by field. A field of the wrong type is reported and
// read as absent; fields nobody asked for are reported by ReportUnknown, so that a misspelt
// name ("lenght") does not silently fall back to a default.
class LayoutEntry {
  public:
    LayoutEntry(const NetWork::JsonValue& value, std::string where, LayoutReport& report);

    bool IsObject() const { return value_.IsObject(); }
    bool Has(std::string_view key) const { return value_.Find(key) != nullptr; }
    const std::string& where() const { return where_; }
    LayoutReport& report() { return report_; }

    const NetWork::JsonValue* Take(std::string_view key);
    // Optional fields: a value of the wrong type is reported and read as absent.
    std::optional<float> Number(std::string_view key);
    // Whole numbers only (5 and 5.0 read; 5.5 is reported).
    std::optional<int> Integer(std::string_view key);
    std::optional<bool> Bool(std::string_view key);
    std::optional<std::string> String(std::string_view key);
    // Required fields: nothing is reported here, so that the caller's one line can say both
    // what is wrong and what becomes of the entry.
    std::optional<float> TakeNumber(std::string_view key);
    std::optional<int> TakeInteger(std::string_view key);
    std::optional<std::string> TakeString(std::string_view key);

    void Error(const std::string& what) { report_.Error(where_, what); }
    void Warning(const std::string& what) { report_.Warning(where_, what); }
    // `owner` names what the fields belong to ("a lowBarrier", "a segment").
    void ReportUnknown(std::string_view owner);

  private:
    void WrongType(std::string_view key, std::string_view wanted);

    const NetWork::JsonValue& value_;
    std::string where_;
    LayoutReport& report_;
    std::vector<bool> taken_;
};

// A number read as a whole number, if it is one.
std::optional<int> WholeNumber(const NetWork::JsonValue& value);

}  // namespace Korvane::Dashvale
