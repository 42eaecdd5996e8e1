// The main of every test executable: GoogleTest, with a failed DV_ASSERT failing the running test
// (at the assertion's file and line) instead of aborting the whole executable.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assert.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::SetAssertHandler([](const engine::AssertFailure& failure) {
        std::string text = std::string("DV_ASSERT(") + failure.condition + ") failed";
        if (failure.message) text += std::string(": ") + failure.message;
        ADD_FAILURE_AT(failure.file, failure.line) << text;
    });
    return RUN_ALL_TESTS();
}
