#pragma once
#include <gtest/gtest.h>

#include <cstdlib>

namespace testsupport {

// The sanitizer run (tools/test.sh --sanitize) sets DASHVALE_TEST_NO_GL: the GL driver's own
// code is not ours to check there, and instrumented it is too slow for the suite.
inline bool GlDriverDisabled() {
    const char* off = std::getenv("DASHVALE_TEST_NO_GL");
    return off && *off && *off != '0';
}

}  // namespace testsupport

// In a test body or a fixture's SetUp: ends the test as skipped when the GL driver is off.
#define DV_SKIP_WITHOUT_GL()                                                                  \
    do {                                                                                      \
        if (::testsupport::GlDriverDisabled()) GTEST_SKIP() << "draws through the GL driver"; \
    } while (0)
