#include <gtest/gtest.h>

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
    Task Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
    Task SwitchSelfOff() {
        co_await NextFrame();
        gameObject()->SetActive(false);  // stops this very task while it runs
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
    world.RunFor(0.45f, 0.05f);
    EXPECT_EQ(r->log.back(), "frame");
    world.RunFor(0.1f, 0.05f);
    EXPECT_EQ(r->log.back(), "seconds");
    world.RunFrames(3, 0.02f);
    EXPECT_EQ(r->log.back(), "seconds");
    r->flag = true;
    world.Step(0.02f);
    EXPECT_EQ(r->log.back(), "child-start");
    world.RunFor(0.12f, 0.02f);
    EXPECT_EQ(r->log.back(), "after-child");
    Time::timeScale = 0.0f;  // the real-time wait ignores the stopped game clock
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
    world.Step(0.02f);
    EXPECT_EQ(r->log, (std::vector<std::string>{"quick-1", "between", "quick-2", "quick-3", "after-quick",
                                                "child-start"}));
    world.RunFor(0.2f, 0.05f);
    EXPECT_EQ(r->log.back(), "quick-last");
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
    EXPECT_EQ(world.tasks().count(), 0u);
    go->SetActive(true);
    world.RunFrames(3, 0.02f);
    EXPECT_EQ(r->log.size(), 3u) << "deactivation ended the task for good";

    r->StartCoroutine(r->Forever());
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
    world.Step(0.01f);
    EXPECT_EQ(f->resumed, 0);
    world.Step(0.05f);  // game time 0.06: three fixed steps
    EXPECT_EQ(f->resumed, 3);
}

}  // namespace
