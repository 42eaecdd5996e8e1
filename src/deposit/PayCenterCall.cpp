/*
 * Finds a zone name for the device in two steps: the standard-time abbreviation is looked up in a
 * table, and failing that the name is cut out of the brackets of the display name. Both texts come
 * from zoneSource_ when it is set, otherwise from SystemZone. Only a table hit is cached in
 * timezone.
 */
#include "deposit/PayCenterCall.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace NetWork {

const std::map<std::string, std::string>& PayCenterCall::timezoneNames() {
    // Daylight and standard abbreviations lead to the same zone, as EDT and EST both do to
    // America/New_York.
    static const std::map<std::string, std::string> table = {
        {"ADT", "America/Halifax"},
        {"AKDT", "America/Juneau"},
        {"AKST", "America/Juneau"},
        {"ART", "America/Argentina/Buenos_Aires"},
        {"AST", "America/Halifax"},
        {"BDT", "Asia/Dhaka"},
        {"BRST", "America/Sao_Paulo"},
        {"BRT", "America/Sao_Paulo"},
        {"BST", "Europe/London"},
        {"CAT", "Africa/Harare"},
        {"CDT", "America/Chicago"},
        {"CEST", "Europe/Paris"},
        {"CET", "Europe/Paris"},
        {"CLST", "America/Santiago"},
        {"CLT", "America/Santiago"},
        {"COT", "America/Bogota"},
        {"CST", "America/Chicago"},
        {"EAT", "Africa/Addis_Ababa"},
        {"EDT", "America/New_York"},
        {"EEST", "Europe/Istanbul"},
        {"EET", "Europe/Istanbul"},
        {"EST", "America/New_York"},
        {"GMT", "GMT"},
        {"GST", "Asia/Dubai"},
        {"HKT", "Asia/Hong_Kong"},
        {"HST", "Pacific/Honolulu"},
        {"ICT", "Asia/Bangkok"},
        {"IRST", "Asia/Tehran"},
        {"IST", "Asia/Calcutta"},
        {"JST", "Asia/Tokyo"},
        {"KST", "Asia/Seoul"},
        {"MDT", "America/Denver"},
        {"MSD", "Europe/Moscow"},
        {"MSK", "Europe/Moscow"},
        {"MST", "America/Denver"},
        {"NZDT", "Pacific/Auckland"},
        {"NZST", "Pacific/Auckland"},
        {"PDT", "America/Los_Angeles"},
        {"PET", "America/Lima"},
        {"PHT", "Asia/Manila"},
        {"PKT", "Asia/Karachi"},
        {"PST", "America/Los_Angeles"},
        {"SGT", "Asia/Singapore"},
        {"UTC", "UTC"},
        {"WAT", "Africa/Lagos"},
        {"WEST", "Europe/Lisbon"},
        {"WET", "Europe/Lisbon"},
        {"WIT", "Asia/Jakarta"},
    };
    return table;
}

// A cached timezone is returned before the source is asked, so a new source has no effect until
// that string is empty.
void PayCenterCall::SetZoneSource(ZoneSource source) {
    zoneSource_ = std::move(source);
}

PayCenterCall::ZoneInfo PayCenterCall::SystemZone() {
    tzset();
    ZoneInfo info;
    info.standardName = tzname[0] ? tzname[0] : "";
    std::string zone;
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        // POSIX allows a leading colon in TZ: ":Europe/Paris" becomes "Europe/Paris".
        zone = tz[0] == ':' ? tz + 1 : tz;
    } else {
        std::error_code ec;
        auto target = std::filesystem::read_symlink("/etc/localtime", ec).string();
        auto at = target.find("zoneinfo/");
        // "zoneinfo/" has 9 characters, so "/usr/share/zoneinfo/Europe/Paris" leaves
        // "Europe/Paris". A path that is no link sets ec and leaves the zone empty.
        if (!ec && at != std::string::npos) zone = target.substr(at + 9);
    }
    if (!zone.empty()) info.displayName = "(" + zone + ")";
    return info;
}

std::string PayCenterCall::Timezone() {
    if (!timezone.empty()) return timezone;
    ZoneInfo zone = zoneSource_ ? zoneSource_() : SystemZone();
    auto it = timezoneNames().find(zone.standardName);
    if (it != timezoneNames().end()) {
        timezone = it->second;
        return timezone;
    }
    auto open = zone.displayName.find('(');
    auto close = open == std::string::npos ? std::string::npos : zone.displayName.find(')', open + 1);
    // "(Australia/Sydney)" has its brackets at 0 and 17, so substr(1, 16) gives the name. Without
    // a pair of brackets the answer is "" and the next call asks again.
    if (close != std::string::npos) return zone.displayName.substr(open + 1, close - open - 1);
    return timezone;
}

}  // namespace NetWork
