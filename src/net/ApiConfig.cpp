/*
 * Keeps one process-wide source function and asks it for the payment values whenever Current is
 * called. The flag beside it limits the missing-source error to one line. FromSettings bypasses
 * both and reads the values directly.
 */
#include "net/ApiConfig.h"

#include "engine/platform/Settings.h"
#include "net/DebugLog.h"

namespace NetWork {
namespace {

ApiConfig::Source& InstalledSource() {
    static ApiConfig::Source source;
    return source;
}

bool& MissingReported() {
    static bool reported = false;
    return reported;
}

}  // namespace

void ApiConfig::SetSource(Source source) {
    InstalledSource() = std::move(source);
    // Arms the error line again, so clearing the source later is reported once more.
    MissingReported() = false;
}

bool ApiConfig::HasSource() {
    return static_cast<bool>(InstalledSource());
}

ApiConfig ApiConfig::Current() {
    if (InstalledSource()) return InstalledSource()();
    if (!MissingReported()) {
        DebugLog::LogError("ApiConfig: no payment configuration is installed; requests go nowhere");
        MissingReported() = true;
    }
    return {};
}

ApiConfig ApiConfig::FromSettings(const engine::Settings& settings) {
    ApiConfig config;
    // Trailing slashes go because ApiHttpManager appends "/api": "base//" becomes "base", and the
    // result is "base/api".
    config.payCenterUrl = settings.GetString("payCenterUrl");
    while (!config.payCenterUrl.empty() && config.payCenterUrl.back() == '/') config.payCenterUrl.pop_back();
    config.isOpenMessageEncrypt = settings.GetBool("isOpenMessageEncrypt");
    config.authKey = settings.GetSecret("authKey", "DASHVALE_AUTH_KEY");
    config.messageEncryptKey = settings.GetSecret("messageEncryptKey", "DASHVALE_MESSAGE_ENCRYPT_KEY");
    return config;
}

}  // namespace NetWork
