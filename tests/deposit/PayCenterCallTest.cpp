/*
 * Checks how a time zone name is worked out from a standard name and a display name handed in by a
 * replaceable source, and when the answer is kept in a static string. Cache and source are shared
 * by the whole process, so every row of the table clears the cache first and the test empties both
 * at the end.
 */
#include <gtest/gtest.h>

#include "deposit/PayCenterCall.h"

using NetWork::PayCenterCall;

namespace {

struct ZoneCase {
    const char* standardName;
    const char* displayName;
    const char* expected;
    bool cached;
};

TEST(PayCenterCallTimezone, MapsAbbreviationsCachesOnlyTableHits) {
    EXPECT_EQ(PayCenterCall::timezoneNames().size(), 48u);
    for (const ZoneCase& c : {ZoneCase{"PST", "", "America/Los_Angeles", true},
                              ZoneCase{"WIT", "(Asia/Jakarta)", "Asia/Jakarta", true},
                              ZoneCase{"XYZ", "(UTC+04:30) Kabul", "UTC+04:30", false},
                              ZoneCase{"XYZ", "no brackets", "", false}}) {
        PayCenterCall::timezone.clear();
        PayCenterCall::SetZoneSource([&] { return PayCenterCall::ZoneInfo{c.standardName, c.displayName}; });
        EXPECT_EQ(PayCenterCall::Timezone(), c.expected) << c.standardName << " " << c.displayName;
        EXPECT_EQ(PayCenterCall::timezone, c.cached ? c.expected : "");
    }
    // Once cached, the zone source is not asked again.
    PayCenterCall::timezone = "Asia/Tokyo";
    PayCenterCall::SetZoneSource([] { return PayCenterCall::ZoneInfo{"PST", ""}; });
    EXPECT_EQ(PayCenterCall::Timezone(), "Asia/Tokyo");
    PayCenterCall::SetZoneSource({});
    PayCenterCall::timezone.clear();
}

TEST(PayCenterCallTimezone, SystemZoneFollowsTz) {
    setenv("TZ", "America/Los_Angeles", 1);
    auto zone = PayCenterCall::SystemZone();
    unsetenv("TZ");
    // Removing the variable is not enough: tzset makes the C library read it again.
    tzset();
    EXPECT_EQ(zone.standardName, "PST");
    EXPECT_EQ(zone.displayName, "(America/Los_Angeles)");
}

}  // namespace
