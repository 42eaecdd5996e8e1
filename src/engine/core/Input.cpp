/*
 * Collects pointer, key and text events in a queue and turns them into the state that the getters
 * read. A queued event stays invisible until the next BeginFrame, so answers do not change in the
 * middle of a frame. Press and release flags and typed text last for one frame, while position,
 * pressed and held carry over until a later event or Reset changes them.
 */
#include "engine/core/Input.h"

#include <array>

namespace engine {
namespace {

struct Event {
    enum class Kind : uint8_t { Down, Move, Up, Key, Text } kind;
    glm::vec2 position{0.0f};
    KeyCode key = KeyCode::None;
    bool down = false;
    std::string text;
};

struct State {
    std::vector<Event> queue;
    glm::vec2 position{0.0f};
    bool pressed = false, downThisFrame = false, upThisFrame = false;
    std::array<bool, static_cast<size_t>(KeyCode::Count)> held{}, keyDown{}, keyUp{};
    std::string text;
};

State& S() {
    // Built on first use, so events can be queued at any point of start-up.
    static State state;
    return state;
}

size_t Index(KeyCode key) {
    return static_cast<size_t>(key);
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    // Only button 0 exists here; any other number gives false.
    return button == 0 && S().downThisFrame;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && S().pressed;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().upThisFrame;
}
glm::vec2 Input::mousePosition() {
    return S().position;
}
bool Input::GetKeyDown(KeyCode key) {
    return S().keyDown[Index(key)];
}
bool Input::GetKey(KeyCode key) {
    return S().held[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return S().keyUp[Index(key)];
}
const std::string& Input::inputString() {
    return S().text;
}

void Input::QueuePointerDown(glm::vec2 p) {
    S().queue.push_back({Event::Kind::Down, p, KeyCode::None, true, {}});
}
void Input::QueuePointerMove(glm::vec2 p) {
    S().queue.push_back({Event::Kind::Move, p, KeyCode::None, false, {}});
}
void Input::QueuePointerUp(glm::vec2 p) {
    S().queue.push_back({Event::Kind::Up, p, KeyCode::None, false, {}});
}
void Input::QueueKey(KeyCode key, bool down) {
    // Count is the size of the key arrays, so as an index it would lie one past their end.
    if (key == KeyCode::None || key == KeyCode::Count) return;
    S().queue.push_back({Event::Kind::Key, {}, key, down, {}});
}
void Input::QueueText(std::string_view utf8) {
    S().queue.push_back({Event::Kind::Text, {}, KeyCode::None, false, std::string(utf8)});
}

// Clears the one-frame flags first, then applies the queue in arrival order, so the last position
// wins.
void Input::BeginFrame() {
    State& s = S();
    s.downThisFrame = s.upThisFrame = false;
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.text.clear();
    for (Event& e : s.queue) {
        switch (e.kind) {
            case Event::Kind::Down:
                s.position = e.position;
                s.pressed = s.downThisFrame = true;
                break;
            case Event::Kind::Move:
                s.position = e.position;
                break;
            case Event::Kind::Up:
                s.position = e.position;
                s.pressed = false;
                // downThisFrame stays set: a press and release within one frame report both, with
                // pressed false at the end.
                s.upThisFrame = true;
                break;
            case Event::Kind::Key:
                if (e.down) {
                    // Repeated downs of a held key give no new keyDown; only the first one after a
                    // release counts.
                    if (!s.held[Index(e.key)]) s.keyDown[Index(e.key)] = true;
                    s.held[Index(e.key)] = true;
                } else {
                    s.held[Index(e.key)] = false;
                    s.keyUp[Index(e.key)] = true;
                }
                break;
            case Event::Kind::Text:
                s.text += e.text;
                break;
        }
    }
    s.queue.clear();
}

// Queued events are dropped too, and held keys end without a keyUp.
void Input::Reset() {
    State& s = S();
    s.queue.clear();
    s.pressed = s.downThisFrame = s.upThisFrame = false;
    s.held.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.text.clear();
    s.position = glm::vec2(0.0f);
}

}  // namespace engine
