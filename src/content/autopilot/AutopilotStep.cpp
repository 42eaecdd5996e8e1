/*
 * Registers the "autopilot" scenario step and plays it frame by frame: the shared pilot acts
 * before each frame, then the runner advances the game by one. The step checks its arguments and
 * that a run is on, drives until the time is up or the condition holds, and may then steer on into
 * an obstacle. Once driving has begun, each way out calls Observe and then Stop on the pilot. The
 * pilot outlives the steps, so they share its report.
 */
#include "content/autopilot/AutopilotStep.h"

#include <cmath>
#include <cstdio>

#include "content/autopilot/Autopilot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ScenarioCondition.h"
#include "game/ScenarioRunner.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

constexpr double kMaxSeconds = 3600.0;
// How long steering into obstacles may take before the step gives up: a track with nothing to
// hit for this long is a fault worth a message.
constexpr double kCrashSeconds = 60.0;

int FramesFor(double seconds, float frameTime) {
    // Rounds up so that a part of a frame still gets a whole one: 1.1 s at 0.25 s a frame is 4.4,
    // so 5 frames. Taking off 1e-6 first keeps a quotient that rounding left just above a whole
    // number from costing an extra frame.
    return static_cast<int>(std::ceil(seconds / static_cast<double>(frameTime) - 1e-6));
}

bool RunIsOn() {
    // Only these four states count as a run, so a pause ends the driving loop just as a crash
    // does.
    const StatusGame s = Modules::statusGame;
    return s == StatusGame::start || s == StatusGame::play || s == StatusGame::flyScene ||
           s == StatusGame::bonusEffect;
}

// What ended the run, for the message of a step that could not play its time.
const char* StatusName() {
    switch (Modules::statusGame) {
        case StatusGame::over:
            return "the hero crashed";
        case StatusGame::pause:
            return "the game was paused";
        case StatusGame::menu:
            return "back at the menu";
        default:
            return "the game left the run";
    }
}

// Where the hero is, for a message about a run that would not end.
std::string HeroWhere() {
    const engine::GameObject* hero = Modules::mainCharacter.get();
    if (!hero) return "there is no hero";
    const glm::vec3 p = hero->transform()->position();
    char text[96];
    std::snprintf(text, sizeof text, "the hero is at x %.2f, height %.2f", p.x, p.y);
    return text;
}

}  // namespace

Autopilot& AutopilotStep::Shared() {
    static Autopilot pilot;
    return pilot;
}

NetWork::JsonValue AutopilotStep::Report() {
    return Shared().report().ToJson();
}

bool AutopilotStep::Parse(const NetWork::JsonValue& step, double& seconds, bool& crash, std::string& error) {
    const NetWork::JsonValue* s = step.Find("seconds");
    if (!s || !s->IsNumber() || !std::isfinite(s->AsNumber()))
        return error = "needs a number \"seconds\"", false;
    seconds = s->AsNumber();
    // The range excludes 0 and includes 3600. The comma sets the message and still returns false.
    if (!(seconds > 0.0) || seconds > kMaxSeconds) return error = "seconds must lie in (0, 3600]", false;
    crash = false;
    if (const NetWork::JsonValue* c = step.Find("crash")) {
        if (!c->IsBool()) return error = "crash must be true or false", false;
        crash = c->AsBool();
    }
    return true;
}

void AutopilotStep::Attach(ScenarioRunner& runner, float frameTime) {
    // The report is reset here and not in the step, so several autopilot steps of one scenario
    // work on the same report.
    Shared().ResetReport();
    runner.AddStep("autopilot", [&runner, frameTime](const NetWork::JsonValue& step, std::string& error) {
        double seconds = 0.0;
        bool crash = false;
        if (!Parse(step, seconds, crash, error)) return false;
        // "until": the step's seconds become a limit; it ends as soon as the condition holds.
        std::optional<ScenarioCondition> until;
        if (const NetWork::JsonValue* test = step.Find("until"))
            if (!(until = ScenarioCondition::Parse(*test, error))) return false;
        if (!RunIsOn()) return error = "the autopilot needs a run (tap to play first)", false;
        Autopilot& pilot = Shared();
        const int frames = FramesFor(seconds, frameTime);
        int ran = 0;
        bool met = false;
        const auto check = [&] {
            bool known = true;
            met = until && until->Holds(runner.getField, known);
            if (!known) error = "there is no field \"" + until->field() + "\"";
            return known;
        };
        // Testing before the first frame rejects an unknown field at once. A condition that
        // already holds ends the drive with no frame played.
        if (until && !check()) return false;
        // A frame that returns 0 leaves the loop before `ran` goes up, so the seconds in the
        // messages count played frames only: 6 frames at 0.25 s read as 1.50 s.
        for (; ran < frames && RunIsOn() && !met; ++ran) {
            pilot.BeforeFrame(frameTime);
            if (runner.Frames(1) == 0) break;  // the game quit
            if (until) check();
        }
        // This comes before the test for a short run, so a step with "until" names the condition
        // it missed even when the run ended early.
        if (until && !met) {
            pilot.Observe();
            pilot.Stop();
            char text[96];
            std::snprintf(text, sizeof text, " within %.2f s (%s)", ran * static_cast<double>(frameTime),
                          RunIsOn() ? "the time ran out" : StatusName());
            return error = "never " + until->Describe() + text, false;
        }
        if (ran < frames && !met) {
            pilot.Observe();
            pilot.Stop();
            char text[160];
            std::snprintf(text, sizeof text,
                          "the run ended (%s) after %.2f s of the %.2f s the step asked for", StatusName(),
                          ran * static_cast<double>(frameTime), seconds);
            return error = text, false;
        }
        // The crash phase has its own limit on top of the step's seconds. If the run ended on the
        // last frame asked for, there is nothing left to crash and the step succeeds.
        if (crash && RunIsOn()) {
            pilot.SetCrash(true);
            const int limit = FramesFor(kCrashSeconds, frameTime);
            for (int i = 0; i < limit && RunIsOn(); ++i) {
                pilot.BeforeFrame(frameTime);
                runner.Frames(1);
            }
            pilot.Observe();
            if (RunIsOn()) {
                pilot.Stop();
                return error = "the autopilot met nothing to crash into within 60 s; " + HeroWhere(), false;
            }
        }
        pilot.Observe();
        pilot.Stop();
        return true;
    });
}

}  // namespace Korvane::Dashvale
