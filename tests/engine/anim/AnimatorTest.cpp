#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

using namespace engine;

namespace {

// A power of two, so summed frame times stay exact and a test can stop one frame before a clip
// time and then hit it.
constexpr float kDt = 1.0f / 64.0f;

// What a dialog panel carries next to its animator: the closing animation's end hides it.
class DialogBox : public Component {
  public:
    int shown = 0;
    DialogBox() {
        RegisterMethod("DeactiveBox", &DialogBox::DeactiveBox);
        RegisterMethod("PlayAudioShow", &DialogBox::PlayAudioShow);
    }
    // Called from an event of the animator on the same object, so that animator's object goes
    // inactive in the middle of its own update.
    void DeactiveBox() { gameObject()->SetActive(false); }
    void PlayAudioShow() { ++shown; }
};

class Page : public Component {
  public:
    std::vector<float> started;
    Page() { RegisterMethod("StartMainGame", &Page::StartMainGame); }
    void StartMainGame() { started.push_back(Time::time); }
};

AnimatorControllerPtr DialogController() {
    auto open = std::make_shared<AnimationClip>("Open", 0.5f);
    open->AddScaleKey("", 0.0f, glm::vec3(0)).AddScaleKey("", 0.5f, glm::vec3(1));
    open->AddEvent(0.0f, "PlayAudioShow");
    auto close = std::make_shared<AnimationClip>("Close", 0.25f);
    close->AddScaleKey("", 0.0f, glm::vec3(1)).AddScaleKey("", 0.25f, glm::vec3(0));
    close->AddEvent(0.25f, "DeactiveBox");
    auto c = std::make_shared<AnimatorController>("Dialog");
    // The first state added is the one an animator starts in. Having no clip, it leaves the pose
    // alone.
    c->AddState("Hidden");
    c->AddState("Open", open);
    c->AddState("Shown");
    c->AddState("Close", close);
    c->AddTrigger("TriOpen");
    c->AddTrigger("TriClose");
    // "Close" has no transition of its own, so this one is also the way back when a closed dialog
    // is opened again.
    c->AddTransition({.from = AnimatorController::kAnyState, .to = "Open", .conditions = {{"TriOpen"}}});
    c->AddTransition({.from = "Open", .to = "Shown", .hasExitTime = true, .exitTime = 1.0f});
    c->AddTransition({.from = "Shown", .to = "Close", .conditions = {{"TriClose"}}});
    return c;
}

AnimatorControllerPtr CameraController() {
    auto play = std::make_shared<AnimationClip>("CameraPlay", 1.0f);
    play->AddPositionKey("", 0.0f, {0, 8, -11}).AddPositionKey("", 1.0f, {0, 4, -6});
    play->AddEvent(0.5f, "StartMainGame");
    auto c = std::make_shared<AnimatorController>("MainCamera");
    c->AddState("CameraMenuIdle");
    c->AddState("CameraMenuPlay", play);
    c->AddState("CameraMenuRun");
    c->AddTrigger("TriPlay");
    c->AddTrigger("TriReset");
    c->AddTransition({.from = "CameraMenuIdle", .to = "CameraMenuPlay", .conditions = {{"TriPlay"}}});
    // The exit time is left at its default, which lets the clip run to its end: the camera is
    // later found exactly on the last key.
    c->AddTransition({.from = "CameraMenuPlay", .to = "CameraMenuRun", .hasExitTime = true});
    c->AddTransition(
        {.from = AnimatorController::kAnyState, .to = "CameraMenuIdle", .conditions = {{"TriReset"}}});
    return c;
}

struct Camera {
    GameObject* go;
    Animator* animator;
    Page* page;
};

Camera MakeCamera() {
    Camera c;
    c.go = GameObject::Create("MainCamera");
    c.page = c.go->AddComponent<Page>();
    c.animator = c.go->AddComponent<Animator>();
    c.animator->SetController(CameraController());
    return c;
}

TEST(Animator, TriggerLeadsToTheNamedStateAndTheClipEventFiresAtItsTime) {
    World world;
    Camera cam = MakeCamera();
    world.RunFrames(3, kDt);
    EXPECT_TRUE(cam.animator->IsName("CameraMenuIdle"));
    cam.animator->SetTrigger("TriPlay");
    // The clip's time is measured from here, because the next frame both takes the transition and
    // advances the clip. The event at 0.5 s is therefore due after 1 + 30 + 1 = 32 frames.
    float playedAt = Time::time;
    world.RunFrames(1, kDt);
    EXPECT_TRUE(cam.animator->IsName("CameraMenuPlay"));
    world.RunFrames(30, kDt);
    EXPECT_TRUE(cam.page->started.empty());
    world.RunFrames(1, kDt);
    ASSERT_EQ(cam.page->started.size(), 1u);
    EXPECT_FLOAT_EQ(cam.page->started[0] - playedAt, 0.5f);
    world.RunFrames(40, kDt);
    EXPECT_TRUE(cam.animator->IsName("CameraMenuRun"));
    // "CameraMenuRun" has no clip, so the camera keeps the last pose of the state before.
    EXPECT_EQ(cam.go->transform()->localPosition(), glm::vec3(0, 4, -6));
    EXPECT_EQ(cam.page->started.size(), 1u) << "the trigger was used up";
    AnimatorStateInfo info = cam.animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("CameraMenuRun"));
    EXPECT_FALSE(info.IsName("CameraMenuPlay"));
}

