// The game executable. `dashvale --help` lists the options.
// On Android this is the shared library SDL's activity loads: SDL_main.h renames main to the
// SDL_main it calls.
#include <SDL_main.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "content/GameHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/CommandLineNumber.h"
#include "engine/platform/Device.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "game/ScenarioRunner.h"
#include "meta/AllLanguages.h"
#include "meta/SaveLoadData.h"

#ifndef DASHVALE_VERSION
// Used when the build defines no DASHVALE_VERSION of its own. The value is printed by --version
// and handed to engine::Device in main.
#define DASHVALE_VERSION "0.0.0"
#endif

namespace {

using Korvane::Dashvale::GameHost;

// Exit codes. A scenario that cannot be run, like a bad option, ends with kBadInput.
constexpr int kOk = 0;
// Parse returns these codes plus one, since kOk is 0 and 0 has to mean "go on" there. A bad option
// comes back as 3 and main ends with 2.
constexpr int kBadInput = 2;
constexpr int kNoWindow = 3;
constexpr int kScreenshotFailed = 4;

// Parse fills this once and the Run functions only read it. An empty string means that the option
// was not given, which is why Parse refuses empty values for the text options.
struct Options {
    bool headless = false;
    bool demo = false;
    int frames = -1;  // -1: until the window closes (windowed) / 600 (headless)
    // A windowed run without --screenshot steps by measured time instead and leaves this unread.
    float dt = 1.0f / 60.0f;
    unsigned seed = 0;
    std::string prefs;
    std::string screenshot;  // PNG written after the last frame
    std::string scenario;    // JSON script run headless
    std::string language;    // a code of AllLanguages::listLangShort
    std::string settings;    // deployment settings file
};

void PrintHelp() {
    std::puts(
        "dashvale [options]\n"
        "  --headless       run without window or sound device\n"
        "  --frames N       stop after N frames\n"
        "  --dt S           frame time in seconds for headless runs, scenarios and screenshots\n"
        "                   (default 1/60)\n"
        "  --seed N         seed of the random generator\n"
        "  --prefs PATH     preference store file\n"
        "  --settings FILE  deployment settings (default ~/.config/dashvale/settings.json);\n"
        "                   without a back end in them the game runs its own sandbox one\n"
        "  --language CODE  start in this language and keep it, as if picked in the game:\n"
        "                   EN RU FR DE ES PT SA JP KR CN VN\n"
        "  --scenario FILE  play the JSON script FILE headless and print its dumps on stdout;\n"
        "                   exit code 0 when it ran, 2 (message on stderr) when it could not\n"
        "  --screenshot F   render --frames N frames (default 30) at the --dt step, write the\n"
        "                   last one to the PNG file F (offscreen when there is no display);\n"
        "                   with --scenario, the script runs rendered and F gets its last frame\n"
        "  --demo           the renderer's demo scene with a frame-rate label instead of the game\n"
        "  --version        print the version and exit");
}

// Upper-cases the caller's string in place, so "fr" is kept as "FR", the form the table is
// compared in. The string is changed even when the answer is false. The cast to unsigned char is
// needed because toupper is undefined for negative char values.
bool KnownLanguage(std::string& code) {
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (std::string_view known : Korvane::Dashvale::AllLanguages::listLangShort)
        if (known == code) return true;
    return false;
}

// Reads the value of a numeric option (or --prefs) into `o`; false, with the reason on stderr,
// when it is not a number of the option's range.
bool ParseValue(const std::string& option, const char* v, Options& o) {
    using engine::CommandLineNumber;
    // An empty error is what counts as success at the end. The number helpers have to fill it
    // whenever they return no value, or the option would be dropped silently and its default kept.
    std::string error;
    if (option == "--prefs") {
        o.prefs = v;
        if (o.prefs.empty()) error = "--prefs needs a file name, not an empty one";
    } else if (option == "--frames") {
        // The lower bound of 0 keeps -1 out of the user's reach, so a negative frame count can
        // only mean that --frames was left out. The upper bound makes the cast to int lossless.
        if (auto n = CommandLineNumber::Integer(option, v, 0, INT32_MAX, error))
            o.frames = static_cast<int>(*n);
    } else if (option == "--seed") {
        if (auto n = CommandLineNumber::Integer(option, v, 0, UINT32_MAX, error))
            o.seed = static_cast<unsigned>(*n);
    } else if (auto dt = CommandLineNumber::Real(option, v, 0.0, 1.0, error)) {
        // Parse passes only four option names to this function, so this last branch is --dt.
        o.dt = static_cast<float>(*dt);
        // Tested on the float and not on the double: a value such as 1e-60 is above zero as a
        // double but becomes 0.0f in the cast, and game time would then stand still.
        if (!(o.dt > 0.0f)) error = "--dt " + std::string(v) + " is too small to step a frame";
    }
    if (error.empty()) return true;
    std::fprintf(stderr, "dashvale: %s\n", error.c_str());
    return false;
}

// Returns 0 to go on, otherwise the exit code + 1.
int Parse(int argc, char** argv, Options& o) {
    // Options are handled from left to right and a repeated one overwrites the earlier value.
    // --help and --version end the parsing at once, so anything after them is not looked at, while
    // a bad option before them still wins.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves the loop's own index past the value, so the value is not read as an option in the
        // next round. The following argument is taken whatever it looks like: "--prefs --demo"
        // names a file called --demo.
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "dashvale: %s needs a value\n", what);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--screenshot" || a == "--scenario" || a == "--language" || a == "--settings") {
            const char* v = next(a.c_str());
            if (!v) return kBadInput + 1;
            // An empty value would look like an option that was not given and would be ignored
            // without a word.
            if (!*v) {
                std::fprintf(stderr, "dashvale: %s needs a value, not an empty one\n", a.c_str());
                return kBadInput + 1;
            }
            (a == "--screenshot" ? o.screenshot
             : a == "--scenario" ? o.scenario
             : a == "--settings" ? o.settings
                                 : o.language) = v;
            // The message prints v, the user's own spelling, because KnownLanguage has already
            // upper-cased o.language.
            if (a == "--language" && !KnownLanguage(o.language)) {
                std::fprintf(stderr, "dashvale: unknown language %s (EN RU FR DE ES PT SA JP KR CN VN)\n", v);
                return kBadInput + 1;
            }
        } else if (a == "--frames" || a == "--dt" || a == "--seed" || a == "--prefs") {
            const char* v = next(a.c_str());
            if (!v) return kBadInput + 1;
            if (!ParseValue(a, v, o)) return kBadInput + 1;
        } else if (a == "--version") {
            std::printf("dashvale %s\n", DASHVALE_VERSION);
            // Comes out as 1, which main turns into exit code 0 without starting the game.
            return kOk + 1;
        } else if (a == "--help" || a == "-h") {
            PrintHelp();
            return kOk + 1;
        } else {
            std::fprintf(stderr, "dashvale: unknown option %s (see --help)\n", a.c_str());
            return kBadInput + 1;
        }
    }
    // The combinations are checked after the loop, so the order in which the options were typed
    // makes no difference.
    if (!o.screenshot.empty() && o.headless) {
        std::fprintf(stderr, "dashvale: --screenshot draws frames; it cannot be combined with --headless\n");
        return kBadInput + 1;
    }
    // RunFrames saves during the last frame. With a count of 0 its loop would never run, yet the
    // summary would still report a written screenshot.
    if (!o.screenshot.empty() && o.frames == 0) {
        std::fprintf(stderr, "dashvale: --screenshot needs at least one frame\n");
        return kBadInput + 1;
    }
    // main looks at --demo first, so without this check the other two options would be dropped
    // silently. --demo together with --screenshot is allowed.
    if (o.demo && (!o.scenario.empty() || o.headless)) {
        std::fprintf(stderr, "dashvale: --demo is a windowed scene; it takes no --scenario or --headless\n");
        return kBadInput + 1;
    }
    return 0;
}

