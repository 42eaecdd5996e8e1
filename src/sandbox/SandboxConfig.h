#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Settings;
}

namespace Sandbox {

// The keys and switches the local back end shares with the game: the same names as the payment
// configuration's fields, so a game and a back end started from one settings file (and one set
// of secrets) agree. Secrets come only from the environment or the secrets file, never from the
// settings text and never from here.
class SandboxConfig {
  public:
    std::string authKey;            // game-server request signature
    std::string messageEncryptKey;  // game-server body encryption (16, 24 or 32 bytes)
    bool isOpenMessageEncrypt = false;
    std::string payCenterAppKey;     // for the pay-center API
    std::string payCenterAppSecret;  // for the pay-center API
    // A game-server request is served only while its signed timestamp is this close to the
    // clock, and only once: a captured request cannot be sent again.
    int timestampWindowSeconds = 300;
    std::function<std::int64_t()> clock;  // Unix seconds, called on server threads; empty = system clock
    // How charge creation answers: "" a payment page at once; "future" or "past" the step
    // "risk_control" with a hold that ends an hour from now or ended an hour ago (setting
    // "gameServerSandboxRisk").
    std::string riskHold;

    // Fresh random keys for a back end that lives inside one game process.
    static SandboxConfig Generate();
    // The settings "isOpenMessageEncrypt" and "payCenterAppKey"; the secrets "authKey"
    // (DASHVALE_AUTH_KEY), "messageEncryptKey" (DASHVALE_MESSAGE_ENCRYPT_KEY) and
    // "payCenterAppSecret" (DASHVALE_PAYCENTER_APP_SECRET). nullopt, with the reason, when one the
    // game-server API needs is missing or unusable.
    static std::optional<SandboxConfig> FromSettings(const engine::Settings& settings, std::string* error);
    // The switches that pick the sandbox's answers (riskHold); unknown values are logged and
    // left at their defaults.
    void ReadSwitches(const engine::Settings& settings);
    // Why the game-server API cannot run with these values; nullopt when it can.
    std::optional<std::string> Problem() const;
};

}  // namespace Sandbox
