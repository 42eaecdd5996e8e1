#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

using namespace engine;

namespace {

// A power of two, so frame counts land on clip times exactly.
constexpr float kDt = 1.0f / 64.0f;

// Clip events find these handlers by the names registered in the constructor. With replayOnFirst
// set, the handler of First also switches the clip while events are still being delivered.
class Listener : public Component {
  public:
    std::vector<std::string> calls;
    std::vector<float> times;
    AnimationPlayer* replayOnFirst = nullptr;
    Listener() {
        RegisterMethod("First", &Listener::First);
        RegisterMethod("Second", &Listener::Second);
    }
    void First() {
        // Logged before the switch, so the call is on record even if the switch ends the delivery.
        Record("First");
        if (replayOnFirst) replayOnFirst->Play("Other");
    }
    void Second() { Record("Second"); }

  private:
    void Record(const char* what) {
        calls.push_back(what);
        times.push_back(Time::time);
    }
};

// The keys run from 0 to 1 s. Halfway through, the arm should be at (1, 2, 0), turned by 45
// degrees and scaled by 2, and the root, addressed by the empty path, should be at height 5.
std::shared_ptr<AnimationClip> ArmSwing() {
    auto clip = std::make_shared<AnimationClip>("Swing", 1.0f);
    clip->AddPositionKey("Body/ArmL", 0.0f, {0, 0, 0}).AddPositionKey("Body/ArmL", 1.0f, {2, 4, 0});
    clip->AddRotationKey("Body/ArmL", 0.0f, glm::quat(1, 0, 0, 0));
    clip->AddRotationKey("Body/ArmL", 1.0f, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    clip->AddScaleKey("Body/ArmL", 0.0f, glm::vec3(1)).AddScaleKey("Body/ArmL", 1.0f, glm::vec3(3));
    clip->AddPositionKey("", 0.0f, {0, 0, 0}).AddPositionKey("", 1.0f, {0, 10, 0});
    return clip;
}

struct Hero {
    GameObject* root;
    GameObject* arm;
    AnimationPlayer* player;
};

Hero MakeHero() {
    Hero h;
    h.root = GameObject::Create("Hero");
    GameObject* body = GameObject::Create("Body", h.root);
    h.arm = GameObject::Create("ArmL", body);
    h.player = h.root->AddComponent<AnimationPlayer>();
    h.player->AddClip(ArmSwing());
    return h;
}

TEST(AnimationPlayer, HalfwayThroughAClipGivesTheInterpolatedPose) {
    World world;
    Hero h = MakeHero();
    ASSERT_TRUE(h.player->Play("Swing"));
    world.RunFrames(32, kDt);  // 0.5 s
    Transform* arm = h.arm->transform();
    EXPECT_NEAR(glm::distance(arm->localPosition(), glm::vec3(1, 2, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(arm->localScale(), glm::vec3(2)), 0.0f, 1e-5f);
    glm::quat halfTurn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1 instead of comparing components.
    EXPECT_NEAR(std::abs(glm::dot(arm->localRotation(), halfTurn)), 1.0f, 1e-5f);
    EXPECT_NEAR(h.root->transform()->localPosition().y, 5.0f, 1e-5f);
    EXPECT_NEAR(h.player->normalizedTime(), 0.5f, 1e-6f);
}

TEST(AnimationPlayer, InterpolationModesShapeTheCurveBetweenKeys) {
    struct Case {
        Interpolation mode;
        float expected;  // value a quarter of the way from 0 to 4
    };
    // At t = 0.25 Smooth gives 3t^2 - 2t^3 = 0.15625, which times 4 is 0.625. Linear gives a
    // quarter of 4, and Step holds the first key until the next one.
    for (Case c : {Case{Interpolation::Linear, 1.0f}, Case{Interpolation::Smooth, 0.625f},
                   Case{Interpolation::Step, 0.0f}}) {
        World world;
        auto clip = std::make_shared<AnimationClip>("Glow");
        clip->AddPropertyKey("glow", 0.0f, 0.0f).AddPropertyKey("glow", 1.0f, 4.0f);
        clip->SetPropertyInterpolation("glow", c.mode);
        auto* player = GameObject::Create("Lamp")->AddComponent<AnimationPlayer>();
        player->AddClip(clip);
        player->Play("Glow");
        world.RunFrames(16, kDt);
        EXPECT_NEAR(player->GetProperty("glow", -1.0f), c.expected, 1e-5f) << static_cast<int>(c.mode);
        // The fallback of -1 lies outside the curve's range of 0 to 4, so it cannot be mistaken
        // for an animated value.
        EXPECT_FLOAT_EQ(player->GetProperty("unknown", -1.0f), -1.0f);
    }
}

TEST(AnimationPlayer, OnceClipAtSpeedTwoStopsAfterHalfItsLengthAndHoldsItsLastPose) {
    World world;
    Hero h = MakeHero();
    EXPECT_FLOAT_EQ(h.player->GetLength("Swing", 2.0f), 0.5f);
    ASSERT_TRUE(h.player->Play("Swing", 2.0f, false));
    // 31 frames are 0.484 s of game time, or 0.969 s of clip time at speed 2, so the clip has just
    // not ended.
    world.RunFrames(31, kDt);
    EXPECT_TRUE(h.player->isPlaying());
    EXPECT_TRUE(h.player->IsPlaying("Swing"));
    world.RunFrames(1, kDt);  // 0.5 s of game time = the whole clip at speed 2
    EXPECT_FALSE(h.player->isPlaying());
    // A finished clip stays the current one with a normalized time of 1; only the playing flag
    // drops.
    EXPECT_EQ(h.player->clipName(), "Swing");
    EXPECT_FLOAT_EQ(h.player->normalizedTime(), 1.0f);
    EXPECT_NEAR(glm::distance(h.arm->transform()->localPosition(), glm::vec3(2, 4, 0)), 0.0f, 1e-5f);
    world.RunFrames(10, kDt);
    EXPECT_NEAR(glm::distance(h.arm->transform()->localPosition(), glm::vec3(2, 4, 0)), 0.0f, 1e-5f);
}

TEST(AnimationPlayer, TimeScaleZeroFreezesThePoseAndTheEvents) {
    World world;
    Hero h = MakeHero();
    auto* listener = h.root->AddComponent<Listener>();
    // Copies the curves but needs a name of its own, since clips are looked up by name and the
    // player already holds a "Swing".
    auto clip = std::make_shared<AnimationClip>(*ArmSwing());
    clip->name = "SwingWithEvent";
    clip->AddEvent(0.5f, "First");
    h.player->AddClip(clip);
    h.player->Play("SwingWithEvent");
    world.RunFrames(16, kDt);  // 0.25 s
    glm::vec3 frozen = h.arm->transform()->localPosition();
    Time::timeScale = 0.0f;
    world.RunFrames(200, kDt);
    EXPECT_EQ(h.arm->transform()->localPosition(), frozen);
    EXPECT_FLOAT_EQ(h.player->time(), 0.25f);
    EXPECT_TRUE(listener->calls.empty());
    // The clip resumes from 0.25 s, so 16 more frames reach the event at 0.5 s. The listener's
    // time is also 0.5, because the 200 paused frames added nothing to the game clock.
    Time::timeScale = 1.0f;
    world.RunFrames(16, kDt);
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_FLOAT_EQ(listener->times[0], 0.5f);
}

TEST(AnimationPlayer, LoopedClipKeepsPlayingAndFiresItsEventsOnEveryPass) {
    World world;
    auto* go = GameObject::Create("Runner");
    auto* listener = go->AddComponent<Listener>();
    auto* player = go->AddComponent<AnimationPlayer>();
    auto clip = std::make_shared<AnimationClip>("Run", 0.25f, true);
    clip->AddEvent(0.0f, "First").AddEvent(0.125f, "Second");
    player->AddClip(clip);
    player->Play("Run");       // the clip's own loop flag
    world.RunFrames(64, kDt);  // 1 s: passes start at 0, 0.25, 0.5, 0.75 and 1.0
    EXPECT_TRUE(player->isPlaying());
    // Normalized time counts on over the passes instead of wrapping: 1 s / 0.25 s = 4.
    EXPECT_FLOAT_EQ(player->normalizedTime(), 4.0f);
    std::vector<std::string> expected;
    for (int pass = 0; pass < 4; ++pass) {
        expected.push_back("First");
        expected.push_back("Second");
    }
    // The last frame lands on the start of the fifth pass, so its First is due, while its Second
    // would come only at 1.125 s.
    expected.push_back("First");
    EXPECT_EQ(listener->calls, expected);
}

TEST(AnimationPlayer, UnknownClipIsLoggedAndChangesNothing) {
    World world;
    Hero h = MakeHero();
    h.player->Play("Swing");
    world.RunFrames(8, kDt);
    LogCapture log;
    EXPECT_FALSE(h.player->Play("Nope"));
    EXPECT_FALSE(h.player->Play(AnimationClipPtr{}, 1.0f, false));
    EXPECT_FLOAT_EQ(h.player->GetLength("Nope"), 0.0f);
    EXPECT_TRUE(log.Contains("no clip named 'Nope'"));
    // The capture began after the valid Play, so the three lines belong to the two refused Plays
    // and the failed length query.
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_TRUE(h.player->IsPlaying("Swing"));
    // Still 8 / 64 s: the refused calls neither restarted nor stopped the running clip.
    EXPECT_FLOAT_EQ(h.player->time(), 0.125f);
    // At speed 0 the clip would never end, hence an infinite length.
    EXPECT_EQ(h.player->GetLength("Swing", 0.0f), std::numeric_limits<float>::infinity());
}

TEST(AnimationPlayer, EventsReachEveryReceiverAndAHandlerThatSwitchesClipEndsTheBatch) {
    World world;
    auto* go = GameObject::Create("Hero");
    auto* a = go->AddComponent<Listener>();
    auto* b = go->AddComponent<Listener>();
    auto* player = go->AddComponent<AnimationPlayer>();
    // Only the first listener switches the clip; the second shows that an event already being
    // delivered still reaches the remaining receivers.
    a->replayOnFirst = player;
    auto clip = std::make_shared<AnimationClip>("Jump", 1.0f);
    // First and Second share one time, so both are due in the same update and a dropped Second can
    // only come from the switch.
    clip->AddEvent(0.25f, "First").AddEvent(0.25f, "Second").AddEvent(0.5f, "Missing");
    auto other = std::make_shared<AnimationClip>("Other", 1.0f);
    other->AddEvent(0.5f, "Missing");
    player->AddClip(clip);
    player->AddClip(other);
    player->Play("Jump");
    LogCapture log;
    world.RunFrames(16, kDt);
    // Both listeners got First; a's handler started "Other", so Second (of "Jump") never came.
    EXPECT_EQ(a->calls, std::vector<std::string>{"First"});
    EXPECT_EQ(b->calls, std::vector<std::string>{"First"});
    EXPECT_EQ(player->clipName(), "Other");
    // "Other" started at 0 during the last frame, so 32 frames bring it to its event at 0.5 s. The
    // log must name "Other", as the event of the same name in "Jump" was never reached.
    world.RunFrames(32, kDt);
    EXPECT_TRUE(log.Contains("'Missing' of clip 'Other' has no receiver on 'Hero'"));
}

TEST(AnimationPlayer, ActiveKeysShowAndHideNodes) {
    World world;
    Hero h = MakeHero();
    auto clip = std::make_shared<AnimationClip>("Blink", 1.0f);
    clip->AddActiveKey("Body/ArmL", 0.0f, true).AddActiveKey("Body/ArmL", 0.5f, false);
    h.player->AddClip(clip);
    h.player->Play("Blink");
    // 31 frames end at 0.484 s, the last frame before the key that switches the arm off.
    world.RunFrames(31, kDt);
    EXPECT_TRUE(h.arm->activeSelf());
    world.RunFrames(1, kDt);
    EXPECT_FALSE(h.arm->activeSelf());
    // Replaying starts again at 0, where the first key switches the arm back on, so an inactive
    // node must still be reachable for the animation.
    h.player->Play("Blink");
    world.RunFrames(1, kDt);
    EXPECT_TRUE(h.arm->activeSelf());
}

TEST(AnimationPlayer, CrossFadeBlendsFromThePoseBeingLeft) {
    World world;
    Hero h = MakeHero();
    auto left = std::make_shared<AnimationClip>("Left", 1.0f, true);
    // With a single key each, both clips hold a constant pose, so x shows the blend weight alone:
    // half of 10 is 5.
    left->AddPositionKey("Body/ArmL", 0.0f, {0, 0, 0});
    auto right = std::make_shared<AnimationClip>("Right", 1.0f, true);
    right->AddPositionKey("Body/ArmL", 0.0f, {10, 0, 0});
    h.player->AddClip(left);
    h.player->AddClip(right);
    h.player->Play("Left");
    world.RunFrames(4, kDt);
    ASSERT_TRUE(h.player->CrossFade("Right", 0.5f, 1.0f, true));
    world.RunFrames(16, kDt);  // half the fade
    EXPECT_NEAR(h.arm->transform()->localPosition().x, 5.0f, 1e-4f);
    // The target is already the current clip while the fade is still running.
    EXPECT_EQ(h.player->clipName(), "Right");
    world.RunFrames(16, kDt);
    EXPECT_NEAR(h.arm->transform()->localPosition().x, 10.0f, 1e-4f);
}

TEST(AnimationPlayer, AnInstantiatedCopyAnimatesItsOwnNodes) {
    World world;
    Hero prefab = MakeHero();
    GameObject* copy = GameObject::Instantiate(*prefab.root);
    auto* player = copy->GetComponent<AnimationPlayer>();
    ASSERT_NE(player, prefab.player);
    // The copy starts idle even so it has the clips, since it can play "Swing" without another
    // AddClip.
    EXPECT_FALSE(player->isPlaying());
    ASSERT_TRUE(player->Play("Swing"));
    world.RunFrames(32, kDt);
    EXPECT_NEAR(copy->FindChild("Body/ArmL")->transform()->localPosition().x, 1.0f, 1e-5f);
    // Had the copy kept references to the original's nodes, this arm would have moved instead.
    EXPECT_EQ(prefab.arm->transform()->localPosition(), glm::vec3(0));
    EXPECT_FALSE(prefab.player->isPlaying());
}

}  // namespace
