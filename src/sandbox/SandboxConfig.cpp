#include "sandbox/SandboxConfig.h"

#include <openssl/rand.h>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace Sandbox {
namespace {

std::string RandomKey() {
    unsigned char bytes[16];
    // An empty key signals that no random bytes were available; Problem reports it when it ends up
    // in authKey.
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key;
    for (unsigned char b : bytes) {
        // High half first: the byte 0x3F becomes "3f", so 16 bytes give 32 characters.
        key += kHex[b >> 4];
        key += kHex[b & 0x0F];
    }
    return key;  // 32 characters: also an AES-256 key text
}

bool IsAesKeyLength(std::size_t length) {
    return length == 16 || length == 24 || length == 32;
}

}  // namespace

SandboxConfig SandboxConfig::Generate() {
    SandboxConfig config;
    config.authKey = RandomKey();
    config.messageEncryptKey = RandomKey();
    config.payCenterAppKey = "sandbox-" + RandomKey().substr(0, 8);
    config.payCenterAppSecret = RandomKey();
    return config;
}

std::optional<SandboxConfig> SandboxConfig::FromSettings(const engine::Settings& settings,
                                                         std::string* error) {
    SandboxConfig config;
    config.isOpenMessageEncrypt = settings.GetBool("isOpenMessageEncrypt");
    config.payCenterAppKey = settings.GetString("payCenterAppKey");
    config.authKey = settings.GetSecret("authKey", "DASHVALE_AUTH_KEY");
    config.messageEncryptKey = settings.GetSecret("messageEncryptKey", "DASHVALE_MESSAGE_ENCRYPT_KEY");
    config.payCenterAppSecret = settings.GetSecret("payCenterAppSecret", "DASHVALE_PAYCENTER_APP_SECRET");
    config.ReadSwitches(settings);
    if (auto problem = config.Problem()) {
        if (error) *error = *problem;
        return std::nullopt;
    }
    return config;
}

void SandboxConfig::ReadSwitches(const engine::Settings& settings) {
    const std::string risk = settings.GetString("gameServerSandboxRisk");
    if (risk.empty() || risk == "future" || risk == "past")
        riskHold = risk;
    else
        engine::Log::Warning("sandbox: gameServerSandboxRisk must be future or past; no hold is given");
}

std::optional<std::string> SandboxConfig::Problem() const {
    if (authKey.empty())
        return std::string(
            "the request signature key is missing: set DASHVALE_AUTH_KEY (or authKey in the "
            "secrets file the settings name)");
    if (isOpenMessageEncrypt && messageEncryptKey.empty())
        return std::string(
            "message encryption is on but its key is missing: set DASHVALE_MESSAGE_ENCRYPT_KEY "
            "(or messageEncryptKey in the secrets file)");
    // Checked even while encryption is off, so a key of 20 bytes is refused either way; an empty
    // key passes when encryption is off.
    if (!messageEncryptKey.empty() && !IsAesKeyLength(messageEncryptKey.size()))
        return std::string("the message encryption key must be 16, 24 or 32 bytes long");
    return std::nullopt;
}

}  // namespace Sandbox
