#pragma once
#include <string>

namespace Korvane::Dashvale {

// The problems met while reading the track files: one log line each, naming the file and the
// entry, and a count, so that a tool or a test can tell a clean read from a repaired one.
class LayoutReport {
  public:
    void Error(const std::string& where, const std::string& what);
    void Warning(const std::string& where, const std::string& what);

    int errors() const { return errors_; }
    int warnings() const { return warnings_; }

  private:
    int errors_ = 0;
    int warnings_ = 0;
};

}  // namespace Korvane::Dashvale
