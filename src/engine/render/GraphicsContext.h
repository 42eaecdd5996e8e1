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
        framePending_ = false;
        presenter_ = nullptr;
        presenterOwner_ = nullptr;
    }

    // A drawn frame is shown by whoever drives the frames (the app swaps after each step). A
    // renderer about to draw over a frame that nobody showed shows it first, through the
    // window's presenter, so runs that only step the world (scripted rendered runs) still
    // complete every frame instead of piling up the driver's unfinished work.
    using Presenter = void (*)(void* owner);
    static void SetPresenter(Presenter presenter, void* owner) {
        presenter_ = presenter;
        presenterOwner_ = owner;
    }
    static void MarkFrameDrawn() { framePending_ = true; }
    static void MarkFrameShown() { framePending_ = false; }
    static bool framePending() { return framePending_; }
    static void ShowPendingFrame() {
        if (framePending_ && presenter_) presenter_(presenterOwner_);
        framePending_ = false;
    }

  private:
    static inline bool available_ = false;
    static inline uint32_t generation_ = 0;
    static inline bool framePending_ = false;
    static inline Presenter presenter_ = nullptr;
    static inline void* presenterOwner_ = nullptr;
};

}  // namespace engine
