#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "engine/core/Random.h"
#include "net/HelperFuncs.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace NetWork {
namespace {

TEST(HelperFuncs, AutoDoubleCashExamples) {
    // Amounts go up to the next cent: 1.0001 gives 1.01, 0.004 gives 0.01, and -1.234 gives -1.23
    // because up means toward positive infinity. An excess as small as 0.00001 is dropped, so
    // 1.00001 gives 1 and the binary error in values such as 2.05 adds no cent. Trailing zeros are
    // left off, and a tiny negative amount prints "0" without a sign.
    const std::pair<double, const char*> cases[] = {
        {10, "10"},     {1.5, "1.5"},   {9.99, "9.99"},           {2.05, "2.05"},    {1.0001, "1.01"},
        {1.00001, "1"}, {19.999, "20"}, {0.004, "0.01"},          {-1.234, "-1.23"}, {0, "0"},
        {1.1, "1.1"},   {0.1, "0.1"},   {1234567.5, "1234567.5"}, {-0.00001, "0"},   {4.99, "4.99"},
    };
    for (auto [cash, text] : cases) EXPECT_EQ(HelperFuncs::AutoDoubleCash(cash), text) << cash;
}

// Sets TZ for one scope and then puts the earlier state back. tzset makes the C library read the
// variable again after both changes. The environment belongs to the whole process, so no other
// thread may use local time meanwhile.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        const char* old = std::getenv("TZ");
        hadOld_ = old != nullptr;
        // Copied before setenv, which may change the storage that getenv points to.
        if (hadOld_) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (hadOld_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    // Tells an unset TZ from an empty one, so the destructor can unset the variable instead of
    // leaving it empty.
    bool hadOld_ = false;
    std::string old_;
};

// Counts from the Unix epoch in UTC and is therefore unaffected by TZ; the tests add the zone's
// offset themselves.
long long UnixMillisecondsNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The time stamp reads "now" as a wall-clock time: Unix milliseconds shifted by the UTC offset.
TEST(HelperFuncs, TimeStampIsLocalWallClockMilliseconds) {
    // POSIX zone strings count hours west of Greenwich, so the sign looks reversed: "-5:30" is
    // ahead of UTC by 330 * 60000 = 19800000 ms, and "3" is behind it by 180 * 60000 = 10800000
    // ms.
    const std::pair<const char*, long long> zones[] = {
        {"UTC0", 0}, {"<+0530>-5:30", 19800000}, {"<-03>3", -10800000}};
    for (auto [zone, offset] : zones) {
        ScopedTimeZone tz(zone);
        // Reading the clock on both sides of the call gives exact bounds, with no guessed
        // tolerance.
        long long before = UnixMillisecondsNow();
        long long stamp = std::stoll(HelperFuncs::GetTimeStamp());
        long long after = UnixMillisecondsNow();
        EXPECT_GE(stamp, before + offset) << zone;
        EXPECT_LE(stamp, after + offset) << zone;
    }
}

// Empty fields between separators are kept, but a separator at the very end adds none: "a--b"
// gives three fields and "a-" gives one.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::stringstream stream(text);
    for (std::string field; std::getline(stream, field, separator);) fields.push_back(field);
    return fields;
}

TEST(HelperFuncs, OrderIdHoldsDateStampSerialAndUser) {
    ScopedTimeZone tz("<+0530>-5:30");
    std::string id = HelperFuncs::GenerateOrderId(23456);
    auto fields = Split(id, '-');
    // Fatal on a mismatch, because the lines below index up to fields[5].
    ASSERT_EQ(fields.size(), 6u) << id;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Converts in the zone set above, so the date fields are compared with the local day rather
    // than the UTC day.
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    EXPECT_EQ(fields[0], std::to_string(local.tm_year + 1900));
    EXPECT_EQ(fields[1], std::to_string(local.tm_mon + 1)) << "month without a leading zero";
    EXPECT_EQ(fields[2], std::to_string(local.tm_mday)) << "day without a leading zero";
    // The stamp carries the +5:30 offset; 5000 ms leaves room for the time between making the id
    // and this reading. Values of this size convert to double exactly.
    EXPECT_NEAR(static_cast<double>(std::stoll(fields[3])),
                static_cast<double>(UnixMillisecondsNow() + 19800000), 5000);
    int serial = std::stoi(fields[4]);
    EXPECT_GE(serial, 100000);
    EXPECT_LE(serial, 999998);
    EXPECT_EQ(fields[5], "23456");
}

