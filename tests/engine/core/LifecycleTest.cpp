/*
 * Checks when a World calls the hooks of its components and how many fixed steps a frame contains.
 * Recorder components append their tag and hook name to one shared journal, and the tests clear
 * it, act on an object or step the world, then compare the journal with an exact list. Clearing
 * just before an action leaves only the calls which that action caused. FixedCounter counts fixed
 * steps instead, for the tests about frame length and time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Shared by the whole file, so entries outlive the test that wrote them. Each test that reads it
// clears it first.
std::vector<std::string> journal;

class Recorder : public Component {
  public:
    // Read at the moment a hook runs. A tag set after AddComponent is too late for Awake and
    // OnEnable on an active object, which still log as "r".
    std::string tagName = "r";
    void Awake() override { journal.push_back(tagName + ".Awake"); }
    void OnEnable() override { journal.push_back(tagName + ".OnEnable"); }
    void Start() override { journal.push_back(tagName + ".Start"); }
    void FixedUpdate() override { journal.push_back(tagName + ".FixedUpdate"); }
    void Update() override { journal.push_back(tagName + ".Update"); }
    void LateUpdate() override { journal.push_back(tagName + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tagName + ".OnDestroy"); }
};

class FixedCounter : public Component {
  public:
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

using Journal = std::vector<std::string>;

TEST(Lifecycle, OrderAcrossFirstFramesAndDestroy) {
    World world;
    journal.clear();
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
    journal.clear();
    world.Step(0.02f);  // exactly one fixed step; Start comes before it
    EXPECT_EQ(journal, (Journal{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    journal.clear();
    Object::Destroy(go);
    EXPECT_TRUE(go->activeInHierarchy()) << "destruction waits for the end of the frame";
    // A zero-length frame has no fixed step, so FixedUpdate is absent. The doomed object still
    // gets Update and LateUpdate before it is disabled and destroyed.
    world.Step(0.0f);
    EXPECT_EQ(journal, (Journal{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    (void)r;
}

TEST(Lifecycle, StartRunsBeforeFirstUpdateEvenWhenAddedDuringUpdate) {
    World world;
    journal.clear();
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            // Without this guard the second Step would create another Recorder, and its Awake and
            // OnEnable would upset the expected list.
            if (done) return;
            done = true;
            auto* child = GameObject::Create("late")->AddComponent<Recorder>();
            child->tagName = "late";
        }
    };
    GameObject::Create("S")->AddComponent<Spawner>();
    world.Step(0.0f);
    // Awake/OnEnable at creation (tag not yet set), no Update in the frame it was added.
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
    journal.clear();
    world.Step(0.0f);
    EXPECT_EQ(journal, (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, ParentActivationDrivesChildEnableDisable) {
    World world;
    journal.clear();
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>()->tagName = "c";
    // Drops the Awake and OnEnable that adding the component just logged.
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (Journal{"c.OnDisable"}));
    // Switching the parent off leaves the child's own flag set. Only the combined state changes,
    // so the child comes back with its parent.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    journal.clear();
    world.Step(0.02f);
    EXPECT_TRUE(journal.empty()) << "an inactive object gets no per-step hooks";
    parent->SetActive(true);
    // Awake is not repeated on reactivation. Start is still outstanding, because no step has run
    // while the object was active.
    EXPECT_EQ(journal, (Journal{"c.OnEnable"}));
}

TEST(Lifecycle, AwakeWaitsForFirstActivationAndDisabledComponentsSkipHooks) {
    World world;
    journal.clear();
    auto* go = GameObject::Create("G");
    // Must come before AddComponent: on an active object Awake and OnEnable would run inside that
    // call.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
    journal.clear();
    r->SetEnabled(false);
    EXPECT_EQ(journal, (Journal{"r.OnDisable"}));
    journal.clear();
    world.Step(0.02f);
    EXPECT_TRUE(journal.empty()) << "Start waits until the component is enabled";
    // OnEnable is logged by this call itself. Start, held back since the component was added,
    // follows in the next Step ahead of Update.
    r->SetEnabled(true);
    world.Step(0.0f);
    EXPECT_EQ(journal, (Journal{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(Lifecycle, FixedStepsPerFrame) {
    struct Case {
        float dt;
        int frames;
        std::vector<int> perFrame;
    };
    // 0.05 s frames give 2, 3, 2, 3 steps of 0.02 s; 0.01 s frames one step every other frame.
    for (const Case& c : {Case{0.05f, 4, {2, 3, 2, 3}}, Case{0.01f, 4, {0, 1, 0, 1}}}) {
        // A new world for each case keeps time left over from the previous case out of the first
        // frame.
        World world;
        auto* counter = GameObject::Create("F")->AddComponent<FixedCounter>();
        std::vector<int> seen;
        for (int i = 0; i < c.frames; ++i) {
            // Time that does not fill a fixed step carries over. With 0.05 s frames the first runs
            // 2 steps and leaves 0.01 s, so the second has 0.06 s and runs 3.
            int before = counter->fixed;
            world.Step(c.dt);
            seen.push_back(counter->fixed - before);
        }
        EXPECT_EQ(seen, c.perFrame) << "dt " << c.dt;
    }
}

TEST(Lifecycle, TimeScaleZeroStopsGameClockAndFixedSteps) {
    World world;
    auto* counter = GameObject::Create("F")->AddComponent<FixedCounter>();
    Time::timeScale = 0.0f;
    world.RunFrames(10, 0.1f);
    EXPECT_EQ(counter->fixed, 0);
    EXPECT_FLOAT_EQ(Time::time, 0.0f);
    // Ten frames of 0.1 s add up to 1.0 s on the real clock, while the scaled clock stays at zero.
    EXPECT_NEAR(Time::realtimeSinceStartup, 1.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.1f);
    // The scale is static, so it is put back for tests that run later in the same process.
    Time::timeScale = 1.0f;
}

}  // namespace
