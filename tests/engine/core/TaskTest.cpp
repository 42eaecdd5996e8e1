/*
 * Checks coroutine tasks that components start and the world resumes frame by frame. A task runs
 * at once up to its first wait, then continues during a later Step when its wait is over; an
 * awaited sub-task hands control back to its parent when it ends. Most tests read a log written
 * between the waits, and the world's task count shows whether finished or stopped tasks were
 * removed. The compile-time checks near the end fix which condition types WaitUntil accepts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class Runner : public Component {
  public:
    std::vector<std::string> log;
    bool flag = false;
    int fixedSeen = 0;

    Task Child() {
        log.push_back("child-start");
        co_await WaitForSeconds(0.1f);
        log.push_back("child-end");
    }
    // Goes through one wait of each kind in turn, with a log entry after each, so the last entry
    // tells which wait the task is in.
    Task Main() {
        log.push_back("start");
        co_await NextFrame();
        log.push_back("frame");
        co_await WaitForSeconds(0.5f);
        log.push_back("seconds");
        co_await WaitUntil([this] { return flag; });
        log.push_back("until");
        co_await Child();
        log.push_back("after-child");
        co_await WaitForSecondsRealtime(0.2f);
        log.push_back("realtime");
    }
    Task Quick(const char* name) {
        log.push_back(name);
        // Makes this a coroutine although it waits for nothing, so it ends in the same stretch in
        // which it is awaited.
        co_return;
    }
    // Sub-tasks that end without waiting, awaited at the very start, in the middle and as the
    // last statement, from the first stretch and from a resumed one.
    Task Nested() {
        co_await Quick("quick-1");
        log.push_back("between");
        co_await NextFrame();
        co_await Quick("quick-2");
        co_await Quick("quick-3");
        log.push_back("after-quick");
        co_await Child();
        co_await Quick("quick-last");
    }
    // Has no end of its own: only switching off or destroying its object stops it.
    Task Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
    Task SwitchSelfOff() {
        co_await NextFrame();
        gameObject()->SetActive(false);  // stops this very task while it runs
        // Still runs, because stopping does not cut off the current stretch. The task's frame, and
        // the component it writes to, must therefore stay alive until the next wait.
        log.push_back("after-off");
        co_await NextFrame();
        log.push_back("never");
    }
};

TEST(Tasks, WaitsResumeInOrderOnTheirClocks) {
    World world;
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    r->StartCoroutine(r->Main());
    EXPECT_EQ(r->log, (std::vector<std::string>{"start"})) << "runs at once up to its first wait";
    world.Step(0.02f);
    EXPECT_EQ(r->log.back(), "frame");
    // The 0.5 s wait began at 0.02 s and ends at 0.52 s. This run reaches 0.47 s and the next 0.57
    // s, one on each side.
    world.RunFor(0.45f, 0.05f);
    EXPECT_EQ(r->log.back(), "frame");
    world.RunFor(0.1f, 0.05f);
    EXPECT_EQ(r->log.back(), "seconds");
    world.RunFrames(3, 0.02f);
    EXPECT_EQ(r->log.back(), "seconds");
    r->flag = true;
    // One step both ends the wait on the flag and enters Child, which runs up to its own wait.
    world.Step(0.02f);
    EXPECT_EQ(r->log.back(), "child-start");
    world.RunFor(0.12f, 0.02f);
    EXPECT_EQ(r->log.back(), "after-child");
    Time::timeScale = 0.0f;  // the real-time wait ignores the stopped game clock
    // Eleven frames make 0.22 s of real time, just over the 0.2 s wait.
    world.RunFrames(11, 0.02f);
    EXPECT_EQ(r->log.back(), "realtime");
    Time::timeScale = 1.0f;
    EXPECT_EQ(world.tasks().count(), 0u);
}

TEST(Tasks, SubTasksThatEndWithoutWaitingHandTheirParentBackOnce) {
    World world;
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    r->StartCoroutine(r->Nested());
    EXPECT_EQ(r->log, (std::vector<std::string>{"quick-1", "between"}));
    // A single step carries the task from NextFrame through both quick sub-tasks and into Child,
    // since only a real wait hands control back to the world.
    world.Step(0.02f);
    EXPECT_EQ(r->log, (std::vector<std::string>{"quick-1", "between", "quick-2", "quick-3", "after-quick",
                                                "child-start"}));
    world.RunFor(0.2f, 0.05f);
    EXPECT_EQ(r->log.back(), "quick-last");
    // Six entries so far plus child-end and quick-last. A parent resumed twice by one sub-task
    // would leave extra entries.
    EXPECT_EQ(r->log.size(), 8u);
    EXPECT_EQ(world.tasks().count(), 0u);
}

TEST(Tasks, StopWithTheirObject) {
    World world;
    auto* go = GameObject::Create("R");
    auto* r = go->AddComponent<Runner>();
    r->StartCoroutine(r->Forever());
    world.RunFrames(3, 0.02f);
    EXPECT_EQ(r->log.size(), 3u);
    go->SetActive(false);
    // Tasks are dropped inside SetActive, with no step needed.
    EXPECT_EQ(world.tasks().count(), 0u);
    go->SetActive(true);
    world.RunFrames(3, 0.02f);
    EXPECT_EQ(r->log.size(), 3u) << "deactivation ended the task for good";

    r->StartCoroutine(r->Forever());
    // The object is removed at the end of the next frame, and its task must go with it.
    Object::Destroy(go);
    world.RunFrames(2, 0.02f);
    EXPECT_EQ(world.tasks().count(), 0u);
}

TEST(Tasks, ATaskThatSwitchesItsOwnObjectOffEndsSafely) {
    World world;
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    r->StartCoroutine(r->SwitchSelfOff());
    world.RunFrames(3, 0.02f);
    EXPECT_EQ(r->log, (std::vector<std::string>{"after-off"}));
    EXPECT_EQ(world.tasks().count(), 0u);
}

TEST(Tasks, FixedStepWaitResumesAfterPhysicsStep) {
    World world;
    struct Fixed : Component {
        int resumed = 0;
        Task Loop() {
            for (int i = 0; i < 3; ++i) {
                co_await WaitForFixedUpdate();
                ++resumed;
            }
        }
    };
    auto* f = GameObject::Create("F")->AddComponent<Fixed>();
    f->StartCoroutine(f->Loop());
    // Half a fixed step of 0.02 s, so no physics step runs and the loop keeps waiting.
    world.Step(0.01f);
    EXPECT_EQ(f->resumed, 0);
    world.Step(0.05f);  // game time 0.06: three fixed steps
    EXPECT_EQ(f->resumed, 3);
}

// A wait condition that owns what it captures (a text and a shared token), in a sub-task that
// was handed owning arguments: the captures must be alive while the runner polls the condition
// and be released exactly once, when the wait is over.
TEST(Tasks, ConditionsOwningTheirCapturesLiveForTheWaitAndAreReleasedOnce) {
    World world;
    struct Owner : Component {
        bool flag = false;
        int waits = 0;
        long tokenUsersAfterWait = 0;
        // A weak pointer, so that watching the token does not add to the count being measured.
        std::weak_ptr<int> watched;
        Task Child(std::shared_ptr<int> token, std::string name) {
            auto ready = [this, token, name] {
                ++waits;
                // The text is long enough that std::string normally keeps it on the heap, so a
                // capture released too early would probably be noticed here.
                return flag && *token == 7 && name == std::string(40, 'n');
            };
            // The condition is passed by name, so the wait holds its own copy and ready keeps its
            // captures in this frame.
            co_await WaitUntil(ready);
            token.reset();  // what is left: the frame's own copy of the condition, gone with the wait
            tokenUsersAfterWait = watched.use_count();
            co_await NextFrame();
        }
        Task Main(std::shared_ptr<int> token) {
            // Has to come before the move below, which leaves this token empty.
            watched = token;
            std::string name(40, 'n');
            // Moving the token leaves no reference in this frame, so the count read in Child is
            // not raised by the parent.
            co_await Child(std::move(token), name);
        }
    };
    auto* o = GameObject::Create("O")->AddComponent<Owner>();
    auto token = std::make_shared<int>(7);
    o->StartCoroutine(o->Main(token));
    world.RunFrames(3, 0.02f);
    EXPECT_EQ(o->waits, 3) << "polled once per frame";
    o->flag = true;
    world.Step(0.02f);
    EXPECT_EQ(o->waits, 4);
    EXPECT_EQ(o->tokenUsersAfterWait, 2) << "the test's token and the named condition's capture";
    world.RunFrames(2, 0.02f);
    EXPECT_EQ(world.tasks().count(), 0u);
    // Once the task is gone, its arguments, the named condition and the wait's copy have all let
    // go, leaving only the test's own token.
    EXPECT_EQ(token.use_count(), 1) << "every copy the task made is released";
}

// A temporary condition is taken only when it owns nothing: GCC 12 destroys temporaries built
// in a co_await expression twice. Conditions that own something are named first.
template <class F>
concept TakenAsCondition = requires(F&& f) {
    WaitUntil(std::forward<F>(f));
};
// Owns a string, which needs a destructor call, so it stands for conditions that must be named
// first.
struct OwningCondition {
    std::string name;
    bool operator()() const { return !name.empty(); }
};
// Holds only a raw pointer, so destroying it does nothing and a temporary is accepted. The flag it
// points to must outlive the wait.
struct BorrowingCondition {
    const bool* flag;
    bool operator()() const { return *flag; }
};
static_assert(!TakenAsCondition<OwningCondition>);
static_assert(!TakenAsCondition<std::function<bool()>>);
// The same type is accepted once it is a named object.
static_assert(TakenAsCondition<OwningCondition&>);
static_assert(TakenAsCondition<const std::function<bool()>&>);
static_assert(TakenAsCondition<BorrowingCondition>);
static_assert(TakenAsCondition<bool (*)()>);
// An int cannot be called, so it is refused for a different reason than the owning types.
static_assert(!TakenAsCondition<int>);

TEST(Tasks, WaitWhileAndANamedWaitAwaitedAgain) {
    World world;
    struct Waiter : Component {
        int busy = 2;
        std::vector<int> log;
        Task Main() {
            co_await WaitWhile([this] { return busy > 0; });
            log.push_back(1);
            auto settled = WaitUntil([this] { return busy == 0; });
            co_await settled;
            log.push_back(2);
            // The task itself makes the condition false again, so the second await of settled has
            // something to wait for.
            busy = 1;
            co_await settled;  // the condition is the awaiter's own: awaiting it again waits again
            log.push_back(3);
        }
    };
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    w->StartCoroutine(w->Main());
    world.Step(0.02f);
    EXPECT_TRUE(w->log.empty());
    w->busy = 0;
    world.Step(0.02f);
    // With busy at 0 these two frames get past the first two waits. The task then sets busy to 1,
    // which holds it at the third through the frames that follow.
    world.Step(0.02f);
    EXPECT_EQ(w->log, (std::vector<int>{1, 2}));
    world.RunFrames(3, 0.02f);
    EXPECT_EQ(w->log, (std::vector<int>{1, 2}));
    w->busy = 0;
    world.Step(0.02f);
    EXPECT_EQ(w->log, (std::vector<int>{1, 2, 3}));
}

}  // namespace
