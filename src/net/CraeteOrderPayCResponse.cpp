/*
 * Judges the risk state of a pay center order and completes its extra parameters with device
 * details. The risk checks leave the data alone, while GetExtraParamJson() changes extra_params,
 * so it is meant to run once per answer.
 */
#include "net/CraeteOrderPayCResponse.h"

#include <utility>

#include "engine/platform/Device.h"
#include "net/DebugLog.h"
#include "net/ServerTimeTool.h"

namespace NetWork {

bool CraeteOrderPayCResponse::Data::IsRiskStep() const {
    return !step.empty() && step == "risk_control";
}

// All four conditions must hold: the risk step, a known end time, server time strictly before it,
// and no exemption through except_risk_control. With an end time of 1000, second 1000 is already
// free.
bool CraeteOrderPayCResponse::Data::IsInRisk() const {
    return IsRiskStep() && risk_charge_end_time &&
           ServerTimeTool::ServerTimeSpanSecondsInt32() < *risk_charge_end_time && !except_risk_control;
}

std::string CraeteOrderPayCResponse::Data::GetExtraParamJson() {
    // Absent parameters become an empty object, so that the details alone can still be sent.
    if (extra_params.IsNull()) extra_params = JsonValue::MakeObject();
    if (!extra_params.IsObject()) {
        DebugLog::LogError("GetExtraParamJson: extra_params is not an object");
        return {};
    }
    engine::Device& device = engine::Device::Instance();
    const std::pair<const char*, JsonValue> details[] = {
        {"user_agent", device.OperatingSystem()},
        {"platform", "Android"},
        {"app_vesion", device.ApplicationVersion()},
        {"device_model", device.Model()},
        {"mobile_uid", 0},
        {"language", device.SystemLanguageName()},
        {"client_ips", 0},
    };
    for (const auto& [key, value] : details) {
        // Added, never replaced: a key already there ends it, as the keys before it stay added.
        if (extra_params.Find(key)) {
            DebugLog::LogError(std::string("GetExtraParamJson: ") + key + " is already present");
            return {};
        }
        extra_params.Set(key, value);
    }
    // Reached only after all seven keys were added, so a non-empty result holds them together with
    // the server's own members.
    return extra_params.Dump();
}

}  // namespace NetWork
