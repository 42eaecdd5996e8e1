/*
 * Tracks a form's open payment request from Begin to its one Settle. Begin replaces current_
 * unasked, so callers check InFlight() first.
 */
#include "deposit/PaymentAttempts.h"

namespace NetWork {

std::shared_ptr<PaymentAttempt> PaymentAttempts::Begin(std::shared_ptr<Commodity> pack,
                                                       TransportWatch watch) {
    auto attempt = std::make_shared<PaymentAttempt>();
    attempt->pack = std::move(pack);
    attempt->watch = std::move(watch);
    current_ = attempt;
    return attempt;
}

bool PaymentAttempts::Settle(const std::shared_ptr<PaymentAttempt>& attempt) {
    if (attempt->settled) return false;
    attempt->settled = true;
    // An older attempt's answer must not close a newer one.
    if (current_ == attempt) current_.reset();
    return true;
}

std::shared_ptr<PaymentAttempt> PaymentAttempts::TakeAbandoned() {
    if (!current_ || !current_->watch.Gone()) return nullptr;
    // The copy keeps the attempt alive while Settle resets current_.
    std::shared_ptr<PaymentAttempt> attempt = current_;
    Settle(attempt);
    return attempt;
}

}  // namespace NetWork
