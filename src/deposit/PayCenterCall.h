#pragma once
#include <functional>
#include <map>
#include <string>

namespace NetWork {

// The device's time-zone name as the payment center wants it ("America/Los_Angeles").
class PayCenterCall {
  public:
    // Abbreviation of the zone's standard time → zone name.
    static const std::map<std::string, std::string>& timezoneNames();
    static inline std::string timezone;  // cached answer, "" at start

    static std::string Timezone();

    // Where the zone comes from. The desktop gives the C library's standard-time abbreviation
    // and, as display name, "(<zone name>)" when the system names its zone (TZ or /etc/localtime).
    struct ZoneInfo {
        std::string standardName;
        std::string displayName;
    };
    using ZoneSource = std::function<ZoneInfo()>;
    static void SetZoneSource(ZoneSource source);  // tests; empty restores the system's
    static ZoneInfo SystemZone();

  private:
    static inline ZoneSource zoneSource_;
};

}  // namespace NetWork
