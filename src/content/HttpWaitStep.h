#pragma once

namespace Korvane::Dashvale {

class ScenarioRunner;

// The scenario step {"do":"waitHttp"[,"seconds":S]}: steps frames that take no game time until
// no HTTP request of the game is in flight (at most S seconds of real time, default 10), so a
// script that asks a service waits for its real answer without the game's own clock running
// out. A request still running at the limit stops the script.
class HttpWaitStep {
  public:
    HttpWaitStep() = delete;

    static void Attach(ScenarioRunner& runner);
};

}  // namespace Korvane::Dashvale
