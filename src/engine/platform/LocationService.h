#pragma once
#include <optional>

namespace engine {

class Settings;

// Device position. A phone build installs a Platform (the Android glue over its location
// manager, coarse position only: the game wants the country) with SetPlatform, which then
// answers every call. On the desktop there is none: the service reports NotAvailable and never
// starts, unless a fixed position is set (the setting "desktopLocation" = "latitude,longitude",
// or a test), which then stands for a device whose user enabled location services and which
// finds itself there.
class LocationService {
  public:
    enum class Status { Stopped, Initializing, Running, Failed, NotAvailable };
    struct Position {
        double latitude = 0.0;
        double longitude = 0.0;
    };
    class Platform {
      public:
        virtual ~Platform() = default;
        virtual bool IsEnabledByUser() const = 0;
        virtual void Start() = 0;
        virtual void Stop() = 0;
        virtual Status GetStatus() const = 0;
        virtual std::optional<Position> LastPosition() const = 0;
    };

    bool IsEnabledByUser() const { return platform_ ? platform_->IsEnabledByUser() : fixed_.has_value(); }
    void Start() {
        if (platform_)
            platform_->Start();
        else if (fixed_)
            status_ = Status::Running;
    }
    void Stop() {
        if (platform_)
            platform_->Stop();
        else if (fixed_)
            status_ = Status::Stopped;
    }
    Status GetStatus() const {
        if (platform_) return platform_->GetStatus();
        return fixed_ ? status_ : Status::NotAvailable;
    }
    std::optional<Position> LastPosition() const {
        if (platform_) return platform_->LastPosition();
        return status_ == Status::Running ? fixed_ : std::nullopt;
    }
    // Not owned; nullptr goes back to the desktop form.
    void SetPlatform(Platform* platform) { platform_ = platform; }

    // A fixed position for desktop runs; nothing switches the service off again.
    void SetDesktopPosition(std::optional<Position> position) {
        fixed_ = position;
        status_ = Status::Stopped;
    }
    // Reads "desktopLocation"; a value that is not two numbers in range is refused with a log line.
    void ApplySettings(const Settings& settings);

  private:
    Platform* platform_ = nullptr;
    std::optional<Position> fixed_;
    Status status_ = Status::Stopped;
};

}  // namespace engine