TEST(HelperFuncs, RandomIdsUseTheDistinctIdTable) {
    // Puts the engine's generator in a known state, so what is drawn from it below repeats from
    // run to run.
    engine::Random::InitState(7);
    std::string ids = HelperFuncs::CreateRandomIds(32);
    EXPECT_EQ(ids.size(), 32u);
    EXPECT_EQ(ids.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos) << ids;
    EXPECT_NE(ids, HelperFuncs::CreateRandomIds(32));
    // A length of zero or less yields empty text rather than an error.
    EXPECT_EQ(HelperFuncs::CreateRandomIds(0), "");
    EXPECT_EQ(HelperFuncs::CreateRandomIds(-3), "");
}

TEST(HelperFuncs, EmailAddresses) {
    // A second dot in the domain is accepted when the labels after the first are short:
    // "mail.co.uk" passes, while "mail.example.com" fails on the seven letters of "example". The
    // whole text has to match, so one trailing space is enough to refuse it.
    const std::pair<const char*, bool> cases[] = {
        {"john.doe@example.com", true},
        {"John.Doe@Example.COM", true},  // judged in lower case
        {"a_b-c@mail.co.uk", true},
        {"x@domain.io", true},
        {"user@nodot", false},
        {"user@example.info", false},      // four-letter top-level label
        {"user@mail.example.com", false},  // middle label longer than three letters
        {"user@sub-domain.com", false},    // no "-" in the domain
        {"us er@example.com", false},
        {"@example.com", false},
        {"user@example.com ", false},
        {"", false},
    };
    for (auto [text, ok] : cases) EXPECT_EQ(HelperFuncs::IsEmailString(text), ok) << text;
    // Far longer than any address: refused without handing it to the regex engine.
    EXPECT_FALSE(HelperFuncs::IsEmailString(std::string(100000, 'a') + "@example.com"));
}

TEST(HelperFuncs, CharacterPredicates) {
    using Predicate = bool (*)(char32_t);
    // One row per predicate. The refused characters include near misses such as "/", which stands
    // just before "0" in ASCII and would expose a digit range that starts one too low.
    struct Case {
        const char* name;
        Predicate predicate;
        const char* accepted;
        const char* refused;
    };
    const Case cases[] = {
        {"IsNumberChar", HelperFuncs::IsNumberChar, "0189", "a .+/"},
        {"IsCardNumberChar", HelperFuncs::IsCardNumberChar, "09 ", "a-/"},
        {"IsCardDateChar", HelperFuncs::IsCardDateChar, "09/", "a -"},
        {"IsCreditDateChar", HelperFuncs::IsCreditDateChar, "09/", "a -"},
        {"IsPhoneNumberChar", HelperFuncs::IsPhoneNumberChar, "09+", "a -("},
        {"IsEnNameChar", HelperFuncs::IsEnNameChar, "azAZ", "0 .-"},
        {"IsCountryCodeChar", HelperFuncs::IsCountryCodeChar, "azAZ", "0 "},
        {"IsLetterNumberChar", HelperFuncs::IsLetterNumberChar, "aZ09", " _."},
        {"IsAccountChar", HelperFuncs::IsAccountChar, "aZ09", " _@"},
        {"IsCityChar", HelperFuncs::IsCityChar, "aZ ", "0-."},
        {"IsStateChar", HelperFuncs::IsStateChar, "aZ ", "0-."},
        {"IsLetterNameChar", HelperFuncs::IsLetterNameChar, "aZ09 ._", "-@,"},
        {"IsEmailChar", HelperFuncs::IsEmailChar, "aZ09-.@_", " +,"},
    };
    for (const auto& c : cases) {
        for (const char* p = c.accepted; *p; ++p)
            EXPECT_TRUE(c.predicate(static_cast<char32_t>(*p))) << c.name << " '" << *p << "'";
        for (const char* p = c.refused; *p; ++p)
            EXPECT_FALSE(c.predicate(static_cast<char32_t>(*p))) << c.name << " '" << *p << "'";
        EXPECT_FALSE(c.predicate(U'é')) << c.name << ": letters are ASCII only";
    }
}

