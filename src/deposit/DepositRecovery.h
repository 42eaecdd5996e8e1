#pragma once
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace NetWork {

// Asks the back end, once at start, about every order the last session left pending (its
// outcome never arrived: the game closed, the answer was lost) and credits the paid ones,
// once each (DepositLedger). Failed and cancelled orders are forgotten; others are asked about
// again at later starts, up to DepositLedger's limits. One request at a time, as the
// transports send one per API path.
class DepositRecovery : public engine::Component {
  public:
    void Start() override;
    bool finished() const { return finished_; }

  private:
    engine::Task Run();
    bool finished_ = false;
};

}  // namespace NetWork
