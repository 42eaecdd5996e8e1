#pragma once
#include <optional>

namespace engine {

// Device position. Desktop builds have none: the service reports NotAvailable and never starts;
// a phone build puts the platform's location manager behind the same calls.
class LocationService {
  public:
    enum class Status { Stopped, Initializing, Running, Failed, NotAvailable };
    struct Position {
        double latitude = 0.0;
        double longitude = 0.0;
    };

    bool IsEnabledByUser() const { return false; }
    void Start() {}
    void Stop() {}
    Status GetStatus() const { return Status::NotAvailable; }
    std::optional<Position> LastPosition() const { return std::nullopt; }
};

}  // namespace engine
