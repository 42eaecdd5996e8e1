/*
 * Fixes the calling rules of Delegate: handlers run in attach order, the caller gets the result of
 * the last one, and the handler list may change during a call. Attach returns a handle, and Detach
 * takes it back to remove that handler. The tests record calls in a vector, so a wrong order fails
 * as well as a missing call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/CallbackDef.h"
#include "net/Delegate.h"

namespace NetWork {
namespace {

TEST(Delegate, CallsEveryHandlerInAttachOrder) {
    CallbackDef::OnCallBack1String onText;
    std::vector<std::string> calls;
    onText.Attach([&](std::string p1) { calls.push_back("a:" + p1); });
    auto b = onText.Attach([&](std::string p1) { calls.push_back("b:" + p1); });
    onText.Attach([&](std::string p1) { calls.push_back("c:" + p1); });
    onText("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:x", "b:x", "c:x"}));

    calls.clear();
    EXPECT_TRUE(onText.Detach(b));
    // A handle works once: after the first Detach nothing is registered under it, and the second
    // reports false.
    EXPECT_FALSE(onText.Detach(b));
    onText("y");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:y", "c:y"}));
    onText.Clear();
    EXPECT_TRUE(onText.IsEmpty());
    onText("z");  // no handler: nothing happens
    EXPECT_EQ(calls.size(), 2u);
}

TEST(Delegate, ResultIsTheLastHandlersAndDefaultWhenEmpty) {
    Delegate<int(int)> twice;
    // With no handler an int delegate returns 0.
    EXPECT_EQ(twice(4), 0);
    twice.Attach([](int v) { return v + 1; });
    twice.Attach([](int v) { return v * 2; });
    // Handlers get the caller's argument, not the previous result: 4 * 2 is 8, while chaining
    // would give (4 + 1) * 2 = 10.
    EXPECT_EQ(twice(4), 8);
    Delegate<int(int)> fromLambda = [](int v) { return -v; };  // a lambda stands for a delegate
    EXPECT_EQ(fromLambda(3), -3);
}

TEST(Delegate, HandlersMayChangeTheDelegateWhileItRuns) {
    CallbackDef::OnCallBackParams0 event;
    std::vector<std::string> calls;
    // Declared ahead of the lambdas, which capture them by reference: both handles are assigned
    // after the first handler has been attached, but before it runs.
    CallbackDef::OnCallBackParams0::Handle self = 0, later = 0;
    self = event.Attach([&] {
        calls.push_back("once");
        event.Detach(self);                               // itself, while running
        event.Detach(later);                              // one that has not run yet: it is skipped
        event.Attach([&] { calls.push_back("added"); });  // first called by the next call
    });
    later = event.Attach([&] { calls.push_back("later"); });
    event.Attach([&] { calls.push_back("last"); });
    event();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "last"}));
    calls.clear();
    event();
    // "once" and "later" are gone by now, so "last" leads and the handler attached during the
    // first call follows it.
    EXPECT_EQ(calls, (std::vector<std::string>{"last", "added"}));
}

}  // namespace
}  // namespace NetWork
