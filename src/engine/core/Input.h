#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class KeyCode : uint16_t {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    Delete,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A,
    D,
    S,
    W,
    Home,
    End,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// Pointer and keyboard state of the current frame. Drivers (the window, scenario scripts, tests)
// queue events; the world turns them into this frame's state before Update.
// Positions are screen pixels with the origin at the bottom-left, y pointing up.
class Input {
  public:
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static glm::vec2 mousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The platform back button (Escape on desktop).
    static bool backKeyDown() { return GetKeyDown(KeyCode::Escape); }
    // Text typed this frame (UTF-8), for input fields.
    static const std::string& inputString();

    static void QueuePointerDown(glm::vec2 position);
    static void QueuePointerMove(glm::vec2 position);
    static void QueuePointerUp(glm::vec2 position);
    static void QueueKey(KeyCode key, bool down);
    static void QueueText(std::string_view utf8);

    // World only: applies the queued events as this frame's state.
    static void BeginFrame();
    static void Reset();
};

// The size of the drawing surface in pixels (the window, or the headless reference size).
class Screen {
  public:
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpi = 160.0f;
};

}  // namespace engine