TEST(Animator, ResetTriggerBeforeTheUpdateKeepsTheState) {
    World world;
    Camera cam = MakeCamera();
    cam.animator->SetTrigger("TriPlay");
    // Triggers are read only during an update, so one that is set and reset between two frames
    // leaves no trace.
    cam.animator->ResetTrigger("TriPlay");
    // Longer than the whole clip, so a late start would be noticed through the event as well.
    world.RunFrames(100, kDt);
    EXPECT_TRUE(cam.animator->IsName("CameraMenuIdle"));
    EXPECT_TRUE(cam.page->started.empty());
}

TEST(Animator, ATriggerNoTransitionTakesStaysSetUntilOneDoes) {
    World world;
    auto* panel = GameObject::Create("Panel");
    auto* box = panel->AddComponent<DialogBox>();
    auto* animator = panel->AddComponent<Animator>();
    animator->SetController(DialogController());
    animator->SetTrigger("TriOpen");
    world.RunFrames(8, kDt);
    ASSERT_TRUE(animator->IsName("Open"));
    animator->SetTrigger("TriClose");  // only "Shown" leads to "Close": it must wait
    // 8 + 23 = 31 frames, one short of the 32 that the open clip lasts.
    world.RunFrames(23, kDt);
    EXPECT_TRUE(animator->IsName("Open"));
    world.RunFrames(3, kDt);  // the open clip ends, Shown is entered, then the trigger is taken
    EXPECT_TRUE(animator->IsName("Close"));
    EXPECT_EQ(box->shown, 1);
}

TEST(Animator, DialogOpensClosesHidesItselfAndOpensAgain) {
    World world;
    auto* panel = GameObject::Create("Panel");
    auto* box = panel->AddComponent<DialogBox>();
    auto* animator = panel->AddComponent<Animator>();
    animator->SetController(DialogController());
    panel->SetActive(false);

    for (int round = 1; round <= 2; ++round) {
        panel->SetActive(true);
        animator->SetTrigger("TriOpen");
        world.RunFrames(1, kDt);
        EXPECT_TRUE(animator->IsName("Open")) << round;
        // The event at time 0 fires in the very frame that enters "Open", once per round.
        EXPECT_EQ(box->shown, round);
        world.RunFrames(40, kDt);
        EXPECT_TRUE(animator->IsName("Shown"));
        EXPECT_EQ(panel->transform()->localScale(), glm::vec3(1));
        animator->SetTrigger("TriClose");
        // The closing clip lasts 0.25 s, or 16 frames, so after 15 the panel must still be active.
        world.RunFrames(15, kDt);
        EXPECT_TRUE(panel->activeSelf());
        world.RunFrames(1, kDt);
        EXPECT_FALSE(panel->activeSelf()) << "the closing animation hides the dialog";
        // The last scale key and the hiding event share the time 0.25. The final pose must be
        // written although the event switches the panel off.
        EXPECT_EQ(panel->transform()->localScale(), glm::vec3(0));
    }
}

