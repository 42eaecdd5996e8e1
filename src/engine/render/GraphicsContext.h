#pragma once
#include <cstdint>

namespace engine {

// Whether a GL context is current, and which one. GPU objects remember the generation they were
// made in: after the context is lost (window closed, Android pause) they are made again from
// their CPU copy instead of using dead names.
class GraphicsContext {
  public:
    static bool available() { return available_; }
    static uint32_t generation() { return generation_; }

    // Only the window calls these.
    static void MarkCreated() {
        available_ = true;
        ++generation_;
    }
    static void MarkLost() {
        available_ = false;
        ++generation_;
    }

  private:
    static inline bool available_ = false;
    static inline uint32_t generation_ = 0;
};

}  // namespace engine
