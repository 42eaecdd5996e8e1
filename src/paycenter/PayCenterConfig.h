#pragma once
#include <functional>
#include <string>

namespace engine {
class Settings;
}

namespace NetWorkPayC {

// What the pay-center client reads from the payment configuration. That configuration lives in
// the deposit module, which is built on this one, so it hands its values over through a source
// function (installed when it is created, asked afresh at every use so later settings changes
// count) rather than being read here directly.
class PayCenterConfig {
  public:
    std::string payCenterUrl;        // back-end base address, no trailing "/"
    std::string payCenterAppKey;     // sent as app_key
    std::string payCenterAppSecret;  // signs requests and deciphers page scripts; never sent or logged
    std::string buildCode;           // sent as version by the merchant lookup

    using Source = std::function<PayCenterConfig()>;
    // An empty source leaves no configuration.
    static void SetSource(Source source);
    static bool HasSource();
    // The installed source's values; empty values (and one error line) without a source.
    static PayCenterConfig Current();

    // For processes that run without the payment configuration (the command-line client): the
    // settings "payCenterUrl", "payCenterAppKey", "buildCode" and the secret "payCenterAppSecret"
    // (DASHVALE_PAYCENTER_APP_SECRET).
    static PayCenterConfig FromSettings(const engine::Settings& settings);
};

}  // namespace NetWorkPayC
