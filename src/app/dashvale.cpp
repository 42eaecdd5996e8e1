// The game executable. `dashvale --help` lists the options.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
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
    std::string screenshot;  // PNG written after the last frame
};

void PrintHelp() {
    std::puts(
        "dashvale [options]\n"
        "  --headless      run without window or sound device\n"
        "  --frames N      stop after N frames\n"
        "  --dt S          frame time in seconds for headless runs (default 1/60)\n"
        "  --seed N        seed of the random generator\n"
        "  --prefs PATH    preference store file\n"
        "  --screenshot F  render --frames N frames (default 30) at the --dt step, write the\n"
        "                  last one to the PNG file F (offscreen when there is no display)\n"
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
        } else if (a == "--screenshot") {
            const char* v = next(a.c_str());
            if (!v || !*v) return 3;
            o.screenshot = v;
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
    if (!o.screenshot.empty() && o.headless) {
        std::fprintf(stderr, "dashvale: --screenshot draws frames; it cannot be combined with --headless\n");
        return 3;
    }
    if (!o.screenshot.empty() && o.frames == 0) {
        std::fprintf(stderr, "dashvale: --screenshot needs at least one frame\n");
        return 3;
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

// Turns its object about the vertical axis (the demo cube).
class Spinner : public engine::Component {
  public:
    float degreesPerSecond = 45.0f;
    void Update() override {
        glm::vec3 e = transform()->localEulerAngles();
        transform()->SetLocalEulerAngles({e.x, e.y + degreesPerSecond * engine::Time::deltaTime, e.z});
    }
};

// The scene shown in a window until the game's own scenes take over: a lit cube spinning on a
// ground plane that fades into the fog. The FPS label of the interface goes here too.
void BuildDemoScene([[maybe_unused]] engine::World& world) {
    using namespace engine;
    RenderSettings::fog = true;
    RenderSettings::fogStartDistance = 20.0f;
    RenderSettings::fogEndDistance = 70.0f;
    RenderSettings::fogColor = RenderSettings::backdropColor = {0.62f, 0.78f, 0.92f, 1.0f};

    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0.0f, 4.0f, -9.0f});
    cameraObject->transform()->SetEulerAngles({15.0f, 0.0f, 0.0f});
    cameraObject->AddComponent<Camera>();

    auto* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>()->ambient = glm::vec3(0.35f);

    auto* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0.0f, 0.0f, 60.0f});
    ground->AddComponent<MeshRenderer>(
        Mesh::Plane({200.0f, 200.0f}),
        std::make_shared<Material>(glm::vec4(0.45f, 0.62f, 0.35f, 1.0f), "Grass"));

    auto* cube = GameObject::Create("Cube");
    cube->transform()->SetPosition({0.0f, 1.5f, 0.0f});
    cube->transform()->SetLocalScale(glm::vec3(2.0f));
    cube->AddComponent<MeshRenderer>(Mesh::Box(),
                                     std::make_shared<Material>(glm::vec4(0.9f, 0.2f, 0.15f, 1.0f), "Red"));
    cube->AddComponent<Spinner>();
}

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return (x11 && *x11) || (wayland && *wayland) || (driver && *driver);
}

int RunWindowed(engine::World& world, const Options& o) {
    const bool screenshot = !o.screenshot.empty();
    engine::Window window;
    engine::Window::Options wo;
    wo.hidden = screenshot && !HasDisplay();
    wo.vsync = !screenshot;  // pictures are made as fast as they can be drawn
    if (!window.Open(wo)) {
        if (screenshot) {
            std::fprintf(stderr, "dashvale: cannot render the screenshot: %s\n", window.error().c_str());
            return 4;
        }
        engine::Log::Error("no window (" + window.error() + "), running headless");
        return RunHeadless(world, o);
    }
    engine::Renderer renderer(world);
    BuildDemoScene(world);

    const int frames = screenshot && o.frames < 0 ? 30 : o.frames;
    int frame = 0;
    auto start = std::chrono::steady_clock::now();
    auto last = start;
    for (; !world.quitRequested && (frames < 0 || frame < frames); ++frame) {
        window.PumpEvents(world);
        auto now = std::chrono::steady_clock::now();
        // Screenshots step the fixed --dt, so the same command gives the same picture.
        world.Step(screenshot ? o.dt : std::chrono::duration<float>(now - last).count());
        last = now;
        if (screenshot && frame == frames - 1 &&
            !engine::Screenshot::Save(o.screenshot, renderer.targetWidth(), renderer.targetHeight()))
            return 5;
        window.SwapBuffers();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("dashvale: %d frames, %.1f fps average, %.2f ms per frame\n", frame,
                wall > 0 ? frame / wall : 0.0, frame > 0 ? wall * 1000.0 / frame : 0.0);
    if (screenshot) std::printf("dashvale: screenshot written to %s\n", o.screenshot.c_str());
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