TEST(Animator, AnyStateTransitionRestartsItsStateOnlyWhenAllowed) {
    // The flag decides whether a state may be entered from itself, and each setting gets a world
    // of its own so that no time carries over.
    for (bool toSelf : {true, false}) {
        World world;
        auto clip = std::make_shared<AnimationClip>("Pulse", 1.0f);
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Idle");
        c->AddState("Pulse", clip);
        c->AddTrigger("TriOpen");
        c->AddTransition({.from = AnimatorController::kAnyState,
                          .to = "Pulse",
                          .conditions = {{"TriOpen"}},
                          .canTransitionToSelf = toSelf});
        auto* animator = GameObject::Create("A")->AddComponent<Animator>();
        animator->SetController(c);
        animator->SetTrigger("TriOpen");
        world.RunFrames(32, kDt);
        animator->SetTrigger("TriOpen");
        world.RunFrames(1, kDt);
        EXPECT_TRUE(animator->IsName("Pulse"));
        // When the restart is allowed, the frame after the second trigger is the first of a new
        // run, 1/64. Otherwise the clip runs on from 32 to 33 frames.
        EXPECT_FLOAT_EQ(animator->normalizedTime(), toSelf ? 1.0f / 64.0f : 33.0f / 64.0f) << toSelf;
    }
}

TEST(Animator, UnscaledAnimatorKeepsMovingWhileTheGameIsPaused) {
    World world;
    Camera normal = MakeCamera();
    Camera unscaled = MakeCamera();
    unscaled.animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    normal.animator->Play("CameraMenuPlay");
    unscaled.animator->Play("CameraMenuPlay");
    // Set before any frame has run, so both animators are still at the start of the one-second
    // clip.
    Time::timeScale = 0.0f;
    world.RunFrames(16, kDt);
    EXPECT_FLOAT_EQ(normal.animator->normalizedTime(), 0.0f);
    // This animator gets real frame time, 16 / 64 = 0.25 s, while the other one gets scaled steps
    // of 0.
    EXPECT_FLOAT_EQ(unscaled.animator->normalizedTime(), 0.25f);
    // The time scale is global, so it is put back before the test ends.
    Time::timeScale = 1.0f;
}

TEST(Animator, ConditionsOnBoolIntAndFloatParameters) {
    struct Case {
        AnimatorParameterType type;
        AnimatorConditionMode mode;
        float threshold;
        // One float serves all types: nonzero means true for a bool, and an int is cast from it.
        float value;
        bool moves;
    };
    using T = AnimatorParameterType;
    using M = AnimatorConditionMode;
    // Greater and Less also get a value equal to the threshold, where they must not let the
    // transition through, so both are strict.
    const Case cases[] = {
        {T::Bool, M::If, 0, 1, true},           {T::Bool, M::If, 0, 0, false},
        {T::Bool, M::IfNot, 0, 0, true},        {T::Int, M::Greater, 2, 3, true},
        {T::Int, M::Greater, 2, 2, false},      {T::Int, M::Equals, 2, 2, true},
        {T::Int, M::NotEqual, 2, 2, false},     {T::Float, M::Less, 0.5f, 0.25f, true},
        {T::Float, M::Less, 0.5f, 0.5f, false}, {T::Float, M::Equals, 0.5f, 0.5f, true},
    };
    for (const Case& k : cases) {
        World world;
        auto c = std::make_shared<AnimatorController>();
        c->AddState("A");
        c->AddState("B");
        c->AddParameter({.name = "p", .type = k.type});
        ASSERT_TRUE(c->AddTransition({.from = "A", .to = "B", .conditions = {{"p", k.mode, k.threshold}}}));
        auto* animator = GameObject::Create("X")->AddComponent<Animator>();
        animator->SetController(c);
        if (k.type == T::Bool) animator->SetBool("p", k.value != 0.0f);
        if (k.type == T::Int) animator->SetInteger("p", static_cast<int>(k.value));
        if (k.type == T::Float) animator->SetFloat("p", k.value);
        world.RunFrames(2, kDt);
        EXPECT_EQ(animator->IsName("B"), k.moves)
            << static_cast<int>(k.type) << " " << static_cast<int>(k.mode) << " " << k.value;
    }
}