// Judges by the environment alone and opens nothing. A variable that is set but empty counts as
// missing. The answer only decides whether the window of a screenshot run is hidden; a normal run
// does not ask.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return (x11 && *x11) || (wayland && *wayland) || (driver && *driver);
}

// --- the demo scene --------------------------------------------------------------------------

// Turns its object about the vertical axis (the demo cube).
class Spinner : public engine::Component {
  public:
    float degreesPerSecond = 45.0f;
    void Update() override {
        glm::vec3 e = transform()->localEulerAngles();
        // Scaling by the frame time keeps the speed independent of the frame rate: at 45 degrees
        // per second, a frame of 1/60 s adds 0.75 degrees.
        transform()->SetLocalEulerAngles({e.x, e.y + degreesPerSecond * engine::Time::deltaTime, e.z});
    }
};

// Shows the frames per second of the last half second of real time.
class FpsLabel : public engine::Component {
  public:
    static constexpr double kPeriod = 0.5;
    void Update() override {
        ++frames_;
        const double now = engine::Time::realtimeSinceStartup;
        // Until the period is over only the frame count grows. The first period is measured from 0
        // on the real-time clock, as since_ starts there.
        if (now - since_ < kPeriod) return;
        char text[32];
        // Divides by the time that really passed, because the update lands a little after the half
        // second. 31 frames in 0.52 s show as 60 fps, where dividing by kPeriod would give 62. The
        // divisor is at least kPeriod here, so it cannot be zero.
        std::snprintf(text, sizeof text, "%.0f fps", frames_ / (now - since_));
        if (auto* label = GetComponent<engine::Text>()) label->text = text;
        // Both fields are reset together, even when the object has no Text to write to, so that
        // each period counts only its own frames.
        frames_ = 0;
        since_ = now;
    }

