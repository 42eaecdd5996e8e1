#include <algorithm>
#include <string>

#include "content/track/SegmentBuilder.h"
#include "content/track/TrackTuning.h"
#include "game/ContactHooks.h"
#include "game/HeroContacts.h"
#include "game/hero/HeroWorld.h"

namespace herotest {
namespace {

// The continue offer and the chaser, kept out of a crash.
class QuietOutcome : public Component, public ContactHooks {
  public:
    void ShowBoxSaveMe() override {}
    void SetNearFarPoint(bool) override {}
};

constexpr float kRampNear = 4.0f;  // in its segment
constexpr float kRampLength = 16.0f;
constexpr float kRoof = 6.5f;

// The hero of HeroWorld with the real contact handling, and segments built as the game builds
// them, driven towards the hero frame by frame at the run's world speed, as the track does.
class RampClimbTest : public HeroWorld {
  protected:
    void SetUp() override {
        HeroWorld::SetUp();
        Object::Destroy(landing);
        contacts = heroObject->AddComponent<HeroContacts>();
        contacts->hero = hero;
        contacts->outcomeHooks = heroObject->AddComponent<QuietOutcome>();
        hero->powerHooks = contacts;
        Modules::distanceEnemy = 2;
        Step(2);
    }

    static LayoutObject Laid(LayoutKind kind, int lane, float z, float length, float height) {
        LayoutObject o;
        o.kind = kind;
        o.laneFrom = o.laneTo = lane;
        o.z = z;
        o.length = length;
        o.height = height;
        return o;
    }
    static TrackSegment Segment(std::vector<LayoutObject> displays, float length = 60.0f) {
        TrackSegment s;
        s.codeTerrain = "R01";
        s.lengthTerrain = length;
        s.displays = std::move(displays);
        return s;
    }
    // A ramp in `lane` up to the roof of a train standing right at its far end, as the
    // track's segments have them.
    static TrackSegment RampOntoTrain(int lane, float trainLength = 30.0f) {
        return Segment({Laid(LayoutKind::ramp, lane, kRampNear, kRampLength, kRoof),
                        Laid(LayoutKind::trainStanding, lane, kRampNear + kRampLength, trainLength, kRoof)},
                       kRampNear + kRampLength + trainLength + 10.0f);
    }

    // Puts `s` with its near edge `ahead` units in front of the hero. The hero has its own
    // flat ground, so the segment's slab is left out unless asked for.
    GameObject* Place(const TrackSegment& s, float ahead, bool withStreet = false) {
        segment = SegmentBuilder::Build(s, TrackTheme::Palette{}, nullptr);
        if (!withStreet) Object::Destroy(segment->FindChild("Ground0"));
        segment->transform()->SetPosition({0.0f, 0.0f, ahead + s.lengthTerrain / 2});
        segmentLength = s.lengthTerrain;
        return segment;
    }
    // Where the near end of what is laid at kRampNear (the ramp) is, ahead of the hero.
    float NearEndAhead() const { return segment->transform()->position().z - segmentLength / 2 + kRampNear; }
    // Moves the segment one frame towards the hero, then steps the world.
    void Frame() {
        glm::vec3 p = segment->transform()->position();
        p.z -= track.WorldSpeed(Modules::speedGame) * kFrame;
        segment->transform()->SetPosition(p);
        Step();
    }
    // Runs on until the ramp's near end is `behind` units behind the hero or the run ends;
    // `each` sees every frame. Answers the largest drop of the hero's height from one frame to
    // the next while it ran.
    template <class Each>
    float RunUntilRampIs(float behind, Each each) {
        float drop = 0.0f;
        for (int i = 0; i < 1200 && NearEndAhead() > -behind && !Over(); ++i) {
            const float before = HeroPosition().y;
            Frame();
            each();
            drop = std::max(drop, before - HeroPosition().y);
        }
        return drop;
    }
    float RunUntilRampIs(float behind) {
        return RunUntilRampIs(behind, [] {});
    }
    bool Over() const { return Modules::statusGame == StatusGame::over; }
    // Back to a standing run in the middle lane, for the next case.
    void Reset() {
        Object::Destroy(segment);
        Step();  // the segment goes at the end of the frame
        Modules::statusGame = StatusGame::play;
        Modules::distanceEnemy = 2;
        heroObject->transform()->SetPosition({0.0f, 0.05f, 0.0f});
        hero->ReStart();
        Step(30);
    }

