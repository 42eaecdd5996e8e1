#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "AllocCounter.h"
#include "content/GameHost.h"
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
    engine::Input::QueueKey(engine::KeyCode::Return, true);
    host.Step(kDt);
    engine::Input::QueueKey(engine::KeyCode::Return, false);
    for (int i = 0; i < 120 && Modules::statusGame != StatusGame::play; ++i) host.Step(kDt);
}

// A lane change, a jump or a roll every 40 frames, as a player's thumb might.
void Steer(int frame) {
    static const engine::KeyCode pattern[] = {engine::KeyCode::LeftArrow, engine::KeyCode::UpArrow,
                                              engine::KeyCode::RightArrow, engine::KeyCode::DownArrow};
    const engine::KeyCode key = pattern[(frame / 40) % 4];
    if (frame % 40 == 0) engine::Input::QueueKey(key, true);
    if (frame % 40 == 1) engine::Input::QueueKey(key, false);
}

// CPU time of one simulated minute of running in the headless game at a fixed frame time:
// the moving, recycling track, the hero's movement and physics, the interface.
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
    long allocs = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = alloc_counter::Count();
        for (int frame = 0; frame < kFramesPerMinute; ++frame) {
            Steer(frame);
            host.Step(kDt);
        }
        allocs += alloc_counter::Count() - before;
        frames += kFramesPerMinute;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_kib"] = benchmark::Counter(static_cast<double>(usage.ru_maxrss));
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0);
    state.counters["still_running"] = benchmark::Counter(Modules::statusGame == StatusGame::play ? 1.0 : 0.0);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_GameRunMinute)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