TEST(Animator, LoopingStateWithAnExitTimeWaitsForThatPointOfThePass) {
    World world;
    auto loop = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", loop);
    c->AddState("Wave");
    c->AddTrigger("TriPlay");
    c->AddTransition(
        {.from = "Idle", .to = "Wave", .conditions = {{"TriPlay"}}, .hasExitTime = true, .exitTime = 0.5f});
    auto* animator = GameObject::Create("Guard")->AddComponent<Animator>();
    animator->SetController(c);
    world.RunFrames(40, kDt);  // 0.625 of the first pass: past the exit point
    // Set after the exit point has gone by, which must not make the trigger wait for the next
    // pass.
    animator->SetTrigger("TriPlay");
    world.RunFrames(1, kDt);
    EXPECT_TRUE(animator->IsName("Wave")) << "from the exit point to the end of the pass the way is open";

    animator->Play("Idle");
    world.RunFrames(8, kDt);  // 0.125: before the exit point
    animator->SetTrigger("TriPlay");
    // 8 + 23 = 31 frames, one short of the exit point at 0.5. The trigger is set all this time but
    // may not be taken yet.
    world.RunFrames(23, kDt);
    EXPECT_TRUE(animator->IsName("Idle"));
    // The first of these frames reaches 0.5 exactly, and the second leaves room for the state
    // change.
    world.RunFrames(2, kDt);
    EXPECT_TRUE(animator->IsName("Wave"));
}

TEST(Animator, BadNamesAndBadControllersAreLoggedAndChangeNothing) {
    World world;
    Camera cam = MakeCamera();
    LogCapture log;
    cam.animator->SetTrigger("Nope");
    cam.animator->SetBool("TriPlay", true);
    cam.animator->Play("Nowhere");
    EXPECT_TRUE(log.Contains("parameter 'Nope' does not exist"));
    EXPECT_TRUE(log.Contains("'TriPlay' is a trigger, not a bool"));
    EXPECT_TRUE(log.Contains("no state 'Nowhere'"));
    // Had the mistyped SetBool armed the trigger, the camera would leave its idle state within
    // these frames.
    world.RunFrames(10, kDt);
    EXPECT_TRUE(cam.animator->IsName("CameraMenuIdle"));

    // A controller checks its states and transitions while they are added, so no animator is
    // needed here.
    AnimatorController c;
    c.AddState("A");
    c.AddFloat("f");
    EXPECT_FALSE(c.AddState("A"));
    EXPECT_FALSE(c.AddTransition({.from = "A", .to = "Missing", .hasExitTime = true}));
    // With neither a condition nor an exit time nothing would say when to leave, so the transition
    // is refused.
    EXPECT_FALSE(c.AddTransition({.from = "A", .to = "A"}));
    // The mode If does not fit a float parameter, which has no true or false to test.
    EXPECT_FALSE(c.AddTransition({.from = "A", .to = "A", .conditions = {{"f", AnimatorConditionMode::If}}}));
    // A refused transition must not be stored either, or an animator would still follow it.
    EXPECT_TRUE(c.transitions().empty());

    // Without a controller a trigger is only logged, an update does no harm and the state name
    // stays empty.
    auto* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    bare->SetTrigger("TriOpen");
    EXPECT_TRUE(log.Contains("no controller"));
    world.RunFrames(1, kDt);
    EXPECT_EQ(bare->currentStateName(), "");
}

}  // namespace
