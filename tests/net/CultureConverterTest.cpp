#include <gtest/gtest.h>

#include "net/CultureConverter.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace NetWork {
namespace {

TEST(CultureConverter, ReadsEnUsNumbers) {
    const std::pair<const char*, double> good[] = {{"12", 12},        {"9.99", 9.99}, {" -2.5e1 ", -25},
                                                   {"+3", 3},         {".5", 0.5},    {"1,234.5", 1234.5},
                                                   {"1,000,000", 1e6}};
    for (auto [text, value] : good) {
        EXPECT_EQ(CultureConverter::ToDouble(text), value) << text;
        // The expected value is narrowed to float first, because 9.99 has a different nearest
        // value in float than in double.
        EXPECT_EQ(CultureConverter::ToSingle(text), static_cast<float>(value)) << text;
    }
    for (const char* bad : {"", "abc", "1.2.3", ",5", "9,99€", "inf", "nan", "0x10", "1 000"}) {
        // A fresh capture per text, so that a warning from an earlier one cannot satisfy this
        // check.
        LogCapture log;
        EXPECT_FALSE(CultureConverter::ToDouble(bad)) << bad;
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "CultureConverter")) << bad;
    }
}

TEST(CultureConverter, ReadsJsonValues) {
    EXPECT_EQ(CultureConverter::ToDouble(JsonValue(2.5)), 2.5);
    EXPECT_EQ(CultureConverter::ToDouble(JsonValue(7)), 7);
    EXPECT_EQ(CultureConverter::ToDouble(JsonValue("4.25")), 4.25);
    EXPECT_EQ(CultureConverter::ToDouble(JsonValue(true)), 1);
    // A null value reads as 0, whereas the array below is a failure.
    EXPECT_EQ(CultureConverter::ToDouble(JsonValue()), 0);
    LogCapture log;
    EXPECT_FALSE(CultureConverter::ToDouble(JsonValue::MakeArray()));
    EXPECT_FALSE(CultureConverter::ToSingle(JsonValue("x")));
}

}  // namespace
}  // namespace NetWork
