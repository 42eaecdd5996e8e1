/*
 * Brings a GameHost from scene load into play, then lets the Autopilot steer while the cost of
 * each frame is sampled into vectors. StartRun gets the game going, the benchmark loop collects,
 * and Percentile and PeakMiB turn the results into counters. Much of the state is reached through
 * statics (Modules, Input, the shared TextureAtlas), so order matters: preference path, host
 * start, StartRun, atlas baselines, loop. A run that stops early still sets its counters before it
 * is marked as an error.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "content/GameHost.h"
#include "content/autopilot/Autopilot.h"
#include "engine/core/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/Window.h"
#include "meta/Modules.h"
#include "support/TempDir.h"

namespace {

using Korvane::Dashvale::Modules;
using Korvane::Dashvale::StatusGame;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kRunFrames = 120 * 60;

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// A drawn frame: the world's step (which renders) and the swap that completes it.
void Frame(Korvane::Dashvale::GameHost& host) {
    host.Step(kDt);
    host.window()->SwapBuffers();
}

// Both waits are capped, at 600 frames (10 s of game time) for the scene and 120 (2 s) for play,
// so a stalled start cannot hang the benchmark. Nothing is returned on a timeout; the caller's
// loop checks RunOn itself.
void StartRun(Korvane::Dashvale::GameHost& host) {
    for (int i = 0; i < 600 && host.activeSceneName() != "MainGame"; ++i) Frame(host);
    for (int i = 0; i < 60; ++i) Frame(host);
    Modules::gameGuide = "NO";
    Modules::bonusFirst = 1;
    Modules::totalSkis = 40;  // the inventory a seasoned player brings
    // Press and release are queued with one whole frame between them.
    engine::Input::QueueKey(engine::KeyCode::Return, true);
    Frame(host);
    engine::Input::QueueKey(engine::KeyCode::Return, false);
    for (int i = 0; i < 120 && Modules::statusGame != StatusGame::play; ++i) Frame(host);
}

// Linux gives VmHWM in kB. strtod skips the blanks after the six-character label and stops at the
// unit, so 204800 kB gives 200. Without that line the result is 0.
double PeakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0.0;
}

template <class T>
double Percentile(std::vector<T> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())));
    return static_cast<double>(values[i]);
}

// A rendered two-minute autopilot run at 540 × 960, frame by frame as the game draws it (world
// step, 3D scene, interface, buffer swap), at a fixed game step and as fast as the machine
// goes (no vsync). Under a display (Xvfb) it uses a real window; without one, the offscreen
// driver. Prints the GL draw calls per frame, the frame times (CPU wall time of step + swap),
// the peak resident memory and the allocations of the run's frames.
void BM_RenderRun(benchmark::State& state) {
    // Declared before the host, so it is destroyed after it.
    const testsupport::TempDir folder;
    engine::PreferenceStore::SetDefaultPath(folder.File("prefs.sqlite"));
    Korvane::Dashvale::GameHost::Options options;
    options.render = true;
    options.hiddenWindow = !HasDisplay();
    options.vsync = false;
    options.sounds = false;
    Korvane::Dashvale::GameHost host(options);
    std::string error;
    if (!host.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    StartRun(host);
    Korvane::Dashvale::Autopilot pilot;
    std::vector<int> drawCalls, uiDrawCalls;
    std::vector<float> frameMs;
    drawCalls.reserve(kRunFrames);
    uiDrawCalls.reserve(kRunFrames);
    frameMs.reserve(kRunFrames);
    long allocs = 0;
    // Baselines read after StartRun keep loading and menu uploads out of the run's figures.
    const long uploadsBefore = engine::TextureAtlas::Shared().uploads();
    const long resetsBefore = engine::TextureAtlas::Shared().resets();
    const bool trace = alloc_counter::TraceAsked();
    for (auto _ : state) {
        for (int frame = 0; frame < kRunFrames && Korvane::Dashvale::Autopilot::RunOn(); ++frame) {
            // Planning comes before the count and the clock are read, so frame_ms and
            // allocs_per_frame leave it out.
            pilot.BeforeFrame(kDt);
            const long before = alloc_counter::Count();
            const auto start = std::chrono::steady_clock::now();
            // The hook prints inside the timed span, so a traced run shows inflated frame times.
            if (trace) alloc_counter::SetHook(alloc_counter::PrintBacktrace);
            Frame(host);
            alloc_counter::SetHook(nullptr);
            const auto end = std::chrono::steady_clock::now();
            allocs += alloc_counter::Count() - before;
            frameMs.push_back(std::chrono::duration<float, std::milli>(end - start).count());
            drawCalls.push_back(host.renderer()->stats().drawCalls);
            uiDrawCalls.push_back(host.renderer()->stats().overlayDrawCalls);
        }
    }
    const double frames = static_cast<double>(frameMs.size());
    state.counters["frames"] = benchmark::Counter(frames);
    state.counters["seconds_run"] = benchmark::Counter(frames * kDt);
    state.counters["draw_calls_p50"] = benchmark::Counter(Percentile(drawCalls, 0.50));
    state.counters["draw_calls_p99"] = benchmark::Counter(Percentile(drawCalls, 0.99));
    state.counters["draw_calls_max"] = benchmark::Counter(Percentile(drawCalls, 1.0));
    state.counters["ui_draw_calls_p99"] = benchmark::Counter(Percentile(uiDrawCalls, 0.99));
    state.counters["frame_ms_p50"] = benchmark::Counter(Percentile(frameMs, 0.50));
    state.counters["frame_ms_p99"] = benchmark::Counter(Percentile(frameMs, 0.99));
    state.counters["frame_ms_max"] = benchmark::Counter(Percentile(frameMs, 1.0));
    state.counters["peak_rss_mib"] = benchmark::Counter(PeakMiB());
    // A run that never reached play has zero frames; the guard avoids dividing by it.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames > 0 ? static_cast<double>(allocs) / frames : 0.0);
    state.counters["atlas_uploads_per_frame"] = benchmark::Counter(
        frames > 0 ? static_cast<double>(engine::TextureAtlas::Shared().uploads() - uploadsBefore) / frames
                   : 0.0);
    state.counters["atlas_restarts"] =
        benchmark::Counter(static_cast<double>(engine::TextureAtlas::Shared().resets() - resetsBefore));
    state.SetLabel(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?");
    if (frames < kRunFrames) {
        const std::string why = "the run ended after " + std::to_string(frames * kDt) + " s, not two minutes";
        state.SkipWithError(why.c_str());
    }
}
// One iteration, because the loop body is the whole run and a second pass would go on from where
// the first ended. CPU time covers all threads of the process.
BENCHMARK(BM_RenderRun)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