TEST(HelperFuncs, CashCharacters) {
    // Here typed is the text already entered and c the character to be added. The row "15" with
    // "$" separates the two functions: IsCashChar accepts the mark and IsCashCharNoMark refuses
    // it. A second "." or "$" is refused by both.
    struct Case {
        const char* typed;
        char32_t c;
        bool cash;
        bool noMark;
    };
    const Case cases[] = {
        {"1.5", U'.', false, false}, {"15", U'$', true, false},  {"15", U'.', true, true},
        {"$15", U'$', false, false}, {"$1.5", U'7', true, true}, {"", U'a', false, false},
        {"", U'-', false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HelperFuncs::IsCashChar(c.typed, c.c), c.cash)
            << c.typed << " + " << static_cast<char>(c.c);
        EXPECT_EQ(HelperFuncs::IsCashCharNoMark(c.typed, c.c), c.noMark)
            << c.typed << " + " << static_cast<char>(c.c);
    }
}

TEST(HelperFuncs, Base64Text) {
    // Three bytes fill four characters exactly; two bytes leave one "=" of padding.
    EXPECT_EQ(HelperFuncs::StringToBase64String("Man"), "TWFu");
    EXPECT_EQ(HelperFuncs::StringToBase64String("Ma"), "TWE=");
    EXPECT_EQ(HelperFuncs::StringToBase64String("nonce"), "bm9uY2U=");
    // Includes multi-byte characters and characters used in URLs and scripts, to show that the
    // round trip keeps the bytes unchanged.
    const std::string text = "window.location='https://pay.example/ok?a=1&b=2'; // ünïcødé";
    EXPECT_EQ(HelperFuncs::Base64StringToString(HelperFuncs::StringToBase64String(text)), text);
    EXPECT_EQ(HelperFuncs::Base64StringToString("TW\r\nFu"), "Man") << "line breaks are skipped";
    // In order: a length that is no multiple of four, padding inside a group, too few bits for one
    // byte, surplus padding, a character outside the alphabet, and data after the padding.
    for (const char* bad : {"TWF", "TW=u", "T===", "TWFu=", "TWFu*", "TWE=TWE="}) {
        LogCapture log;
        EXPECT_FALSE(HelperFuncs::Base64StringToString(bad)) << bad;
        EXPECT_TRUE(log.HasError("Base64StringToString fail")) << bad;
    }
}

TEST(HelperFuncs, DurationTexts) {
    EXPECT_EQ(HelperFuncs::SecondsToTimeString(0), "00:00");
    EXPECT_EQ(HelperFuncs::SecondsToTimeString(65), "01:05");
    EXPECT_EQ(HelperFuncs::SecondsToTimeString(-5), "00:00");
    // Up to and including 86400 seconds the text is a clock, hence "24:00:00". Beyond that it
    // counts days, and hours appear just for the one-day range: 90000 = 86400 + 3600 gives
    // "1Day1h", while 900000 is 10 days and 10 hours but reads "10 Days".
    const std::pair<double, const char*> toDate[] = {
        {0, "00:00:00"},   {3661, "01:01:01"},  {86400, "24:00:00"}, {86401, "1 Day"},
        {90000, "1Day1h"}, {172799, "1Day23h"}, {172800, "2 Days"},  {900000, "10 Days"},
    };
    for (auto [seconds, text] : toDate) EXPECT_EQ(HelperFuncs::TimeSpanToDate(seconds), text) << seconds;
    EXPECT_EQ(HelperFuncs::TimeSpanToFullDate(3661), "01:01:01");
    // The full form keeps the clock next to the days: 3661 = 3600 + 60 + 1 gives 01:01:01.
    EXPECT_EQ(HelperFuncs::TimeSpanToFullDate(86400 + 3661), "1d:01:01:01");
    EXPECT_EQ(HelperFuncs::TimeSpanToFullDate(10 * 86400 + 59), "10d:00:00:59");
}

TEST(HelperFuncs, UserIdComesFromThePaymentConfiguration) {
    {
        LogCapture log;
        // With an empty provider the id falls back to 0 and an error is logged.
        HelperFuncs::SetUserIdProvider({});
        EXPECT_EQ(HelperFuncs::GetUserId(), 0);
        EXPECT_TRUE(log.HasError("GetUserId"));
    }
    HelperFuncs::SetUserIdProvider([] { return 23456; });
    EXPECT_EQ(HelperFuncs::GetUserId(), 23456);
    // The provider is static and would otherwise stay set for tests that run later.
    HelperFuncs::SetUserIdProvider({});
}

}  // namespace
}  // namespace NetWork
