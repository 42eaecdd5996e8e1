#include "engine/render/FramePacer.h"

namespace engine {
namespace {

// Swaps judged before deciding that the display paces frames itself.
constexpr int kJudgedSwaps = 30;

}  // namespace

FramePacer::FramePacer(int refreshHz)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / static_cast<double>(refreshHz > 0 ? refreshHz : 60)))) {}

FramePacer::Clock::duration FramePacer::AfterSwap(Clock::time_point swapStart, Clock::time_point now) {
    if (!vsyncSeen_ && blockingSwaps_ + fastSwaps_ < kJudgedSwaps) {
        // A swap that waited for more than half a frame is a swap that waited for the display.
        (now - swapStart > period_ / 2 ? blockingSwaps_ : fastSwaps_)++;
        if (blockingSwaps_ + fastSwaps_ == kJudgedSwaps) vsyncSeen_ = blockingSwaps_ > fastSwaps_;
    }
    if (vsyncSeen_) return Clock::duration::zero();
    // Frames start on a fixed beat; a frame that overran by more than a period starts a new
    // beat instead of rushing to catch up.
    if (!started_ || now - next_ > period_) {
        started_ = true;
        next_ = now + period_;
        return Clock::duration::zero();
    }
    const Clock::duration wait = next_ > now ? next_ - now : Clock::duration::zero();
    next_ += period_;
    return wait;
}

}  // namespace engine
