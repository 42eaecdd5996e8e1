#pragma once
#include <string>

namespace NetWork {

// Tells when a request will never be answered. Both transports hold a request's API path while
// it is being sent or waits for a retry, and some outcomes end without any callback (a pay-center
// transport failure, a duplicate request, a few server codes). Once the path is free and the
// answer has not come, none will.
class TransportWatch {
  public:
    TransportWatch() = default;
    TransportWatch(bool payCenter, std::string api) : payCenter_(payCenter), api_(std::move(api)) {}

    // False while the transport still holds the path.
    bool Gone() const;

  private:
    bool payCenter_ = false;
    std::string api_;
};

}  // namespace NetWork