  private:
    int frames_ = 0;
    double since_ = 0.0;
};

// A lit cube spinning on a ground plane that fades into the fog, with the frame rate in the
// top-left corner: the renderer's own check, kept apart from the game.
void BuildDemoScene() {
    using namespace engine;
    RenderSettings::fog = true;
    RenderSettings::fogStartDistance = 20.0f;
    RenderSettings::fogEndDistance = 70.0f;
    // Fog and backdrop share one colour, so the distant ground blends into the background without
    // a visible edge.
    RenderSettings::fogColor = RenderSettings::backdropColor = {0.62f, 0.78f, 0.92f, 1.0f};

    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    // Nine units in front of the cube, the 15-degree tilt lowers the line of sight by about 2.4,
    // from height 4 to about 1.6, which is close to the cube's centre at 1.5.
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

    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    auto* fps = GameObject::Create("Fps", canvas->gameObject());
    auto* rect = fps->AddComponent<RectTransform>();
    // Anchors and pivot all sit in the same corner, so anchoredPosition below is a plain offset
    // from it: 12 to the right and 10 down.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 1.0f};
    rect->anchoredPosition = {12.0f, -10.0f};
    rect->sizeDelta = {220.0f, 40.0f};
    auto* label = fps->AddComponent<Text>();
    // Shown until FpsLabel has finished its first half second.
    label->text = "-- fps";
    label->font = FontLibrary::Instance().Default();
    label->fontSize = 28;
    label->color = {1.0f, 1.0f, 1.0f, 1.0f};
    // Has to sit on the same object as the Text, since FpsLabel finds its label with GetComponent.
    fps->AddComponent<FpsLabel>();
}

// --- runs ---------------------------------------------------------------------------------------

struct Loop {
    // World, window and options are borrowed from the calling Run function, which keeps them alive
    // until RunFrames returns.
    engine::World& world;
    engine::Window& window;
    const Options& o;
};

// Draws frames until the window closes or the frame count is reached; the screenshot is taken
// from the last frame before it is swapped away.
int RunFrames(Loop loop, const std::function<bool(const std::string&)>& save) {
    const bool screenshot = !loop.o.screenshot.empty();
    // A screenshot run needs a definite last frame, so "no count given" becomes 30 here. Without a
    // screenshot a negative count stays and means no limit.
    const int frames = screenshot && loop.o.frames < 0 ? 30 : loop.o.frames;
    int frame = 0;
    auto start = std::chrono::steady_clock::now();
    auto last = start;
    for (; !loop.world.quitRequested && (frames < 0 || frame < frames); ++frame) {
        // Events go in before the step so that the frame sees the newest input. A quit request is
        // noticed only at the top of the loop, so the frame in which it arrives is still finished.
        loop.window.PumpEvents(loop.world);
        auto now = std::chrono::steady_clock::now();
        // Screenshots step the fixed --dt, so the same command gives the same picture.
        loop.world.Step(screenshot ? loop.o.dt : std::chrono::duration<float>(now - last).count());
        last = now;
        // The test on the frame number comes first, so save runs once: with 30 frames, in frame
        // 29. A failed save leaves at once, without the summary below.
        if (screenshot && frame == frames - 1 && !save(loop.o.screenshot)) return kScreenshotFailed;
        loop.window.SwapBuffers();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Both divisions are guarded because --frames 0 leaves frame at 0. As an example, 600 frames
    // in 10 s print 60.0 fps and 16.67 ms per frame.
    std::printf("dashvale: %d frames, %.1f fps average, %.2f ms per frame\n", frame,
                wall > 0 ? frame / wall : 0.0, frame > 0 ? wall * 1000.0 / frame : 0.0);
    if (screenshot) std::printf("dashvale: screenshot written to %s\n", loop.o.screenshot.c_str());
    return kOk;
}

int RunDemo(const Options& o) {
    // Declared first so that it is destroyed last: the renderers and the world go away while the
    // window still exists.
    engine::Window window;
    engine::Window::Options wo;
    wo.hidden = !o.screenshot.empty() && !HasDisplay();
    // Screenshot frames step by --dt and not by the clock, so waiting for the display would only
    // make the run slower.
    wo.vsync = o.screenshot.empty();
    if (!window.Open(wo)) {
        std::fprintf(stderr, "dashvale: no window for the demo: %s\n", window.error().c_str());
        return kNoWindow;
    }
    engine::World world(engine::World::Options{false, o.seed});
    engine::Renderer renderer(world);
    engine::UIRenderer interface(renderer);
    BuildDemoScene();
    return RunFrames({world, window, o}, [&](const std::string& path) {
        return engine::Screenshot::Save(path, renderer.targetWidth(), renderer.targetHeight());
    });
}

// Whether to render is a separate argument because the same options can lead to both kinds of run:
// RunWindowed falls back to RunHeadless with the options it was given.
GameHost::Options HostOptions(const Options& o, bool render) {
    GameHost::Options host;
    host.render = render;
    host.hiddenWindow = render && !o.screenshot.empty() && !HasDisplay();
    host.vsync = o.screenshot.empty();
    host.seed = o.seed;
    return host;
}

int RunHeadless(const Options& o) {
    GameHost host(HostOptions(o, false));
    std::string error;
    if (!host.Start(error)) {
        std::fprintf(stderr, "dashvale: %s\n", error.c_str());
        return kBadInput;
    }
    // At the default step of 1/60 s, 600 frames make 10 s of game time.
    const int frames = o.frames < 0 ? 600 : o.frames;
    auto start = std::chrono::steady_clock::now();
    // This is the world's own RunFrames and not the function above: no window, no events, and the
    // same dt for each frame.
    host.world().RunFrames(frames, o.dt);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "dashvale headless: %d frames, %.2f s game time, scene %s, %zu live components, %.3f s wall\n",
        frames, engine::Time::time, host.activeSceneName().c_str(), host.world().liveComponentCount(), wall);
    return kOk;
}

