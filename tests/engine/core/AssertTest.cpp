/*
 * Checks the two kinds of guard: assertions, which go to a replaceable handler and exist only in
 * builds that enable them, and failed-condition checks, which log and return early in every build.
 * Small helper functions wrap each macro so that a test can see both the report and whether the
 * code went on. The assert handler is global, so tests that replace it either restore it or do so
 * in a child process.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace {

// Returns the index even when it is out of range, which lets a test see that execution continued
// once the handler returned.
int Checked(int index, int size) {
    DV_ASSERT_MSG(index >= 0 && index < size, "index out of range");
    return index;
}

int Guarded(const int* value) {
    // Returns -1 before the dereference below, so a null pointer is never read.
    DV_FAIL_COND_V(value == nullptr, -1, "no value to read");
    return *value;
}

// Counts the calls that got past the guard. It is shared, so the test resets it before use.
int voidCalls = 0;
void GuardedVoid(bool broken) {
    DV_FAIL_COND(broken, "broken");
    ++voidCalls;
}

// Installs a handler that records, and puts the test main's handler back afterwards.
class RecordingHandler {
  public:
    RecordingHandler() {
        // The handler captures this object, so it must not stay installed beyond the object's
        // life; the destructor puts the previous one back. A null message is recorded as empty
        // text.
        previous_ = engine::SetAssertHandler([this](const engine::AssertFailure& f) {
            failures.push_back(std::string(f.condition) + "|" + (f.message ? f.message : "") + "|" +
                               std::to_string(f.line));
        });
    }
    ~RecordingHandler() { engine::SetAssertHandler(std::move(previous_)); }
    std::vector<std::string> failures;

  private:
    engine::AssertHandler previous_;
};

}  // namespace

TEST(Assert, AFailedAssertionGoesToTheInstalledHandlerWithConditionMessageAndLine) {
    if (!DASHVALE_ASSERTS) GTEST_SKIP() << "a Release build checks no assertion";
    RecordingHandler handler;
    EXPECT_EQ(Checked(1, 3), 1);
    EXPECT_TRUE(handler.failures.empty());
    EXPECT_EQ(Checked(3, 3), 3) << "the handler returned: the code goes on as a release build would";
    ASSERT_EQ(handler.failures.size(), 1u);
    // Searching backwards from position 0 tests for a prefix. The line number after the last bar
    // is left out, so moving the helper does not break the test.
    EXPECT_EQ(handler.failures[0].rfind("index >= 0 && index < size|index out of range|", 0), 0u)
        << handler.failures[0];
}

TEST(Assert, TheTestMainTurnsAFailedAssertionIntoATestFailure) {
    if (!DASHVALE_ASSERTS) GTEST_SKIP() << "a Release build checks no assertion";
    // No handler is installed here, so the failure must come from the one set by the test main.
    // The macro catches it and expects exactly one.
    EXPECT_NONFATAL_FAILURE(Checked(-1, 3),
                            "DV_ASSERT(index >= 0 && index < size) failed: index out of range");
}

TEST(Assert, AFailedConditionLogsItsConditionAndReturnsInEveryBuild) {
    LogCapture log;
    const int seven = 7;
    EXPECT_EQ(Guarded(&seven), 7);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(Guarded(nullptr), -1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.lines[0].text.find("value == nullptr (no value to read)"), std::string::npos)
        << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find("AssertTest.cpp:"), std::string::npos) << log.lines[0].text;

    voidCalls = 0;
    GuardedVoid(false);
    GuardedVoid(true);
    // Only the unbroken call reached the increment.
    EXPECT_EQ(voidCalls, 1);
    EXPECT_TRUE(log.HasError("broken"));
}

TEST(AssertDeathTest, WithoutAHandlerAFailedAssertionLogsAndAborts) {
    if (!DASHVALE_ASSERTS) GTEST_SKIP() << "a Release build checks no assertion";
    // Under an emulator (tools/cross-arm64.sh) the test binary cannot be started again from
    // inside itself: the child is forked only.
    GTEST_FLAG_SET(death_test_style, std::getenv("DASHVALE_TEST_LAUNCHER") ? "fast" : "threadsafe");
    // The statement runs in a child process, so clearing the handler there leaves this process as
    // it was. The pattern is matched against the child's error output, with the brackets escaped
    // as literal text.
    EXPECT_DEATH(
        {
            engine::SetAssertHandler({});
            Checked(5, 3);
        },
        "assertion failed: .*AssertTest.cpp:[0-9]+: index >= 0 && index < size \\(index out of range\\)");
}
