/*
 * Hands out the payment configuration through one replaceable source function. SetSource() stores
 * it and Current() calls it at each use; without one, Current() logs an error once and returns
 * empty values. The source and the logged flag are function-local statics, created on first use,
 * so code running during static initialisation can already reach them.
 */
#include "paycenter/PayCenterConfig.h"

#include <utility>

#include "engine/platform/Settings.h"
#include "net/DebugLog.h"

namespace NetWorkPayC {
namespace {

PayCenterConfig::Source& InstalledSource() {
    static PayCenterConfig::Source source;
    return source;
}

bool& MissingReported() {
    static bool reported = false;
    return reported;
}

}  // namespace

void PayCenterConfig::SetSource(Source source) {
    InstalledSource() = std::move(source);
    // Each call re-arms the error line, so losing the source again later is reported again.
    MissingReported() = false;
}

bool PayCenterConfig::HasSource() {
    return static_cast<bool>(InstalledSource());
}

PayCenterConfig PayCenterConfig::Current() {
    if (InstalledSource()) return InstalledSource()();
    if (!MissingReported()) {
        NetWork::DebugLog::LogError(
            "PayCenterConfig: no payment configuration is installed; requests go nowhere");
        MissingReported() = true;
    }
    return {};
}

PayCenterConfig PayCenterConfig::FromSettings(const engine::Settings& settings) {
    PayCenterConfig config;
    // The loop below tests for empty first because back() on an empty string is undefined; a value
    // made only of slashes ends up empty.
    config.payCenterUrl = settings.GetString("payCenterUrl");
    while (!config.payCenterUrl.empty() && config.payCenterUrl.back() == '/') config.payCenterUrl.pop_back();
    config.payCenterAppKey = settings.GetString("payCenterAppKey");
    config.buildCode = settings.GetString("buildCode");
    config.payCenterAppSecret = settings.GetSecret("payCenterAppSecret", "DASHVALE_PAYCENTER_APP_SECRET");
    return config;
}

}  // namespace NetWorkPayC
