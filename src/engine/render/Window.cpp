/*
 * Owns the SDL window, its OpenGL ES context and the frame pacer, turns SDL events into Input
 * calls, and presents frames. Open builds these in order of dependence and ends by activating the
 * GlesDevice and registering Present, through which the graphics device reaches SwapBuffers. A
 * failed step goes through Fail, which calls Close, and Close takes down whatever exists so far.
 * PumpEvents drains the event queue and then refreshes the Screen size that Open first set.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>
#include <thread>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/FramePacer.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/GlesDevice.h"

namespace engine {
namespace {

// Keys without a mapping become KeyCode::None, which HandleEvent still queues.
KeyCode MapKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_a:
            return KeyCode::A;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_s:
            return KeyCode::S;
        case SDLK_w:
            return KeyCode::W;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        default:
            break;
    }
    // Needs KeyCode's F1 to F12 to be consecutive like SDL's: F5 is offset 4 from F1 in both.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + static_cast<int>(key - SDLK_F1));
    return KeyCode::None;
}

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

Window::Window() = default;

Window::~Window() {
    Close();
}

bool Window::Fail(const std::string& what) {
    // The SDL message is read before Close, whose own SDL calls could replace it. error_ itself
    // survives Close, so the caller can still read the reason.
    error_ = what + ": " + SDL_GetError();
    Log::Error("window: " + error_);
    Close();
    return false;
}

bool Window::Open(const Options& options) {
    // Lets Open be called on an open window; the old window and context go first.
    Close();
    error_.clear();
    framesShown_ = 0;
    // SDL picks its driver during initialisation, so the hint has to be settled before
    // SDL_InitSubSystem. A driver named in the environment wins over the offscreen choice.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (options.hidden && !(chosen && *chosen) && !HasDisplay())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // an earlier hidden window's choice does not stick
    // Makes Android deliver the back button as a key event, which MapKey turns into Escape,
    // instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail("no video device");
    // Set after success only, so that Close pairs one SDL_QuitSubSystem with this
    // SDL_InitSubSystem.
    sdlVideo_ = true;
    // SDL reads these attributes when it creates the window and context, so they must come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // A width or height of zero or less falls back to 540 or 960.
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width > 0 ? options.width : 540,
                               options.height > 0 ? options.height : 960, flags);
    if (!window_) return Fail("cannot create the window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return Fail("cannot create an OpenGL ES 3.0 context");
    if (SDL_GL_MakeCurrent(window_, context_) != 0) return Fail("cannot make the GL context current");
    // Needs the context to be current. A refusal is not fatal: the pacer made below supplies the
    // wait.
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync)
        Log::Info("window: no vsync on this display; frames are paced by waiting");
    if (options.vsync) {
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(window_);
        // 0 stands for an unknown rate, when the display or its mode cannot be read; SDL also
        // reports 0 for an unspecified rate.
        const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
        pacer_ = std::make_unique<FramePacer>(hz);
    }
    // Asks which driver SDL really started, since the environment can choose offscreen as well as
    // the hint above.
    const char* driver = SDL_GetCurrentVideoDriver();
    offscreen_ = driver && std::string_view(driver) == "offscreen";
    // Comes after the context is current because the device issues GL calls straight into it. The
    // presenter holds this object's address, so the Window must stay where it is while open.
    GraphicsDevice::Activate(std::make_unique<detail::GlesDevice>());
    GraphicsDevice::SetPresenter(&Window::Present, this);
    UpdateScreenSize();
    // glGetString can return null, in which case the log shows "?".
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    Log::Info(std::string("window: ") + SDL_GetCurrentVideoDriver() + ", " + (version ? version : "?") +
              ", " + (renderer ? renderer : "?") + ", " + std::to_string(Screen::width) + " x " +
              std::to_string(Screen::height));
    return true;
}

// Each step checks its own state, so this works on a half-opened window and when called twice. The
// device is deactivated while the context still exists, and context, window and subsystem go in
// the reverse of the order they were made.
void Window::Close() {
    if (context_) {
        GraphicsDevice::Deactivate();  // the null device until a context is made again
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
        context_ = nullptr;
    }
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    pacer_.reset();
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    sdlVideo_ = false;
}

// Pixels, which on a high-DPI display can outnumber the window's points; 0 without a window.
int Window::drawableWidth() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::UpdateScreenSize() {
    int w = drawableWidth(), h = drawableHeight();
    // A zero size is ignored, so Screen keeps the last usable one.
    if (w > 0 && h > 0) {
        Screen::width = w;
        Screen::height = h;
    }
}

void Window::PumpEvents(World& world) {
    if (!window_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The hook runs before the event has any effect on Input or the world.
        if (hook_) hook_(event);
        HandleEvent(event, world);
    }
    // Once after the queue is empty, so several resizes cost one update.
    UpdateScreenSize();
}

void Window::HandleEvent(const SDL_Event& e, World& world) {
    // Pointer positions come in window points; the game works in drawable pixels, bottom-up,
    // at the pixel's centre.
    auto toPixels = [this](int x, int y) {
        // The live size is asked for each time because Screen is refreshed only after the queue is
        // drained. For a 540 x 960 window with a 1080 x 1920 drawable the scale is 2: the top-left
        // point (0, 0) becomes (1, 1919), and y = 959 becomes 1920 - 959.5 * 2 = 1.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        const float sx = static_cast<float>(drawableWidth()) / static_cast<float>(ww > 0 ? ww : 1);
        const float sy = static_cast<float>(drawableHeight()) / static_cast<float>(wh > 0 ? wh : 1);
        return glm::vec2((static_cast<float>(x) + 0.5f) * sx,
                         static_cast<float>(drawableHeight()) - (static_cast<float>(y) + 0.5f) * sy);
    };
    switch (e.type) {
        case SDL_QUIT:
            world.quitRequested = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) Input::QueuePointerDown(toPixels(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) Input::QueuePointerUp(toPixels(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            Input::QueuePointerMove(toPixels(e.motion.x, e.motion.y));
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so a held key queues one press until it is released.
            // Repeated characters still come through SDL_TEXTINPUT.
            if (!e.key.repeat) Input::QueueKey(MapKey(e.key.keysym.sym), true);
            break;
        case SDL_KEYUP:
            Input::QueueKey(MapKey(e.key.keysym.sym), false);
            break;
        case SDL_TEXTINPUT:
            Input::QueueText(e.text.text);
            break;
        default:
            break;
    }
}

// Matches the plain function and pointer that SetPresenter takes; the pointer must be the Window
// that Open passed.
void Window::Present(void* window) {
    static_cast<Window*>(window)->SwapBuffers();
}

void Window::SwapBuffers() {
    if (!window_) return;
    // Taken before the swap, so the pacer receives both ends of it and can account for time the
    // swap itself blocked.
    const FramePacer::Clock::time_point start = FramePacer::Clock::now();
    SDL_GL_SwapWindow(window_);
    // An offscreen surface's swap does not hand the frame to the driver: without this the
    // driver keeps every frame's work (and the buffers it used) queued, growing without end.
    if (offscreen_) glFinish();
    GraphicsDevice::MarkFrameShown();
    ++framesShown_;
    // There is no pacer when the window was opened without vsync, and the call returns right after
    // the swap.
    if (!pacer_) return;
    const FramePacer::Clock::duration wait = pacer_->AfterSwap(start, FramePacer::Clock::now());
    if (wait > FramePacer::Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

double Window::pacedFrameRate() const {
    // A period of 1/60 s gives 60.
    return pacer_ ? 1.0 / std::chrono::duration<double>(pacer_->period()).count() : 0.0;
}

// Text input is SDL-wide state, hence no window is needed here.
void Window::SetTextInput(bool enabled) {
    if (enabled)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace engine
