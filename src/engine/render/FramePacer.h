#pragma once
#include <chrono>

namespace engine {

// Holds a window to its display's frame rate when the swap does not: on a display without
// vsync (a virtual X server, a driver that ignores the swap interval) a swap returns at once
// and the game would draw hundreds of frames a second, burning a core. After each swap the
// pacer says how long to wait so that frames start one period apart; while swaps are seen to
// block for most of a period (real vsync), it asks for no wait at all.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // refreshHz <= 0: the display reports none, 60 is assumed.
    explicit FramePacer(int refreshHz);

    // Called right after a swap that began at swapStart and returned at now; answers how long
    // to wait before the next frame begins.
    Clock::duration AfterSwap(Clock::time_point swapStart, Clock::time_point now);

    Clock::duration period() const { return period_; }
    // True once swaps have shown they wait for the display themselves.
    bool vsyncSeen() const { return vsyncSeen_; }

  private:
    Clock::duration period_;
    Clock::time_point next_{};
    bool started_ = false;
    int blockingSwaps_ = 0, fastSwaps_ = 0;
    bool vsyncSeen_ = false;
};

}  // namespace engine
