#pragma once
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class FramePacer;
class World;

// The game window: SDL2 with an OpenGL ES 3.0 context (the same code runs on Android), its
// drawable size kept in Screen::width/height, its events turned into Input and quit requests.
// One window at a time.
class Window {
  public:
    struct Options {
        std::string title = "Dashvale";
        int width = 540;  // portrait phone shape by default
        int height = 960;
        bool resizable = true;
        // Hold the display's frame rate: vsync, and where the display gives none, a wait after
        // each swap (FramePacer). Off: frames go as fast as they can (screenshots, benchmarks).
        bool vsync = true;
        // Not shown on screen (screenshots, tests). Without a display (no X11 or Wayland and no
        // SDL_VIDEODRIVER chosen) the offscreen EGL driver is used.
        bool hidden = false;
    };

    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and makes its context current. False, with the reason in error() and
    // in the log, when SDL, the window or a GL ES 3 context cannot be had.
    bool Open(const Options& options);
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }

    // Handles every pending event: pointer and keys into Input (pointer y flipped so the origin
    // is the bottom-left pixel), the drawable size into Screen, a quit into world.quitRequested.
    // The Android back key arrives as Escape.
    void PumpEvents(World& world);
    // Shows the drawn frame, then waits out the rest of the frame when pacing (see Options).
    void SwapBuffers();
    // The frame rate the window is held to (0: not held).
    double pacedFrameRate() const;
    // Frames swapped onto the window since it opened.
    long framesShown() const { return framesShown_; }
    int drawableWidth() const;
    int drawableHeight() const;

    // On-screen keyboard / text events for input fields.
    static void SetTextInput(bool enabled);
    // Sees every SDL event first (focus and pause handling elsewhere in the engine).
    using EventHook = std::function<void(const SDL_Event&)>;
    void SetEventHook(EventHook hook) { hook_ = std::move(hook); }

  private:
    bool Fail(const std::string& what);
    void HandleEvent(const SDL_Event& event, World& world);
    void UpdateScreenSize();
    static void Present(void* window);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlVideo_ = false;
    bool offscreen_ = false;
    long framesShown_ = 0;
    std::string error_;
    EventHook hook_;
    std::unique_ptr<FramePacer> pacer_;
};

}  // namespace engine
