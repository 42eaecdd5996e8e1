/*
 * Registers a "waitHttp" handler that checks its argument, then alternates zero-time world frames
 * with short sleeps until the default HTTP client is idle, reporting failure through the error
 * string and a false return.
 */
#include "content/HttpWaitStep.h"

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/World.h"
#include "engine/platform/HttpClient.h"
#include "game/ScenarioRunner.h"
#include "net/JsonValue.h"

namespace Korvane::Dashvale {

void HttpWaitStep::Attach(ScenarioRunner& runner) {
    runner.AddStep("waitHttp", [](const NetWork::JsonValue& step, std::string& error) {
        double limit = 10.0;
        if (const NetWork::JsonValue* seconds = step.Find("seconds")) {
            // The negated comparison also refuses NaN, which a plain <= 0.0 test would let
            // through; 600 itself passes.
            if (!seconds->IsNumber() || !(seconds->AsNumber() > 0.0) || seconds->AsNumber() > 600.0)
                return error = "seconds must lie in (0, 600]", false;
            limit = seconds->AsNumber();
        }
        engine::World* world = engine::World::Current();
        if (!world) return error = "there is no game running", false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        // Idleness is tested before the deadline, so requests that finish during the last sleep
        // still count as success.
        while (engine::HttpClient::Default().InFlight() > 0) {
            if (std::chrono::steady_clock::now() >= end)
                return error = "HTTP requests still running after " + std::to_string(limit) + " s", false;
            world->Step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Also reached when nothing was in flight, so a successful wait steps at least one frame.
        world->Step(0.0f);  // the completions' own frame
        return true;
    });
}

}  // namespace Korvane::Dashvale
