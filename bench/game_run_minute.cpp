#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "content/GameHost.h"
#include "content/autopilot/Autopilot.h"
#include "engine/core/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "meta/Modules.h"
#include "support/TempDir.h"

namespace {

using Korvane::Dashvale::Modules;
using Korvane::Dashvale::StatusGame;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFrames = 120 * 60;  // two minutes

void StartRun(Korvane::Dashvale::GameHost& host) {
    host.RunUntilScene("MainGame", 10.0f, kDt);
    for (int i = 0; i < 60; ++i) host.Step(kDt);
    Modules::gameGuide = "NO";
    Modules::bonusFirst = 1;
    Modules::totalSkis = 40;  // the inventory a seasoned player brings, saved as theirs is
    Modules::SaveSkis();
    engine::Input::QueueKey(engine::KeyCode::Return, true);
    host.Step(kDt);
    engine::Input::QueueKey(engine::KeyCode::Return, false);
    for (int i = 0; i < 120 && Modules::statusGame != StatusGame::play; ++i) host.Step(kDt);
}

// The peak resident memory of the process so far, in KiB (VmHWM of /proc/self/status).
double PeakKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr);
    return 0.0;
}

double Millis(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A real two-minute run in the headless game at a fixed frame time: the moving, recycling
// track, the hero's movement and physics, power-ups, the interface, with the autopilot steering
// the hero past what comes (as a player would, hoverboards included when it is cornered).
// The game's step and the autopilot's planning are timed apart, frame by frame:
//   step_ms_mean, step_ms_p999   the game step (the autopilot excluded)
//   autopilot_ms_mean            the autopilot's work before each frame
//   allocs_per_frame             heap allocations of the game's steady frames
//   x_real_time                  game time over the time the game steps took
// A run that ends before the two minutes is reported: "seconds_run" below 120 and the error.
void BM_GameRunMinute(benchmark::State& state) {
    const testsupport::TempDir folder;
    engine::PreferenceStore::SetDefaultPath(folder.File("prefs.sqlite"));
    Korvane::Dashvale::GameHost::Options options;
    options.sounds = false;
    Korvane::Dashvale::GameHost host(options);
    std::string error;
    if (!host.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    StartRun(host);
    Korvane::Dashvale::Autopilot pilot;
    long allocs = 0;
    std::vector<double> steps;
    steps.reserve(kFrames);
    double pilotMs = 0.0;
    const bool trace = alloc_counter::TraceAsked();
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames && Korvane::Dashvale::Autopilot::RunOn(); ++frame) {
            const auto t0 = std::chrono::steady_clock::now();
            pilot.BeforeFrame(kDt);
            const auto t1 = std::chrono::steady_clock::now();
            const long before = alloc_counter::Count();
            if (trace) alloc_counter::SetHook(alloc_counter::PrintBacktrace);
            host.Step(kDt);
            alloc_counter::SetHook(nullptr);
            allocs += alloc_counter::Count() - before;
            const auto t2 = std::chrono::steady_clock::now();
            pilotMs += Millis(t0, t1);
            steps.push_back(Millis(t1, t2));
        }
    }
    pilot.Observe();
    const double frames = static_cast<double>(steps.size());
    double stepMs = 0.0;
    for (double ms : steps) stepMs += ms;
    std::vector<double> sorted = steps;
    std::sort(sorted.begin(), sorted.end());
    const double p999 =
        sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, static_cast<size_t>(frames * 0.999))];
    auto counter = [&](const char* name, double value) { state.counters[name] = benchmark::Counter(value); };
    counter("step_ms_mean", frames > 0 ? stepMs / frames : 0.0);
    counter("step_ms_p999", p999);
    counter("step_ms_max", sorted.empty() ? 0.0 : sorted.back());
    counter("autopilot_ms_mean", frames > 0 ? pilotMs / frames : 0.0);
    counter("allocs_per_frame", frames > 0 ? static_cast<double>(allocs) / frames : 0.0);
    counter("x_real_time", stepMs > 0 ? frames * kDt * 1000.0 / stepMs : 0.0);
    counter("peak_rss_kib", PeakKiB());
    counter("seconds_run", frames * kDt);
    counter("coins", pilot.report().coins);
    counter("swipes", pilot.report().swipes);
    counter("boards", pilot.report().boards);
    counter("still_running", Korvane::Dashvale::Autopilot::RunOn() ? 1.0 : 0.0);
    if (static_cast<int>(steps.size()) < kFrames) {
        const std::string why = "the run ended after " + std::to_string(frames * kDt) +
                                " s, not two minutes: " + pilot.report().ToJson().Dump();
        state.SkipWithError(why.c_str());
    }
}
BENCHMARK(BM_GameRunMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
