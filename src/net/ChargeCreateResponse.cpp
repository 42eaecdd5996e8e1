/*
 * Decides whether a created charge is held back, by comparing its risk end time with server time.
 */
#include "net/ChargeCreateResponse.h"

#include "net/ServerTimeTool.h"

namespace NetWork {

bool ChargeCreateResponse::Data::IsRiskStep() const {
    return !step.empty() && step == "risk_control";
}

// With an end time of 1000, 999 is still held and 1000 is not.
bool ChargeCreateResponse::Data::IsInRisk() const {
    return IsRiskStep() && risk_charge_end_time &&
           ServerTimeTool::ServerTimeSpanSecondsInt32() < *risk_charge_end_time;
}

}  // namespace NetWork
