#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "content/track/HeroMotion.h"
#include "content/track/TrackTuning.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroWorld.h"
#include "meta/AllLanguages.h"

namespace herotest {
namespace {

// A quick lane change, measured from the frame the finger passed the threshold to the frame the
// hero stands in its new lane.
TEST_F(HeroWorld, LaneChangeTakesTheTunedTime) {
    const float expected = tuning.moveLeftRight / (tuning.numSpeedAct * tuning.speedMoveLeftRight);
    Press(kCentre);
    float start = -1.0f;
    for (int i = 1; i <= 4 && start < 0.0f; ++i) {
        float before = Time::time;
        MoveTo(kCentre + kRight * (45.0f * static_cast<float>(i)));
        if (hero->mesStartMove) start = before;
    }
    ASSERT_GE(start, 0.0f) << "the swipe was not recognised mid-gesture";
    ASSERT_TRUE(StepUntil([&] { return hero->doneMoveLeftRight; }));
    const float took = Time::time - start;
    Release(kCentre + kRight * 180.0f);

    EXPECT_NEAR(took, expected, kFrame + 1e-4f);
    EXPECT_GE(took, 0.15f);
    EXPECT_LE(took, 0.2f);
    EXPECT_EQ(hero->numberLaneOld, 1);
    EXPECT_EQ(HeroPosition().x, tuning.moveLeftRight);
    Step(20);
    EXPECT_TRUE(Grounded()) << "the push after the change keeps the hero on the ground";
}

// A second swipe during a lane change waits for it; from the outer lane it is dropped rather
// than carrying the hero off the track.
TEST_F(HeroWorld, QueuedLeftSwipeRunsAfterTheLaneChangeUnlessInTheLeftLane) {
    struct Case {
        int startLane, endLane;
    };
    for (Case c : {Case{1, -1}, Case{0, -1}}) {
        SCOPED_TRACE(c.startLane);
        hero->ReStart();
        Step(10);
        GoToLane(c.startLane);
        Swipe(kLeft);
        ASSERT_TRUE(hero->mesStartMove);
        // A second touch elsewhere on the screen (the same spot would be a double tap).
        glm::vec2 second = kCentre + glm::vec2(0.0f, 150.0f);
        Press(second);
        MoveTo(second + kLeft * 45.0f);
        EXPECT_EQ(hero->addMoreMove, 1) << "queued, not run";
        Release(second + kLeft * 180.0f);
        int farthest = 0;
        for (int i = 0; i < 90; ++i) {
            Step();
            farthest = std::min(farthest, hero->numberLaneNew);
        }
        EXPECT_EQ(hero->numberLaneOld, c.endLane);
        EXPECT_EQ(farthest, -1) << "never headed for the scenery";
        EXPECT_EQ(hero->addMoreMove, 0);
        EXPECT_FLOAT_EQ(HeroPosition().x, -tuning.moveLeftRight);
    }
}

// Out of the left lane a left swipe heads for the scenery beside the track, on foot only.
TEST_F(HeroWorld, LeftSwipeInTheLeftLaneOnlyOnFoot) {
    struct Case {
        const char* name;
        bool* flag;
        bool guide;
        bool moves;
    };
    const Case cases[] = {
        {"on foot", nullptr, false, true},
        {"jetpack", &Modules::useRocket, false, false},
        {"trampoline", &Modules::useJumper, false, false},
        {"hoverbike", &Modules::useCable, false, false},
        {"bonus road", &Modules::useBonus, false, false},
        {"guide", nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModulesSnapshot::ClearPowerUps();
        Modules::gameGuide = "NO";
        hero->ReStart();
        Step(10);
        GoToLane(-1);
        if (c.flag) *c.flag = true;
        if (c.guide) Modules::gameGuide = "YES";
        Modules::stepGuide = 0;
        Swipe(kLeft);
        if (c.moves) {
            EXPECT_EQ(hero->numberLaneNew, -2);
        } else {
            EXPECT_EQ(hero->numberLaneNew, -1);
            EXPECT_FALSE(hero->mesStartMove);
            EXPECT_EQ(hero->addMoreMove, 0) << "not queued either";
            EXPECT_EQ(Modules::stepGuide, 0);
        }
        ModulesSnapshot::ClearPowerUps();
        Modules::gameGuide = "NO";
    }
}

// The rise is the hero's own; the fall is the physics gravity and the landing a real contact.
// The airtime is the one the track's route search counts on, and near the 0.7 s of the feel.
TEST_F(HeroWorld, JumpLandsBackRunningAfterTheTunedAirtime) {
    const TrackTuning track = TrackTuning::LoadDefault();
    const float predicted = HeroMotion(track, track.WorldSpeed(Modules::speedGame)).JumpAirSeconds();
    const float start = Time::time;
    Swipe(kUp);
    ASSERT_TRUE(hero->mesStartJump);
    float peak = 0.0f;
    ASSERT_TRUE(StepUntil([&] {
        peak = std::max(peak, HeroPosition().y);
        return landing->landings > 0;
    }));
    // The swipe was recognised one frame after the press.
    const float airtime = Time::time - start - kFrame;

    EXPECT_NEAR(airtime, predicted, 3.0f * kFrame);
    EXPECT_NEAR(airtime, 0.7f, 0.1f);
    EXPECT_NEAR(peak, tuning.jumpNormalHeight, 0.01f);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
    EXPECT_TRUE(hero->doneJumpHero);
    EXPECT_FALSE(hero->checkFalling);
    Step(10);
    EXPECT_NEAR(HeroPosition().y, 0.0f, 0.05f);
    EXPECT_EQ(landing->landings, 1);
}

// The hold at the top runs from the first frame there until gravity takes over.
TEST_F(HeroWorld, JumpHoldsAtItsTopByKind) {
    struct Case {
        const char* name;
        bool* flag;
        float hold, rise;
        bool absolute;  // the trampoline flies to a height of its own, and starts its own jump
    };
    const Case cases[] = {
        {"normal", nullptr, 0.2f, tuning.jumpNormalHeight, false},
        {"super sneakers", &Modules::usePower, 0.3f, tuning.jumpPowerHeight, false},
        {"trampoline", &Modules::useJumper, 2.0f, tuning.jumpJumperHeight, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModulesSnapshot::ClearPowerUps();
        hero->ReStart();
        ASSERT_TRUE(StepUntil([&] { return Grounded(); }));
        Step(10);
        if (c.flag) *c.flag = true;
        const float takeOff = HeroPosition().y;
        c.absolute ? hero->JumpHero() : hero->MoveUp(false);
        int atTop = 0;
        ASSERT_TRUE(StepUntil([&] {
            if (hero->mesStartJump && HeroPosition().y == hero->maxHeightJump) ++atTop;
            return hero->checkFalling;
        }));
        EXPECT_NEAR(static_cast<float>(atTop + 1) * kFrame, c.hold, kFrame + 1e-4f);
        EXPECT_NEAR(hero->maxHeightJump, c.absolute ? c.rise : takeOff + c.rise, 1e-4f);
        if (c.flag == &Modules::useJumper) {
            EXPECT_EQ(hooks->flightEnded, 1) << "the trampoline ends at the fall";
        }
        // A flight's item ends at the top; the flag stays for the power-up code to clear.
        ModulesSnapshot::ClearPowerUps();
        ASSERT_TRUE(StepUntil([&] { return Grounded(); }));
    }
}

// With a ceiling closer than the sneakers' height plus 3.6 the jump is a normal one; the
// sneakers still hold it at its top for their 0.3 s.
TEST_F(HeroWorld, SuperSneakerJumpUnderALowCeilingIsANormalJump) {
    struct Case {
        float ceiling;
        bool power;
    };
    const float reach = tuning.jumpPowerHeight + 3.6f;
    for (Case c : {Case{reach - 1.6f, false}, Case{reach + 1.4f, true}}) {
        SCOPED_TRACE(c.ceiling);
        GameObject* roof = GameObject::Create("Roof");
        roof->layer = LayerMask::NameToLayer("QRX-Barrier");
        roof->transform()->SetPosition({0.0f, c.ceiling + 0.5f, 0.0f});
        roof->AddComponent<BoxCollider>()->size = {20.0f, 1.0f, 20.0f};
        Modules::usePower = true;
        Step(10);
        const float takeOff = HeroPosition().y;
        hero->MoveUp(false);
        int atTop = 0;
        ASSERT_TRUE(StepUntil([&] {
            if (hero->mesStartJump && HeroPosition().y == hero->maxHeightJump) ++atTop;
            return hero->checkFalling;
        }));
        EXPECT_NEAR(hero->maxHeightJump - takeOff, c.power ? tuning.jumpPowerHeight : tuning.jumpNormalHeight,
                    1e-4f);
        EXPECT_EQ(hero->speedJump,
                  tuning.numSpeedAct * (c.power ? tuning.speedJumpPower : tuning.speedJumpNormal));
        EXPECT_NEAR(static_cast<float>(atTop + 1) * kFrame, tuning.timeFallPower, kFrame + 1e-4f);
        ASSERT_TRUE(StepUntil([&] { return Grounded(); }));
        Object::Destroy(roof);
        Step();
    }
}

// Whether a horizontal ray at chest height meets the hero's body.
bool ChestHit(const glm::vec3& hero) {
    RaycastHit hit;
    return Physics::Raycast(hero + glm::vec3(-3.0f, 1.3f, 0.0f), {1.0f, 0.0f, 0.0f}, 6.0f,
                            LayerMask::GetMask("QRX-Hero"), hit);
}

// A roll lasts as long as its clip, or the tuned roll time without one, with half a body.
TEST_F(HeroWorld, RollHalvesTheBodyForItsClip) {
    struct Case {
        const char* name;
        float clipLength;  // 0: no clip
        float lasts;
    };
    const Case cases[] = {
        {"no clip", 0.0f, tuning.rollSeconds},
        {"clip of 3 s", 3.0f, 3.0f / tuning.numSpeedAni},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.clipLength > 0.0f) {
            auto* player = heroObject->AddComponent<AnimationPlayer>();
            player->AddClip(std::make_shared<AnimationClip>("DownNormal1", c.clipLength));
            hero->aniHero = player;
        }
        ASSERT_TRUE(ChestHit(HeroPosition()));
        const float start = Time::time;
        Key(KeyCode::S);
        EXPECT_TRUE(hero->isDown);
        EXPECT_FALSE(ChestHit(HeroPosition())) << "the physics sees the halved body";
        ASSERT_TRUE(StepUntil([&] { return !hero->isDown; }));
        EXPECT_NEAR(Time::time - start, c.lasts, 2.0f * kFrame + 1e-4f);
        EXPECT_TRUE(ChestHit(HeroPosition()));
        EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
        EXPECT_EQ(hero->statusHero, StatusHero::run);
    }
}

// During the guide each swipe advances it only in the order left, right, up, down.
TEST_F(HeroWorld, GuideAdvancesOnlyInOrder) {
    GameObject* panel = GameObject::Create("panelGameGuide");
    auto* text = GameObject::Create("TextGuide", panel)->AddComponent<Text>();
    GameObject* arrow = GameObject::Create("ArrowGuide", panel);
    Modules::panelGameGuide = panel;
    Modules::gameGuide = "YES";
    Modules::stepGuide = 0;
    const int language = Modules::indexLanguage;
    auto idle = [&] {
        return hero->doneMoveLeftRight && Grounded() && !hero->isDown &&
               hero->mesAniRunNow == TypeAniRun::runNormal;
    };
    struct GuideStep {
        glm::vec2 swipe;
        int stepGuide;
        const std::string* text;  // null: unchanged
        float arrow;              // < 0: hidden
    };
    const GuideStep steps[] = {
        {kRight, 0, nullptr, 0.0f},
        {kLeft, 1, &AllLanguages::playSwipeRight[language], 180.0f},
        {kDown, 1, nullptr, 180.0f},
        {kRight, 2, &AllLanguages::playSwipeUp[language], 270.0f},
        {kUp, 3, &AllLanguages::playSwipeDown[language], 90.0f},
        {kDown, 4, &AllLanguages::playUseHoverboard[language], -1.0f},
    };
    std::string shown = text->text;
    int i = 0;
    for (const GuideStep& s : steps) {
        SCOPED_TRACE(i++);
        ASSERT_TRUE(StepUntil(idle));
        Swipe(s.swipe, kCentre + glm::vec2(0.0f, 60.0f * static_cast<float>(i % 2)));
        if (s.text) shown = *s.text;
        EXPECT_EQ(Modules::stepGuide, s.stepGuide);
        EXPECT_EQ(text->text, shown);
        if (s.arrow < 0.0f) {
            EXPECT_FALSE(arrow->activeSelf());
        } else {
            EXPECT_TRUE(arrow->activeSelf());
            EXPECT_NEAR(std::fmod(arrow->transform()->localEulerAngles().z + 360.0f, 360.0f), s.arrow, 0.01f);
        }
    }
}

// A folder of its own for the preference store, removed when the process ends.
struct StoreFolder {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dv-hero-" + std::to_string(::getpid()));
    StoreFolder() { std::filesystem::create_directories(dir); }
    ~StoreFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string File(const char* name) const { return (dir / name).string(); }
};

// Leaving the world ends the run at once; on the bonus road a drop ends only the road.
TEST_F(HeroWorld, LeavingTheWorldEndsTheRun) {
    // The end of the run saves the coins: never into the user's store.
    static StoreFolder store;
    PreferenceStore::SetDefaultPath(store.File("prefs.sqlite"));
    struct Case {
        const char* name;
        glm::vec3 at;
        bool bonusRoad;
        StatusGame status;
        int belowBonusRoad;
    };
    const Case cases[] = {
        {"below the floor", {0.0f, -51.0f, 0.0f}, false, StatusGame::over, 0},
        {"past the left side", {-10.5f, 0.05f, 0.0f}, false, StatusGame::over, 0},
        {"past the right side", {10.5f, 0.05f, 0.0f}, false, StatusGame::over, 0},
        {"in the side scenery's lane", {-10.0f, 0.05f, 0.0f}, false, StatusGame::play, 0},
        {"under the bonus road", {0.0f, -6.0f, 0.0f}, true, StatusGame::play, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Modules::statusGame = StatusGame::play;
        Modules::useBonus = c.bonusRoad;
        hooks->belowBonusRoad = 0;
        Modules::showScorePlay = false;
        heroObject->transform()->SetPosition(c.at);
        Step();
        EXPECT_EQ(Modules::statusGame, c.status);
        EXPECT_EQ(Modules::showScorePlay, c.status == StatusGame::over) << "the run's end ran";
        EXPECT_GE(hooks->belowBonusRoad, c.belowBonusRoad);
        Modules::useBonus = false;
        Modules::showScorePlay = false;
        heroObject->transform()->SetPosition({0.0f, 0.05f, 0.0f});
        Step(5);
    }
    // Stays on the folder, which goes when the tests end: never back to the user's store.
}

}  // namespace
}  // namespace herotest
