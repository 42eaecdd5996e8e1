#pragma once
#include <string>

#include "net/JsonValue.h"

namespace Korvane::Dashvale {

class Autopilot;
class ScenarioRunner;

// The scenario step {"do":"autopilot","seconds":S[,"crash":true]}: S (0 < S <= 3600) seconds of
// game time steered by the autopilot, ending early if the run ends; with "crash" it then steers
// into the next obstacle and ends once the run has crashed. With "until": a condition
// (ScenarioCondition) the step ends as soon as it holds, S being the limit; the step fails when
// it never held. Dumps show what it drove under "autopilot" (Report).
class AutopilotStep {
  public:
    AutopilotStep() = delete;

    // Adds the step to `runner` and starts a fresh report.
    static void Attach(ScenarioRunner& runner, float frameTime);
    static NetWork::JsonValue Report();
    // The autopilot the steps drive (one per process).
    static Autopilot& Shared();

    // Reads the step's arguments; false with a message when they are unusable.
    static bool Parse(const NetWork::JsonValue& step, double& seconds, bool& crash, std::string& error);
};

}  // namespace Korvane::Dashvale
