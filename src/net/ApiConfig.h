#pragma once
#include <functional>
#include <string>

namespace engine {
class Settings;
}

namespace NetWork {

// What the game-server client reads from the payment configuration. That configuration lives in
// the deposit module, which is built on this one, so it hands its values over through a source
// function (installed when it is created) rather than being read here directly.
class ApiConfig {
  public:
    std::string payCenterUrl;  // back-end base address without a trailing "/"
    std::string authKey;       // key of the request signature
    bool isOpenMessageEncrypt = false;
    std::string messageEncryptKey;

    using Source = std::function<ApiConfig()>;
    // An empty source leaves no configuration.
    static void SetSource(Source source);
    static bool HasSource();
    // The installed source's values, asked afresh each time so later settings changes count;
    // empty values (and one error line) without a source.
    static ApiConfig Current();

    // The settings keys and secrets the payment configuration reads, for processes that run
    // without it (the command-line client): "payCenterUrl", "isOpenMessageEncrypt", and the
    // secrets "authKey" (DASHVALE_AUTH_KEY) and "messageEncryptKey" (DASHVALE_MESSAGE_ENCRYPT_KEY).
    static ApiConfig FromSettings(const engine::Settings& settings);
};

}  // namespace NetWork
