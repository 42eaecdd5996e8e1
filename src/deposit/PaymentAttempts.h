#pragma once
#include <memory>

#include "deposit/TransportWatch.h"

namespace NetWork {

class Commodity;

// One payment request and what its answer must do.
struct PaymentAttempt {
    std::shared_ptr<Commodity> pack;
    TransportWatch watch;
    bool confirming = false;  // the question whether an order was paid
    bool browser = false;     // that question after a return from the system browser
    bool settled = false;
};

// At most one payment request of a form is open at a time: a second press while one runs would
// be a second charge. Every answer settles its attempt once; an answer that comes after the
// attempt was given up on (the transport let go without calling back) changes nothing.
class PaymentAttempts {
  public:
    std::shared_ptr<PaymentAttempt> Begin(std::shared_ptr<Commodity> pack, TransportWatch watch);
    // The attempt's answer came: false when it was settled already and must be ignored.
    bool Settle(const std::shared_ptr<PaymentAttempt>& attempt);
    // The open attempt, settled, when its transport holds it no longer: no answer will come.
    std::shared_ptr<PaymentAttempt> TakeAbandoned();
    bool InFlight() const { return static_cast<bool>(current_); }
    PaymentAttempt* current() const { return current_.get(); }

  private:
    std::shared_ptr<PaymentAttempt> current_;
};

}  // namespace NetWork
