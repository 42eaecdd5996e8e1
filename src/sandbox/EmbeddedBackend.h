#pragma once
#include <memory>
#include <string>

#include "sandbox/SandboxConfig.h"

namespace engine {
class Settings;
}

namespace Sandbox {

class GameServerSandbox;
class MissionSandbox;
class ScoreSandbox;
class PayCenterSandbox;
class SandboxServer;

// The local back end inside a game process that was started without deployment settings: a
// SandboxServer on a free 127.0.0.1 port with the game-server API, under freshly generated keys.
// The game points its payment configuration at payCenterUrl() and takes the keys from config()
// (the fields have the same names), so deposits work out of the box.
class EmbeddedBackend {
  public:
    EmbeddedBackend();
    ~EmbeddedBackend();
    EmbeddedBackend(const EmbeddedBackend&) = delete;
    EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

    // databasePath ":memory:" keeps nothing after the process. `switches`, when given, picks the
    // sandbox's answers as the standalone sandbox reads them (gameServerSandboxRisk,
    // payCenterSandboxStep, payCenterSandboxQueryStatus); its keys are never taken from there.
    // False, with a log line, when the back end cannot start; starting twice keeps the first one.
    bool Start(const std::string& databasePath = ":memory:", const engine::Settings* switches = nullptr);
    void Stop();
    bool running() const;

    const SandboxConfig& config() const { return config_; }
    // "http://127.0.0.1:PORT": the value for the configuration's payCenterUrl.
    std::string payCenterUrl() const;
    // The mission service's two endpoints (shipped table), for Modules' linkGetMissions and
    // linkGetChallenge; "" while not running.
    std::string missionsUrl() const;
    std::string challengeUrl() const;
    // The score service's base ("http://127.0.0.1:PORT"): its paths follow ScoreSandbox.
    std::string scoresUrl() const;

  private:
    SandboxConfig config_;
    std::unique_ptr<SandboxServer> server_;
    std::unique_ptr<GameServerSandbox> gameServer_;
    std::unique_ptr<PayCenterSandbox> payCenter_;
    std::unique_ptr<MissionSandbox> missions_;
    std::unique_ptr<ScoreSandbox> scores_;
};

}  // namespace Sandbox
