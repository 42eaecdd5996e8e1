#pragma once

namespace NetWork {

// Fills the answer-parser registry with the charge and identity-check messages: one parser per
// API path, mapping onto the answer class of that path. The transport calls it when it is
// created, so it is filled before the first request; later calls change nothing.
class ChargeApiParsers {
  public:
    static void Fill();

    ChargeApiParsers() = delete;
};

}  // namespace NetWork