// Draws only when a screenshot is wanted; --headless makes no difference here. --frames is not
// read either, since the script decides how long the run lasts.
int RunScenario(const Options& o) {
    const bool render = !o.screenshot.empty();
    GameHost host(HostOptions(o, render));
    std::string error;
    if (!host.Start(error)) {
        std::fprintf(stderr, "dashvale: %s\n", error.c_str());
        // A rendered start and a headless one report the same failure with different codes.
        return render ? kNoWindow : kBadInput;
    }
    // The dumps go to standard output while the errors here go to stderr, so the two can be
    // separated. The runner is declared after the host, whose world it uses, and is therefore
    // destroyed before it.
    Korvane::Dashvale::ScenarioRunner runner(host.world(), std::cout, o.dt);
    host.AttachScenario(runner, o.dt);
    if (!runner.RunFile(o.scenario, error)) {
        std::fprintf(stderr, "dashvale: scenario %s: %s\n", o.scenario.c_str(), error.c_str());
        return kBadInput;
    }
    // Comes after the script, so the picture shows its final state and a script that failed leaves
    // no picture.
    if (render && !host.SaveScreenshot(o.screenshot)) return kScreenshotFailed;
    return kOk;
}

int RunWindowed(const Options& o) {
    GameHost host(HostOptions(o, true));
    std::string error;
    if (!host.Start(error)) {
        // A headless run draws nothing, so falling back could not produce the picture. The run
        // ends here instead.
        if (!o.screenshot.empty()) {
            std::fprintf(stderr, "dashvale: cannot render the screenshot: %s\n", error.c_str());
            return kNoWindow;
        }
        engine::Log::Error("no window (" + error + "), running headless");
        // In this fallback a missing --frames means 600 frames and then a normal exit, not a run
        // until someone closes a window.
        return RunHeadless(o);
    }
    // The window pointer is dereferenced only here, after Start has succeeded.
    return RunFrames({host.world(), *host.window(), o},
                     [&](const std::string& path) { return host.SaveScreenshot(path); });
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // Takes back the shift by one that Parse adds to its exit codes.
    if (int r = Parse(argc, argv, options)) return r - 1;
    // Has to come before the preference store is first used, and the language choice below already
    // saves into it.
    if (!options.prefs.empty()) engine::PreferenceStore::SetDefaultPath(options.prefs);
    if (!options.settings.empty()) {
        // A settings file named by the user must load or the run ends. For the default file the
        // result is not checked, so the game goes on without one.
        if (!engine::Settings::Instance().Load(options.settings)) {
            std::fprintf(stderr, "dashvale: cannot use the settings file %s\n", options.settings.c_str());
            return kBadInput;
        }
    } else {
        engine::Settings::Instance().LoadDefault();
    }
    engine::Device::Instance().SetApplicationVersion(DASHVALE_VERSION);
    // Stored as the picker stores it, so the load picks it up like any saved choice.
    if (!options.language.empty())
        Korvane::Dashvale::SaveLoadData::SaveData("SaveSetLanguage", options.language, true);
    // Demo comes before scenario and scenario before the plain game. Parse has already refused
    // --demo with either --scenario or --headless, so this order hides no option from the user.
    if (options.demo) return RunDemo(options);
    if (!options.scenario.empty()) return RunScenario(options);
    return options.headless ? RunHeadless(options) : RunWindowed(options);
}
