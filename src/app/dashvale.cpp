// The game executable. `dashvale --help` lists the options.
#include <SDL.h>
#include <SDL_opengles2.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"

#ifndef DASHVALE_VERSION
#define DASHVALE_VERSION "0.0.0"
#endif

namespace {

struct Options {
    bool headless = false;
    int frames = -1;  // -1: until the window closes (windowed) / 600 (headless)
    float dt = 1.0f / 60.0f;
    unsigned seed = 0;
    std::string prefs;
};

void PrintHelp() {
    std::puts(
        "dashvale [options]\n"
        "  --headless      run without window or sound device\n"
        "  --frames N      stop after N frames\n"
        "  --dt S          frame time in seconds for headless runs (default 1/60)\n"
        "  --seed N        seed of the random generator\n"
        "  --prefs PATH    preference store file\n"
        "  --version       print the version and exit");
}

// Returns 0 to go on, otherwise the exit code + 1.
int Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "dashvale: %s needs a value\n", what);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames" || a == "--dt" || a == "--seed" || a == "--prefs") {
            const char* v = next(a.c_str());
            if (!v) return 3;
            char* end = nullptr;
            if (a == "--frames") o.frames = static_cast<int>(std::strtol(v, &end, 10));
            if (a == "--dt") o.dt = std::strtof(v, &end);
            if (a == "--seed") o.seed = static_cast<unsigned>(std::strtoul(v, &end, 10));
            if (a == "--prefs") {
                o.prefs = v;
                end = const_cast<char*>(v) + std::strlen(v);
            }
            if (!end || *end != '\0' || (a == "--dt" && !(o.dt > 0.0f && o.dt <= 1.0f))) {
                std::fprintf(stderr, "dashvale: bad value for %s: %s\n", a.c_str(), v);
                return 3;
            }
        } else if (a == "--version") {
            std::printf("dashvale %s\n", DASHVALE_VERSION);
            return 1;
        } else if (a == "--help" || a == "-h") {
            PrintHelp();
            return 1;
        } else {
            std::fprintf(stderr, "dashvale: unknown option %s (see --help)\n", a.c_str());
            return 3;
        }
    }
    return 0;
}

int RunHeadless(engine::World& world, const Options& o) {
    int frames = o.frames < 0 ? 600 : o.frames;
    auto start = std::chrono::steady_clock::now();
    world.RunFrames(frames, o.dt);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("dashvale headless: %d frames, %.2f s game time, %zu live components, %.3f s wall\n", frames,
                engine::Time::time, world.liveComponentCount(), wall);
    return 0;
}

engine::KeyCode MapKey(SDL_Keycode k) {
    using engine::KeyCode;
    switch (k) {
        case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_a: return KeyCode::A;
        case SDLK_d: return KeyCode::D;
        case SDLK_s: return KeyCode::S;
        case SDLK_w: return KeyCode::W;
        default: return KeyCode::None;
    }
}

int RunWindowed(engine::World& world, const Options& o) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error(std::string("no display (") + SDL_GetError() + "), running headless");
        return RunHeadless(world, o);
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Dashvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) {
        engine::Log::Error(std::string("cannot open a GL ES 3 window (") + SDL_GetError() + "), running headless");
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return RunHeadless(world, o);
    }
    SDL_GL_SetSwapInterval(1);
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int frame = 0; !world.quitRequested && (o.frames < 0 || frame < o.frames); ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) world.quitRequested = true;
            if (e.type == SDL_KEYDOWN && !e.key.repeat) engine::Input::QueueKey(MapKey(e.key.keysym.sym), true);
            if (e.type == SDL_KEYUP) engine::Input::QueueKey(MapKey(e.key.keysym.sym), false);
        }
        Uint64 now = SDL_GetPerformanceCounter();
        world.Step(static_cast<float>((now - last) / freq));
        last = now;
        SDL_GL_GetDrawableSize(window, &engine::Screen::width, &engine::Screen::height);
        glViewport(0, 0, engine::Screen::width, engine::Screen::height);
        glClearColor(0.53f, 0.74f, 0.92f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (int r = Parse(argc, argv, options)) return r - 1;
    if (!options.prefs.empty()) engine::PreferenceStore::SetDefaultPath(options.prefs);
    engine::World world(engine::World::Options{options.headless, options.seed});
    return options.headless ? RunHeadless(world, options) : RunWindowed(world, options);
}
