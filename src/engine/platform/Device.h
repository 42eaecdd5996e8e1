#pragma once
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/LocalNotifications.h"
#include "engine/platform/LocationService.h"

namespace engine {

class PreferenceStore;

// Services of the device the game runs on. Main thread only.
class Device {
  public:
    // Opens an address that passed OpenURL's checks (tests record it instead).
    using Opener = std::function<bool(const std::string& address)>;
    using Listener = std::function<void(bool)>;
    using Clock = std::function<std::time_t()>;
    enum class PermissionState { Granted, Denied, NotAvailable };

    explicit Device(PreferenceStore& store);
    // The device of the process, keeping its identifier in PreferenceStore::Default().
    static Device& Instance();

    // 32 hex digits from a secure random source, made at the first call and kept in the store.
    std::string UniqueIdentifier();
    std::string Model() const;
    std::string OperatingSystem() const;
    // ISO 639-1 code from LC_ALL, LC_MESSAGES or LANG; "en" when unknown.
    std::string SystemLanguage() const;
    // The English name of that language ("English", "German"); "Unknown" when not known.
    std::string SystemLanguageName() const;
    // The build's version (the CMake project version) unless set otherwise.
    void SetApplicationVersion(std::string version) { appVersion_ = std::move(version); }
    const std::string& ApplicationVersion() const { return appVersion_; }

    // Unix seconds and the local calendar time (tm_gmtoff and tm_zone give the time zone).
    std::time_t Now() const;
    std::tm LocalTime() const;
    void SetClock(Clock clock) { clock_ = std::move(clock); }  // empty: the system clock

    // Opens an http, https or mailto address in the system browser or mail client through
    // SDL_OpenURL (xdg-open on Linux, an ACTION_VIEW intent on Android). Other schemes are
    // refused with a log line. Spaces, controls and non-ASCII bytes are percent-encoded first.
    bool OpenURL(const std::string& url);
    void SetOpener(Opener opener) { opener_ = std::move(opener); }  // empty: SDL_OpenURL

    // The system clipboard while SDL video runs, else a buffer of this process.
    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    int AddFocusListener(Listener listener);
    int AddPauseListener(Listener listener);
    void RemoveListener(int id);
    // Called by the app's event loop.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    bool HasFocus() const { return hasFocus_; }
    bool IsPaused() const { return paused_; }

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Runtime permissions and location: facades that report NotAvailable on desktop.
    PermissionState Permission(const std::string& name) const;
    PermissionState RequestPermission(const std::string& name);
    LocationService& Location() { return location_; }
    // Reminders shown by the device at a later time, on this device's clock.
    LocalNotifications& Notifications() { return notifications_; }

  private:
    static bool SystemOpenURL(const std::string& address);
    struct Subscription {
        int id;
        bool focus;
        Listener listener;
    };
    void Notify(bool focus, bool value);

    PreferenceStore& store_;
    std::string appVersion_;
    Clock clock_;
    Opener opener_;
    std::string clipboard_;
    std::vector<Subscription> listeners_;
    int nextListenerId_ = 1;
    bool hasFocus_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    LocationService location_;
    LocalNotifications notifications_{[this] { return Now(); }};
};

}  // namespace engine
