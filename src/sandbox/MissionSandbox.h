#pragma once
#include <string>
#include <string_view>

#include "sandbox/MissionTable.h"

namespace engine {
class Settings;
}

namespace Sandbox {

class SandboxServer;

// The local mission service on the sandbox host: POST "/get-missions" and "/get-challenge"
// with the form field "table" answer today's record of that table as plain text, or "null"
// when the table is unknown or empty (also for a request without the field). The table comes
// from a JSON file (MissionTable), by default the shipped one.
class MissionSandbox {
  public:
    static constexpr std::string_view kMissionsPath = "/get-missions";
    static constexpr std::string_view kChallengePath = "/get-challenge";
    static constexpr std::string_view kTableFileSetting = "missionTableFile";

    // Loads the table file (the shipped one when `tableFile` is empty; a file that cannot be
    // read is logged and leaves the table empty) and registers the routes; call before the host
    // starts and keep this object until the host has stopped.
    MissionSandbox(SandboxServer& server, const std::string& tableFile = {});
    MissionSandbox(const MissionSandbox&) = delete;
    MissionSandbox& operator=(const MissionSandbox&) = delete;

    // The setting "missionTableFile", relative to the settings file's folder; "" when not set.
    static std::string TableFileFromSettings(const engine::Settings& settings);

    MissionTable& table() { return table_; }

  private:
    MissionTable table_;
};

}  // namespace Sandbox
