#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AllocCounter.h"
#include "content/GameHost.h"
#include "content/autopilot/Autopilot.h"
#include "engine/core/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "meta/Modules.h"

namespace {

using Korvane::Dashvale::Modules;
using Korvane::Dashvale::StatusGame;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFramesPerMinute = 60 * 60;

std::string TempStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dv-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
}

void StartRun(Korvane::Dashvale::GameHost& host) {
    host.RunUntilScene("MainGame", 10.0f, kDt);
    for (int i = 0; i < 60; ++i) host.Step(kDt);
    Modules::gameGuide = "NO";
    Modules::bonusFirst = 1;
    Modules::totalSkis = 40;  // the inventory a seasoned player brings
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

// CPU time of one simulated minute of running in the headless game at a fixed frame time:
// the moving, recycling track, the hero's movement and physics, the interface, with the
// autopilot steering the hero past what comes (as a player would, hoverboards included when
// it is cornered). The autopilot's own planning is counted in the CPU time but not in the
// allocations, which are the game's steady frames alone. A run that ends before the minute is
// reported: "seconds_run" below 60 and the error line.
void BM_GameRunMinute(benchmark::State& state) {
    const std::string folder = TempStore();
    engine::PreferenceStore::SetDefaultPath(folder + "/prefs.sqlite");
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
    long frames = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kFramesPerMinute && Korvane::Dashvale::Autopilot::RunOn(); ++frame) {
            pilot.BeforeFrame(kDt);
            const long before = alloc_counter::Count();
            host.Step(kDt);
            allocs += alloc_counter::Count() - before;
            ++frames;
        }
    }
    pilot.Observe();
    state.counters["peak_rss_kib"] = benchmark::Counter(PeakKiB());
    state.counters["seconds_run"] = benchmark::Counter(static_cast<double>(frames) * kDt);
    state.counters["coins"] = benchmark::Counter(pilot.report().coins);
    state.counters["swipes"] = benchmark::Counter(pilot.report().swipes);
    state.counters["boards"] = benchmark::Counter(pilot.report().boards);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0);
    state.counters["still_running"] = benchmark::Counter(Korvane::Dashvale::Autopilot::RunOn() ? 1.0 : 0.0);
    if (frames < kFramesPerMinute) {
        const std::string why = "the run ended after " + std::to_string(static_cast<float>(frames) * kDt) + " s, not a minute: " +
                                pilot.report().ToJson().Dump();
        state.SkipWithError(why.c_str());
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_GameRunMinute)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
