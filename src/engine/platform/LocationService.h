#pragma once
#include <optional>

namespace engine {

class Settings;

// Device position. A phone build puts the platform's location manager behind these calls. On
// the desktop there is none: the service reports NotAvailable and never starts, unless a fixed
// position is set (the setting "desktopLocation" = "latitude,longitude", or a test), which then
// stands for a device whose user enabled location services and which finds itself there.
class LocationService {
  public:
    enum class Status { Stopped, Initializing, Running, Failed, NotAvailable };
    struct Position {
        double latitude = 0.0;
        double longitude = 0.0;
    };

    bool IsEnabledByUser() const { return fixed_.has_value(); }
    void Start() {
        if (fixed_) status_ = Status::Running;
    }
    void Stop() {
        if (fixed_) status_ = Status::Stopped;
    }
    Status GetStatus() const { return fixed_ ? status_ : Status::NotAvailable; }
    std::optional<Position> LastPosition() const {
        return status_ == Status::Running ? fixed_ : std::nullopt;
    }

    // A fixed position for desktop runs; nothing switches the service off again.
    void SetDesktopPosition(std::optional<Position> position) {
        fixed_ = position;
        status_ = Status::Stopped;
    }
    // Reads "desktopLocation"; a value that is not two numbers in range is refused with a log line.
    void ApplySettings(const Settings& settings);

  private:
    std::optional<Position> fixed_;
    Status status_ = Status::Stopped;
};

}  // namespace engine