    HeroContacts* contacts = nullptr;
    GameObject* segment = nullptr;
    float segmentLength = 0.0f;
    TrackTuning track = TrackTuning::LoadDefault();
};

// Running straight on, the ramp carries the hero up to the roof without a drop (a hero sinking
// into the board and falling through drops), and the roof carries it on, at the start and the
// top speed and whatever the frames' phase against the physics steps.
TEST_F(RampClimbTest, RunsUpARampOntoTheTrainRoof) {
    for (float speedGame : {0.78f, 1.5f}) {
        for (float phase : {0.0f, 0.2f, 0.45f, 0.7f}) {
            SCOPED_TRACE("speedGame " + std::to_string(speedGame) + " phase " + std::to_string(phase));
            Modules::speedGame = speedGame;
            Place(RampOntoTrain(0), 6.0f + phase * track.WorldSpeed(speedGame) * kFrame);
            bool fell = false;
            const float drop =
                RunUntilRampIs(kRampLength + 15.0f, [&] { fell = fell || hero->checkFalling; });
            EXPECT_FALSE(Over()) << "crashed with the ramp " << NearEndAhead() << " ahead at height "
                                 << HeroPosition().y;
            EXPECT_LT(drop, 0.05f);
            EXPECT_FALSE(fell);
            EXPECT_NEAR(HeroPosition().y, kRoof, 0.05f);
            EXPECT_EQ(hero->statusHero, StatusHero::run);
            Reset();
        }
    }
}

// A lane change into the ramp's lane just before the ramp, or ending as its low end passes
// under the hero, leads up onto the roof as well.
TEST_F(RampClimbTest, ClimbsRightAfterALaneChangeIntoTheRampsLane) {
    const float laneSeconds = tuning.moveLeftRight / (tuning.numSpeedAct * tuning.speedMoveLeftRight);
    for (float speedGame : {0.78f, 1.5f}) {
        for (float margin : {2.0f, 0.0f, -1.0f}) {
            SCOPED_TRACE("speedGame " + std::to_string(speedGame) + " margin " + std::to_string(margin));
            Modules::speedGame = speedGame;
            // The lane change ends `margin` units before the ramp's near end reaches the hero.
            const float start = laneSeconds * track.WorldSpeed(speedGame) + margin;
            Place(RampOntoTrain(1), start + 5.0f);
            while (NearEndAhead() > start) Frame();
            hero->MoveRight(false);
            RunUntilRampIs(kRampLength + 15.0f);
            EXPECT_FALSE(Over());
            EXPECT_EQ(hero->numberLaneOld, 1);
            EXPECT_NEAR(HeroPosition().y, kRoof, 0.05f);
            Reset();
        }
    }
}

// A jump onto the ramp, on it or from its top lands on the ramp or the roof and the run goes
// on along the roof; so does a roll on the ramp. (The train is long enough for a jump from
// the ramp's top at the top speed to come down on it.)
TEST_F(RampClimbTest, JumpsAndRollsOnTheRampEndOnTheRoof) {
    struct Case {
        const char* what;
        float rampAhead;  // where the ramp's near end is when the command comes
        bool jump;
    };
    const Case cases[] = {
        {"jump onto it", 3.0f, true},
        {"jump half way up", -8.0f, true},
        {"jump at its top", -kRampLength + 0.5f, true},
        {"roll half way up", -8.0f, false},
    };
    for (float speedGame : {0.78f, 1.5f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at speedGame " + std::to_string(speedGame));
            Modules::speedGame = speedGame;
            Place(RampOntoTrain(0, 60.0f), 8.0f);
            while (NearEndAhead() > c.rampAhead && !Over()) Frame();
            c.jump ? hero->MoveUp(false) : hero->MoveDown(false);
            RunUntilRampIs(kRampLength + 50.0f);
            EXPECT_FALSE(Over()) << "crashed with the ramp " << NearEndAhead() << " ahead at height "
                                 << HeroPosition().y;
            EXPECT_TRUE(hero->doneJumpHero);
            EXPECT_FALSE(hero->checkFalling);
            EXPECT_NEAR(HeroPosition().y, kRoof, 0.05f);
            Reset();
        }
    }
}

// What is not a ramp is not climbed: a low barrier not jumped, and a train met without a ramp,
// are head-on crashes.
TEST_F(RampClimbTest, LowBarriersAndTrainFacesAreNotClimbed) {
    const LayoutObject obstacles[] = {
        Laid(LayoutKind::lowBarrier, 0, kRampNear, 0.6f, 1.5f),
        Laid(LayoutKind::trainStanding, 0, kRampNear, 30.0f, kRoof),
    };
    for (float speedGame : {0.78f, 1.5f}) {
        for (const LayoutObject& o : obstacles) {
            SCOPED_TRACE(std::to_string(static_cast<int>(o.kind)) + " at speedGame " +
                         std::to_string(speedGame));
            Modules::speedGame = speedGame;
            Place(Segment({o}), 6.0f);
            RunUntilRampIs(5.0f);
            EXPECT_TRUE(Over());
            EXPECT_EQ(hero->statusHero, StatusHero::fallA);
            EXPECT_LT(HeroPosition().y, 0.1f);
            Reset();
        }
    }
}

// A roll in the air off a roof's end slams the hero down at up to about 42 units/s, most of a
// unit per physics step; on the street's own slab (0.5 thick, the game's) it lands, whatever
// the phase of the fall against the steps, and never sinks into the street.
TEST_F(RampClimbTest, ARollInTheAirOffARoofLandsOnTheStreet) {
    Object::Destroy(world.activeScene().FindRoot("Ground"));
    for (float speedGame : {0.78f, 1.5f}) {
        for (float phase : {0.0f, 0.3f, 0.6f, 0.9f}) {
            SCOPED_TRACE("speedGame " + std::to_string(speedGame) + " phase " + std::to_string(phase));
            Modules::speedGame = speedGame;
            // The train's far end `phase` frames' run past 5 units ahead of the hero, on its roof.
            const float run = track.WorldSpeed(speedGame) * kFrame;
            Place(Segment({Laid(LayoutKind::trainStanding, 0, 0.0f, 20.0f, kRoof)}, 120.0f),
                  -15.0f + phase * run, true);
            heroObject->transform()->SetPosition({0.0f, kRoof + 0.05f, 0.0f});
            hero->ReStart();
            Step();
            ASSERT_TRUE(StepUntil([&] { return hero->doneJumpHero && !hero->checkFalling; }, 60));
            float lowest = kRoof;
            for (int i = 0; i < 80 && !Over(); ++i) {
                if (HeroPosition().y < kRoof - 0.3f && !hero->isDown) hero->MoveDown(false);
                Frame();
                lowest = std::min(lowest, HeroPosition().y);
            }
            EXPECT_FALSE(Over());
            EXPECT_GT(lowest, -0.1f);
            EXPECT_NEAR(HeroPosition().y, 0.0f, 0.05f);
            Reset();
        }
    }
}

}  // namespace
}  // namespace herotest
