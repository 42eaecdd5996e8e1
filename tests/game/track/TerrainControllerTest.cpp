/*
 * Runs a track of terrain segments inside the TrackWorld fixture and checks which segments are
 * placed, where they stand and how the speed changes. A test builds one or more themes, calls
 * ResetTerrain, then reads segment codes and z positions, often after Step or Placements. The
 * run's settings live in shared Modules state, so a value must be set before the call that is to
 * use it.
 */
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/track/TrackWorld.h"

namespace tracktest {
namespace {

using Strings = std::vector<std::string>;

TEST_F(TrackWorld, ASixSegmentThemeWrapsToItsFirstSegmentAtTheSeventhPlacement) {
    Theme(Plain('A', 6));
    track->ResetTerrain();
    track->numEditSpeed = 600.0f;
    // Nine placements from six segments: the seventh has index 6, and 6 % 6 = 0 brings back A0,
    // then A1 and A2.
    EXPECT_EQ(Placements(9), (Strings{"A0", "A1", "A2", "A3", "A4", "A5", "A0", "A1", "A2"}));
}

// Consecutive segments touch: each stands half its length plus half the last one's behind it.
TEST_F(TrackWorld, TheTrackStaysContinuousWhileItRunsAndStartsAtTheStoredPosition) {
    // The lengths differ so that a spacing built on only one neighbour's length would show. A0 and
    // A1 must stand 0.5 * (40 + 30) = 35 apart.
    Theme({{"A0", 40}, {"A1", 30}, {"A2", 55}, {"A3", 32}, {"A4", 60}, {"A5", 45}});
    Modules::pointRunTerrain = 12.5f;
    track->ResetTerrain();
    ASSERT_EQ(track->listShowTerrain.size(), 4u);
    EXPECT_FLOAT_EQ(Z(track->listShowTerrain[0]), 12.5f);
    track->numEditSpeed = 300.0f;
    Modules::statusGame = StatusGame::play;
    for (int f = 0; f < 600; ++f) {
        Step();
        const auto& list = track->listShowTerrain;
        // Checked on each frame before the list is indexed; ASSERT ends the test at the first bad
        // frame.
        ASSERT_EQ(list.size(), 4u);
        for (size_t i = 1; i < list.size(); ++i) {
            const float half = 0.5f * (list[i - 1]->GetComponent<TerrainInformation>()->lengthTerrain +
                                       list[i]->GetComponent<TerrainInformation>()->lengthTerrain);
            ASSERT_NEAR(Z(list[i]) - Z(list[i - 1]), half, 1e-3f) << "frame " << f;
        }
        // The nearest segment is recycled only once it is destanShowMore behind the camera.
        ASSERT_GT(Z(list[0]), -0.5f * list[0]->GetComponent<TerrainInformation>()->lengthTerrain -
                                  track->destanShowMore - 10.0f);
    }
}

TEST_F(TrackWorld, ASegmentWithoutAChanceIsNeverReplacedAndOneWithFullChanceIs) {
    std::vector<Seg> theme = Plain('A', 8);
    // A6 lies outside the first four places, so nothing on the track blocks it as a replacement
    // for A0.
    theme[0].alts = {"A6"};
    Theme(theme);
    track->numEditSpeed = 600.0f;
    track->ResetTerrain();
    // Six laps of eight make 48 placements, so the first segment, which has an alternative, comes
    // up six times.
    Strings poolOrder;
    for (int lap = 0; lap < 6; ++lap)
        for (int i = 0; i < 8; ++i) poolOrder.push_back("A" + std::to_string(i));
    EXPECT_EQ(Placements(poolOrder.size()), poolOrder) << "percentRan 0 keeps the pool order";

    pools->listUseTerrain[0].listTerrain[0]->GetComponent<TerrainInformation>()->percentRan = 100;
    track->ResetTerrain();
    EXPECT_EQ(Code(track->listShowTerrain[0]), "A6") << "with every chance, the hidden alternative comes";
}

// The chance of a replacement follows the world speed from percentRan at the start to
// percentRanTop at the cap: a sparse segment is never swapped at the start and always at the top.
TEST_F(TrackWorld, TheReplacementChanceMovesWithTheSpeed) {
    std::vector<Seg> theme = Plain('A', 8);
    theme[0].alts = {"A6"};
    Theme(theme);
    auto* first = pools->listUseTerrain[0].listTerrain[0]->GetComponent<TerrainInformation>();
    // Only the top chance is raised; the chance at the start stays as the theme set it.
    first->percentRanTop = 100;
    // 0.5 lies below the start speed and 9.0 above the cap, so both ends are clamped instead of
    // extrapolated.
    const struct {
        float speedGame;
        const char* front;
    } cases[] = {{0.78f, "A0"}, {0.5f, "A0"}, {Modules::maxSpeedGame, "A6"}, {9.0f, "A6"}};
    for (const auto& c : cases) {
        // One try could match by luck. Twenty in a row must agree, because the chance here is
        // either none or full.
        for (int tries = 0; tries < 20; ++tries) {
            Modules::speedGame = c.speedGame;
            track->ResetTerrain();
            ASSERT_EQ(Code(track->listShowTerrain[0]), c.front) << "speedGame " << c.speedGame;
        }
    }
    // (1.14 - 0.78) / (1.5 - 0.78) = 0.36 / 0.72 = 0.5, so the result lies midway between 0 and
    // 100.
    EXPECT_FLOAT_EQ(first->PercentRanAt(1.14f, 0.78f, 1.5f), 50.0f) << "half way, half the chance";
}

TEST_F(TrackWorld, AWantedAlternativeOnTheTrackGivesWayToThePlainSegment) {
    // A3 is wanted at the first place, but it stands among the next four: it may not be used.
    std::vector<Seg> theme = Plain('A', 6);
    theme[0].alts = {"A3"};
    // With full chance, only the clash with A3 further along can keep A0 in the first place.
    theme[0].percentRan = 100;
    Theme(theme);
    track->ResetTerrain();
    EXPECT_EQ(TrackCodes(), (Strings{"A0", "A1", "A2", "A3"}));
}

TEST_F(TrackWorld, AStoredCodeListIsReproducedInOrderThenNormalChoicesFollow) {
    std::vector<Seg> theme = Plain('A', 6);
    // Each stored code is an alternative of the place it must fill, and is also a segment of the
    // theme, added below.
    theme[0].alts = {"B01"};
    theme[1].alts = {"C02"};
    theme.push_back({"B01"});
    theme.push_back({"C02"});
    Theme(theme);
    Modules::listCodeTerrain = "B01;C02";
    track->ResetTerrain();
    EXPECT_EQ(TrackCodes(), (Strings{"B01", "C02", "A2", "A3"}));
    // The stored list is used up by the reset, so its codes are not placed again later.
    EXPECT_EQ(track->listCodeTerrain, "");
}

TEST_F(TrackWorld, TheGuideLoopsOverTheFirstFourSegments) {
    Modules::gameGuide = "YES";
    Theme(Plain('A', 8));
    track->ResetTerrain();
    track->numEditSpeed = 600.0f;
    // The fifth placement returns to A0 although the theme has eight segments.
    EXPECT_EQ(Placements(10), (Strings{"A0", "A1", "A2", "A3", "A0", "A1", "A2", "A3", "A0", "A1"}));
    EXPECT_EQ(Modules::scorePlayer, 0.0f) << "no score during the guide";
}

TEST_F(TrackWorld, TheResumePointNamesTheFirstSegmentAndTheCodesOnTheTrack) {
    Theme(Plain('A', 8));
    track->listIndexScenesNormal = {0};
    track->numEditSpeed = 600.0f;
    track->ResetTerrain();
    Placements(6);
    Modules::statusGame = StatusGame::menu;
    const glm::vec4 point = track->GetPointRunTerrain();
    EXPECT_EQ(point.x, 0.0f);
    // Taking off the four segments on the track turns the running index into that of the first
    // one, here A2.
    EXPECT_EQ(point.y, static_cast<float>(track->runCodeTerrain - 4));
    EXPECT_FLOAT_EQ(point.z, Z(track->listShowTerrain[0]));
    EXPECT_EQ(track->GetListCodeTerrain(), "A2;A3;A4;A5");

    // The next run starts on the same stretch.
    Modules::indexRunTerrain = static_cast<int>(point.y);
    Modules::pointRunTerrain = point.z;
    Modules::listCodeTerrain = track->GetListCodeTerrain();
    const float first = point.z;
    track->ResetTerrain();
    EXPECT_EQ(TrackCodes(), (Strings{"A2", "A3", "A4", "A5"}));
    EXPECT_FLOAT_EQ(Z(track->listShowTerrain[0]), first);
}

TEST_F(TrackWorld, TheBonusRoadSpeedsUpIn14StepsAndGivesTheSpeedBackWhenItTurnsForwards) {
    Theme(Plain('A', 6));
    Theme(Plain('B', 8));
    track->listIndexScenesNormal = {0};
    track->listIndexScenesBonus = {1};
    track->ResetTerrain();
    // This is the speed that must come back once the bonus road turns forwards.
    Modules::speedGame = 1.2f;
    Modules::statusGame = StatusGame::bonusEffect;
    Modules::useBonus = true;
    track->SetBonusScene();
    // The bonus theme is laid from its last segment down, with five segments on the track instead
    // of four.
    EXPECT_EQ(TrackCodes(), (Strings{"B7", "B6", "B5", "B4", "B3"}));
    EXPECT_LT(Z(track->listShowTerrain[4]), Z(track->listShowTerrain[0])) << "placed the other way";
    EXPECT_EQ(Modules::speedGame, 0.0f);

    // Ending the run now stores the start of theme 0.
    track->listCodeTerrain = "B7";
    // The list was given a bonus code just before, so the empty result below shows that bonus
    // codes are not handed on.
    EXPECT_EQ(track->GetPointRunTerrain(), glm::vec4(0.0f));
    EXPECT_EQ(track->GetListCodeTerrain(), "");

    const float begin = Time::time;
    int steps = 0;
    float last = 0.0f, reachedAt = -1.0f;
    while (Time::time - begin < 6.0f) {
        Step();
        // Counts changes of speed, not frames, so a speed held over many frames counts as one
        // step.
        if (Modules::speedGame != last) {
            ++steps;
            last = Modules::speedGame;
            if (last >= 10.5f && reachedAt < 0.0f) reachedAt = Time::time - begin;
        }
    }
    EXPECT_EQ(steps, 14);
    EXPECT_FLOAT_EQ(Modules::speedGame, 10.5f);
    // Scheduled calls run on frame boundaries, so each of the 13 waits may end up to a frame late.
    EXPECT_NEAR(reachedAt, 1.5f + 3.25f, 14 * kFrame);
    EXPECT_EQ(track->runFront, -1);

    track->numEditSpeed = 40.0f;
    // The frame limit makes a road that never turns fail the next check instead of hanging the
    // test.
    for (int f = 0; f < 3000 && track->runFront == -1; ++f) Step();
    EXPECT_EQ(track->runFront, 1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
    EXPECT_TRUE(Modules::startBonusRoad);
}

TEST_F(TrackWorld, ASwitchToARandomThemeNeverLoopsWithASingleNormalTheme) {
    Theme(Plain('A', 6));
    track->listIndexScenesNormal = {0};
    track->ResetTerrain();
    // With a single normal theme there is no other one to draw, so the switch must settle for
    // theme 0 again.
    track->SetNewScene(-1);
    EXPECT_EQ(track->indexScenesNow, 0);
    EXPECT_EQ(track->listShowTerrain.size(), 4u);
}

TEST_F(TrackWorld, TheCrashPushBackMovesTheTrackAwayByItsLengthThenStops) {
    Theme(Plain('A', 6));
    track->ResetTerrain();
    const float first = Z(track->listShowTerrain[0]);
    Modules::runGameOverEffect = Modules::getPointFirst = false;
    Modules::statusGame = StatusGame::over;
    Step(30);
    EXPECT_TRUE(Modules::runGameOverEffect);
    // The push ends one speedEffect beyond distanEffect.
    EXPECT_NEAR(Z(track->listShowTerrain[0]), first + track->distanEffect + track->speedEffect, 1e-4f);
    // These flags are shared, so they are cleared again for the tests that follow.
    Modules::runGameOverEffect = Modules::getPointFirst = false;
}

}  // namespace
}  // namespace tracktest
