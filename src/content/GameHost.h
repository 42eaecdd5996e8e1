#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "net/JsonValue.h"

namespace engine {
class HttpWebView;
class Renderer;
class UIRenderer;
class Window;
class World;
}  // namespace engine

namespace Korvane::Dashvale {

class ScenarioRunner;

// The game as a program: the World with every system it needs (HTTP, interface events, sound,
// and in a rendering run the window, the renderer and the interface drawing), its scenes
// registered, and the loading scene opened. Headless and rendering runs are the same game; a
// headless one lays out and measures the interface the same way, it only draws nothing.
class GameHost {
  public:
    struct Options {
        bool render = false;        // a window with the renderer and the interface
        bool hiddenWindow = false;  // render without showing a window (screenshots, tests)
        bool vsync = true;
        int width = 540;
        int height = 960;
        uint32_t seed = 0;   // 0: keep the random generator's state
        bool sounds = true;  // give Modules its sound clips (made once, then read from the cache)
        // Open the sound output in a headless run too (rendering runs always do); the driver
        // is SDL's choice, e.g. SDL_AUDIODRIVER=disk to record the mix to a file.
        bool soundOutput = false;
        std::string firstScene = "Loading";
        // Whether the embedded back end may start when the settings name no back end.
        bool embeddedBackend = true;
        std::string embeddedDatabase = ":memory:";
        // Payment pages in the system browser with the developer panel (a desktop development
        // host) instead of the HTTP-driven web view; unset: in rendering runs.
        std::optional<bool> developerPage;
    };

    explicit GameHost(Options options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Opens what the options ask for and the first scene. False, with the reason, when a window
    // was asked for and cannot be had.
    bool Start(std::string& error);

    engine::World& world() { return *world_; }
    engine::Window* window() { return window_.get(); }
    engine::Renderer* renderer() { return renderer_.get(); }

    void Step(float dt);
    // Steps until `scene` is the active scene and has run one frame; false when `seconds` of
    // frames went by first.
    bool RunUntilScene(std::string_view scene, float seconds, float dt = 1.0f / 60.0f);

    // Registers "Loading" and "MainGame" with a world.
    static void RegisterScenes(engine::World& world);

    // What is on screen: the active scene, the shown page containers and dialogs by name.
    std::string activeSceneName() const;
    std::vector<std::string> ShownPages() const;
    std::vector<std::string> ShownDialogs() const;
    // The scenario dump: "scene", "pages", "dialogs", then every Modules field by its name.
    NetWork::JsonValue Dump() const;
    // Gives a scenario runner the dump, "set" through the Modules fields, and the steps
    // {"do":"waitScene","name":N[,"seconds":S]}, {"do":"webPage","press":LABEL[,"seconds":S]},
    // {"do":"waitPayment"[,"seconds":S]} and,
    // in rendering runs, {"do":"screenshot","file":F}.
    // `frameTime` is the runner's frame step.
    void AttachScenario(ScenarioRunner& runner, float frameTime);
    // The money side's state for dumps: "backend" (embedded, settings or none), "dialog",
    // "cardForm" and "page" (shown), the page's "buyStatus", "waiting" (an indicator is shown).
    static NetWork::JsonValue DepositReport();
    // The results page's score boards for dumps: "country", "world" and "multiplayer" (the built
    // rows as {"index", "name", "score"}, empty while a board is on its loading panel) and
    // "statusPost".
    static NetWork::JsonValue BoardsReport();
    // The HTTP-driven web view of the payment page while the page is shown; null otherwise.
    static engine::HttpWebView* PaymentWebView();
    // Steps frames (at most `seconds`) until the payment page has loaded a page that shows
    // `label`, then presses that link or button. False, with the reason, when it cannot.
    // `typed` fills text fields of the page (name, text) before the press.
    bool PressOnPaymentPage(const std::string& label, float seconds, float dt, std::string& error,
                            const std::vector<std::pair<std::string, std::string>>& typed = {});
    // Steps frames until the payment page's confirmation has been answered and no waiting
    // indicator shows (at most `seconds`, on the game and the wall clock); false when it has not.
    bool WaitForPaymentOutcome(float seconds, float dt);
    // Writes what the last frame drew as PNG; false without a renderer or when writing fails.
    bool SaveScreenshot(const std::string& path);

  private:
    std::vector<std::string> ShownChildren(std::string_view layer) const;

    Options options_;
    // The event system outlives the world, which calls it while it ends.
    engine::EventSystem events_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::UIRenderer> interface_;
};

}  // namespace Korvane::Dashvale
