/*
 * Checks the run state held in Modules: ending, resetting and continuing a run, storing the resume
 * point on the track, scoring, playing sounds and converting a few settings. Small probe
 * components take the place of pages, track and item pool. A test hangs them into the static
 * pointers of Modules, calls an operation and reads back fields, stored values and scene objects.
 * Tests that build scene objects create an engine::World first. The static fields keep their
 * values between tests, so each test sets the ones it depends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"  // engine::Text is made here, and its members own a texture
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/Modules.h"
#include "meta/SwipeThresholds.h"
#include "meta/TrackResumeSource.h"

namespace Korvane::Dashvale {
namespace {

using engine::GameObject;

// --- stand-ins for the scene components the game state talks to ----------------------------------

std::vector<std::string> startedPages;

// A page component: records which container's page was started.
class PageProbe : public engine::Component {
  public:
    // Modules starts a page through this registered name, so the string must match the one it
    // calls.
    PageProbe() { RegisterMethod("CallStart", &PageProbe::CallStart); }
    // The probe sits on the camera inside a container, so the parent's name tells which page was
    // started. The object must have a parent, which Container makes sure of.
    void CallStart() { startedPages.push_back(gameObject()->parent()->name); }
};

// Registers no methods. Container adds it ahead of PageProbe, so starting a page has to get past a
// component that does not know CallStart.
class Inert : public engine::Component {};

class ItemPoolProbe : public engine::Component {
  public:
    ItemPoolProbe() { RegisterMethod("ResetAllItems", &ItemPoolProbe::ResetAllItems); }
    void ResetAllItems() { ++resets; }
    // A count rather than a flag, so that a second reset in the same call would show.
    int resets = 0;
};

// Has to be both a component, to live in the scene, and a TrackResumeSource, through which Modules
// asks for the resume point.
class FakeTrack : public engine::Component, public TrackResumeSource {
  public:
    glm::vec4 GetPointRunTerrain() override { return point; }
    std::string GetListCodeTerrain() const override { return codes; }
    // In order: terrain type, index of the track piece, position of the track and position of the
    // hero. The first two are rounded to integers; the other two are stored in thousandths.
    glm::vec4 point{0.0f};
    std::string codes;
};

// Has no behaviour of its own. Modules reads the original swipe distances and writes the minimum
// ones through the SwipeThresholds part.
class FakePage : public engine::Component, public SwipeThresholds {};

// A silent clip of `seconds` at pitch 1.
engine::AudioClipPtr Clip(const char* name, float seconds) {
    // One channel at 1000 samples a second, so the sample count is the length in milliseconds: 1
    // second gives 1000 samples.
    return engine::AudioClip::FromFloat(name, 1000, 1,
                                        std::vector<float>(static_cast<size_t>(seconds * 1000.0f), 0.0f));
}

// Whether `source` started a sound just now (in this frame).
bool JustStarted(const engine::AudioSource& source) {
    // A sound from an earlier frame has moved past time 0, so this tells new sounds from old ones
    // only if the world was stepped in between. Ask before the next step.
    return source.isPlaying() && source.time() == 0.0f;
}

// Without a parent the label becomes a top-level object.
engine::Text* Label(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

// Builds a page the way Modules expects it: a container with a MainCamera child that carries the
// components. The active state is set last, once the child is in place.
GameObject* Container(const std::string& name, bool active) {
    GameObject* container = GameObject::Create(name);
    GameObject* camera = GameObject::Create("MainCamera", container);
    camera->AddComponent<Inert>();
    camera->AddComponent<PageProbe>();
    container->SetActive(active);
    return container;
}

class ModulesTest : public metatest::StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        startedPages.clear();
        // With the guide finished the score may grow, with empty records no mission or challenge
        // is active, and with the action volume on effects are heard. Tests that need something
        // else change it themselves.
        Modules::gameGuide = "NO";
        Modules::dataMissionsUse.clear();
        Modules::dataChallengeUse.clear();
        Modules::volumeAction = 1;
    }
};

// --- ending a run ----------------------------------------------------------------------------------

TEST_F(ModulesTest, GameOverOpensTheNewRecordTheMysteryBoxOrTheResultsPage) {
    struct Case {
        float score;
        int boxes;
        const char* page;
    };
    // The best score is 100 in each row. 99.6 would round up to that best and still must not count
    // as a record.
    const Case cases[] = {
        {500.0f, 1, "containHighScore"},  // a record comes first, even with a box
        {100.0f, 1, "containOpenBox"},    // equal to the best is not a record
        {100.0f, 0, "containAchievement"},
        {99.6f, 0, "containAchievement"},
    };
    for (const Case& c : cases) {
        // A new world for each row, so that containers of the row before do not linger. The static
        // container pointers are therefore assigned again right below.
        engine::World world;
        Modules::containMainGame = Container("containMainGame", true);
        Modules::containHighScore = Container("containHighScore", false);
        Modules::containOpenBox = Container("containOpenBox", false);
        Modules::containAchievement = Container("containAchievement", false);
        startedPages.clear();
        Modules::totalScore = 100.0f;
        Modules::scorePlayer = c.score;
        Modules::totalMysteryBox = c.boxes;
        // The run's 25 coins must be added to these 40, giving the 65 expected in memory and on
        // disk.
        Modules::totalCoin = 40;
        Modules::coinPlayer = 25;
        Modules::nextPageOpenBox = "elsewhere";
        Modules::showScorePlay = false;
        // Read before the call, because the first row writes 500 to disk and the later rows set
        // only the best in memory back to 100. For those rows the stored value has to stay as it
        // was found.
        const std::string savedBest = OnDisk("SaveScore");

        Modules::HandleGameOver();

        SCOPED_TRACE(c.page);
        // Comparing the whole list also shows that no second page was started.
        EXPECT_EQ(startedPages, std::vector<std::string>{c.page});
        EXPECT_FALSE(Modules::containMainGame->activeSelf());
        for (const auto* container :
             {&Modules::containHighScore, &Modules::containOpenBox, &Modules::containAchievement})
            EXPECT_EQ((*container)->activeSelf(), (*container)->name == c.page);
        EXPECT_TRUE(Modules::showScorePlay);
        EXPECT_EQ(Modules::totalCoin, 65);
        EXPECT_EQ(OnDisk("SaveCoin"), "65");
        bool record = std::string(c.page) == "containHighScore";
        EXPECT_FLOAT_EQ(Modules::totalScore, record ? c.score : 100.0f);
        EXPECT_EQ(OnDisk("SaveScore"), record ? "500" : savedBest);
        // Only the mystery box page needs to know what follows it, so the other two ways must
        // leave the field untouched.
        EXPECT_EQ(Modules::nextPageOpenBox,
                  std::string(c.page) == "containOpenBox" ? "ShowAchievement" : "elsewhere");
    }
}

TEST_F(ModulesTest, TrackResumePointIsRoundedStoredInThousandthsAndSkippedWhenNegative) {
    engine::World world;
    auto* track = GameObject::Create("Terrain")->AddComponent<FakeTrack>();
    Modules::terrainController = track;
    // 1.5 and 2.5 both become 2, as halves go to the even number. -12.3456 stays exact in memory
    // and is stored as -12346, the nearest thousandth; 0.75 is stored as 750.
    track->point = {1.5f, 2.5f, -12.3456f, 0.75f};
    track->codes = "3;8";
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexTypeTerrain, 2);
    EXPECT_EQ(Modules::indexRunTerrain, 2);
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, -12.3456f);
    EXPECT_EQ(Modules::listCodeTerrain, "3;8");
    EXPECT_EQ(OnDisk("SaveIndexTypeTerrain"), "2");
    EXPECT_EQ(OnDisk("SaveIndexRunTerrain"), "2");
    EXPECT_EQ(OnDisk("SavePointRunTerrain"), "-12346");
    EXPECT_EQ(OnDisk("SavePointHeroTerrain"), "750");
    EXPECT_EQ(OnDisk("SaveCodeRunTerrain"), "3;8");

    // A negative piece index means there is no point to resume from. The other values are valid
    // and different, so the checks show that the whole update is skipped and not just the index.
    track->point = {4.0f, -0.6f, 99.0f, 99.0f};
    track->codes = "1";
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexTypeTerrain, 2);
    EXPECT_EQ(Modules::listCodeTerrain, "3;8");
    EXPECT_EQ(OnDisk("SavePointRunTerrain"), "-12346");
}

// --- run reset and continue --------------------------------------------------------------------------

TEST_F(ModulesTest, ResetGameClearsTheRunAndResetsItsSceneParts) {
    engine::World world;
    GameObject* guide = GameObject::Create("panelGameGuide");
    engine::Text* guideText = Label("TextGuide", guide);
    GameObject* arrow = GameObject::Create("ArrowGuide", guide);
    auto* icon = GameObject::Create("IconItemBuy", guide)->AddComponent<engine::Image>();
    // The guide's parts are hidden and its arrow turned, so that the reset has something to put
    // right.
    for (const auto& child : guide->children()) child->SetActive(false);
    arrow->transform()->SetLocalEulerAngles({0.0f, 0.0f, 270.0f});
    GameObject* buttons = GameObject::Create("containButtonBuy");
    GameObject::Create("Button", buttons);
    GameObject::Create("Button", buttons);
    GameObject* timers = GameObject::Create("containMesItems");
    GameObject::Create("Timer", timers);
    GameObject* bonus = GameObject::Create("panelBonus");
    auto* pool = GameObject::Create("poolOthers")->AddComponent<ItemPoolProbe>();
    Modules::panelGameGuide = guide;
    Modules::containButtonBuy = buttons;
    Modules::containMesItems = timers;
    Modules::panelBonus = bonus;
    Modules::panelCrackGlass = nullptr;  // optional: not having it is fine
    Modules::poolOthers = pool->gameObject();
    engine::Text* multiplier = Label("textXPointPlay");
    // Belongs to the multiplier of 6 set below; the reset has to bring both the number and its
    // label back to 1.
    multiplier->text = "x6";
    Modules::textXPointPlay = multiplier;

    Modules::gameGuide = "YES";
    // From here the run fields get values a reset must change, so a field it forgot would keep its
    // odd value and fail.
    Modules::statusGame = StatusGame::over;
    Modules::speedGame = 1.4f;
    Modules::scorePlayer = 812.0f;
    Modules::coinPlayer = 33;
    Modules::xPointPlayer = 6;
    Modules::useMagnet = Modules::useBonus = true;
    Modules::timeSaveMe = 2;
    Modules::pitchCoin = 0.83f;
    Modules::oldTime = 4.0f;
    Modules::stepGuide = 3;
    // ResetGame must also reset the mission: the required number, 5, comes from this record and
    // the count of 4 goes to zero.
    Modules::dataMissionsUse = "a;b;2;5;0;250";
    Modules::runItemMissions = 4;

    Modules::ResetGame();
    // Gives objects whose removal waits for the end of the frame time to go, before the children
    // of the two containers are counted.
    world.Step(0.02f);

    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
    EXPECT_FLOAT_EQ(Modules::scorePlayer, 0.0f);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_EQ(Modules::xPointPlayer, 1);
    EXPECT_FALSE(Modules::useMagnet || Modules::useBonus);
    EXPECT_EQ(Modules::timeSaveMe, 0);
    EXPECT_FLOAT_EQ(Modules::pitchCoin, 0.95f);
    EXPECT_FLOAT_EQ(Modules::oldTime, 0.0f);
    EXPECT_EQ(Modules::stepGuide, 0);
    EXPECT_EQ(Modules::runItemMissions, 0);
    EXPECT_EQ(Modules::totalItemMissions, 5);
    EXPECT_FALSE(bonus->activeSelf());
    for (const auto& child : guide->children()) EXPECT_TRUE(child->activeSelf()) << child->name;
    EXPECT_EQ(guideText->text, "Swipe left");
    EXPECT_NEAR(glm::length(arrow->transform()->localEulerAngles()), 0.0f, 1e-3f);
    // The icon's object is active like the other guide parts, but its image is switched off.
    EXPECT_FALSE(icon->enabled());
    EXPECT_TRUE(buttons->children().empty());
    EXPECT_TRUE(timers->children().empty());
    EXPECT_EQ(multiplier->text, "x1");
    EXPECT_EQ(pool->resets, 1);
}

// Unlike ResetGame, which returns to the menu and sets timeSaveMe to 0, this goes straight back to
// play and counts the rescue: 1 becomes 2. Power-ups end and the added speed factor returns to 1.
TEST_F(ModulesTest, RebornGameContinuesTheRunWithoutPowerUps) {
    engine::World world;
    GameObject* glass = GameObject::Create("panelCrackGlass");
    Modules::panelCrackGlass = glass;
    Modules::statusGame = StatusGame::over;
    Modules::useRocket = Modules::useSkis = true;
    Modules::speedAddMoreUse = 2.0f;
    Modules::distanceEnemy = 0;
    Modules::timeSaveMe = 1;
    Modules::runGameOverEffect = Modules::getPointFirst = true;
    Modules::RebornGame();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::useRocket || Modules::useSkis);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_EQ(Modules::timeSaveMe, 2);
    EXPECT_FALSE(glass->activeSelf());
    EXPECT_FALSE(Modules::runGameOverEffect || Modules::getPointFirst);
}

TEST_F(ModulesTest, MissionAndChallengeRecordsAreParsedAndTheChallengeRewardIsDrawnOnce) {
    Modules::dataMissionsUse = "a;b;2;5;0;250";
    // A leftover count from an earlier run, which the reset must clear while it parses the record.
    Modules::runItemMissions = 3;
    Modules::ResetMissions();
    EXPECT_EQ(Modules::indexItemMissions, 2);
    EXPECT_EQ(Modules::totalItemMissions, 5);
    EXPECT_EQ(Modules::indexBonusMissions, 0);
    EXPECT_EQ(Modules::totalBonusMissions, 250);
    EXPECT_EQ(Modules::runItemMissions, 0);

    Modules::dataChallengeUse = "a;b;RUN;1;2,5";
    // A letter left from an earlier run; the reset must empty the collected list.
    Modules::listTextColect = {"R"};
    Modules::ResetChallenge();
    EXPECT_EQ(Modules::listTextRequire, (std::vector<std::string>{"R", "U", "N"}));
    EXPECT_TRUE(Modules::listTextColect.empty());
    EXPECT_EQ(Modules::indexBonusChallenge, 1);
    const int reward = Modules::totalBonusChallenge;
    // The range "2,5" leaves out its upper end, so only 2, 3 and 4 are possible.
    EXPECT_GE(reward, 2);
    EXPECT_LT(reward, 5);
    // A reward drawn anew at each reset would hardly come out the same twenty times in a row.
    for (int run = 0; run < 20; ++run) {
        Modules::ResetChallenge();
        ASSERT_EQ(Modules::totalBonusChallenge, reward) << "redrawn at run reset " << run;
    }
    // A different record must cause a new draw. "10,11" leaves 10 as the only possible value,
    // which makes the result certain.
    Modules::dataChallengeUse = "c;d;GO;2;10,11";
    Modules::ResetChallenge();
    EXPECT_EQ(Modules::totalBonusChallenge, 10);
    EXPECT_EQ(Modules::listTextRequire, (std::vector<std::string>{"G", "O"}));

    // Broken records are reported and change nothing else.
    metatest::LogCapture log;
    // This one ends after three of its six fields, and the challenge below lacks the comma that
    // separates the two ends of the reward range.
    Modules::dataMissionsUse = "a;b;2";
    Modules::dataChallengeUse = "a;b;RUN;1;25";
    Modules::runItemMissions = 2;
    Modules::ResetMissions();
    Modules::ResetChallenge();
    // The run count is cleared even though the record cannot be read, while the total of 5 and the
    // letters G and O stay from the last good records.
    EXPECT_EQ(Modules::runItemMissions, 0);
    EXPECT_EQ(Modules::totalItemMissions, 5);
    EXPECT_EQ(Modules::listTextRequire.size(), 2u);
    EXPECT_TRUE(log.AnyContains("a;b;2"));
    EXPECT_TRUE(log.AnyContains("a;b;RUN;1;25"));
}

// --- score ------------------------------------------------------------------------------------------------

TEST(ModulesScore, ScoreTextRoundsHalvesToEvenAndPadsToSevenDigits) {
    // 1234.5 goes down to 1234 and 1235.5 up to 1236, both even. Seven digits are a minimum: an
    // eight-digit score is shown in full.
    const std::pair<float, const char*> cases[] = {
        {1234.5f, "0001234"}, {1235.5f, "0001236"}, {12345678.0f, "12345678"},
        {0.0f, "0000000"},    {0.5f, "0000000"},    {999.51f, "0001000"},
    };
    for (const auto& [score, text] : cases) EXPECT_EQ(Modules::ScoreText(score), text) << score;
}

TEST_F(ModulesTest, ScoreGrowsOnlyForwardsAndAfterTheGuideAndTheLabelFollowsIt) {
    engine::World world;
    engine::Text* label = Label("textScorePlay");
    Modules::textScorePlay = label;
    // Brings score and label to zero, so the sums below start from a known point.
    Modules::ResetGame();
    Modules::speedGame = 0.8f;
    Modules::speedAddMoreUse = 2.0f;
    // The distance is the product of the speed, the added factor and both arguments: 0.8 * 2 *
    // 0.75 * 0.5 = 0.6.
    EXPECT_FLOAT_EQ(Modules::RunDistance(0.75f, 0.5f), 0.6f);

    Modules::gameGuide = "YES";
    Modules::AddScorePlayer(50.0f, 1.0f, true);
    EXPECT_FLOAT_EQ(Modules::scorePlayer, 0.0f);
    EXPECT_EQ(label->text, "0000000");

    Modules::gameGuide = "NO";
    Modules::xPointPlayer = 2;
    // 10 * 1.5 times the multiplier 2 gives 30.
    Modules::AddScorePlayer(10.0f, 1.5f, true);
    EXPECT_FLOAT_EQ(Modules::scorePlayer, 30.0f);
    EXPECT_EQ(label->text, "0000030");
    Modules::AddScorePlayer(10.0f, 1.5f, false);  // backwards on the bonus road
    EXPECT_FLOAT_EQ(Modules::scorePlayer, 30.0f);
    // 30.2 still shows 30: the label is not written again (a label's owner may have changed it).
    label->text = "kept";
    Modules::AddScorePlayer(0.1f, 1.0f, true);
    EXPECT_EQ(label->text, "kept");
}

// --- sound effects
// ------------------------------------------------------------------------------------------

TEST_F(ModulesTest, CoinSoundsRiseInPitchWithinHalfASecondAndStaySilentWithinATenth) {
    engine::World world;
    auto* first = GameObject::Create("Sfx0")->AddComponent<engine::AudioSource>();
    auto* second = GameObject::Create("Sfx1")->AddComponent<engine::AudioSource>();
    Modules::audioSource = {first, second};
    const engine::AudioClipPtr coin = Clip("coin", 0.01f);  // over before the next pick-up
    Modules::ResetGame();
    // The reset put the time of the last coin sound at 0, so a full second has to pass for the
    // first pick-up to start a new chain.
    world.RunFor(1.0f, 0.01f);

    std::vector<float> pitches;
    auto pickUp = [&](float after) {
        world.RunFor(after, 0.01f);
        Modules::PlayAudioClipFree(coin, true);
        // Notes the pitch if the first source started, -2 if the second did and -1 for silence.
        // The clip is so short that the first source should be free each time.
        pitches.push_back(JustStarted(*first) ? first->pitch() : JustStarted(*second) ? -2.0f : -1.0f);
    };
    pickUp(0.0f);
    pickUp(0.2f);
    pickUp(0.2f);
    pickUp(0.05f);  // too soon after the last: silent
    // The silent pick-up must not count as the last sound. From it only 0.55 s have passed, but
    // from the last one heard 0.05 + 0.55 = 0.6 s.
    pickUp(0.55f);  // 0.6 s after the last sound: a new chain
    ASSERT_EQ(pitches.size(), 5u);
    EXPECT_NEAR(pitches[0], 0.75f, 1e-4f);
    // Each step within a chain raises the pitch by 0.04, from 0.75 to 0.79 to 0.83.
    EXPECT_NEAR(pitches[1], 0.79f, 1e-4f);
    EXPECT_NEAR(pitches[2], 0.83f, 1e-4f);
    EXPECT_EQ(pitches[3], -1.0f);
    EXPECT_NEAR(pitches[4], 0.75f, 1e-4f);
}

TEST_F(ModulesTest, SoundEffectsTakeTheFirstFreeSourceAtPitchOneOrAreDropped) {
    engine::World world;
    auto* first = GameObject::Create("Sfx0")->AddComponent<engine::AudioSource>();
    auto* second = GameObject::Create("Sfx1")->AddComponent<engine::AudioSource>();
    Modules::audioSource = {first, second};
    const engine::AudioClipPtr swipe = Clip("swipe", 1.0f);
    const engine::AudioClipPtr button = Clip("button", 1.0f);
    world.RunFrames(2);

    Modules::PlayAudioClipFree(swipe, false);
    Modules::PlayAudioClipFree(button, false);
    EXPECT_EQ(first->clip(), swipe);
    EXPECT_EQ(second->clip(), button);
    EXPECT_FLOAT_EQ(second->pitch(), 1.0f);
    // One frame moves both running sounds past time 0, so JustStarted would then be true only for
    // a newly started one.
    world.RunFrames(1);
    Modules::PlayAudioClipFree(Clip("dropped", 1.0f), false);
    EXPECT_FALSE(JustStarted(*first) || JustStarted(*second));

    // Longer than the one-second clips, so both sources are free again and silence can come only
    // from the muted volume or the null clip.
    world.RunFor(1.5f, 0.01f);
    Modules::volumeAction = 0;
    Modules::PlayAudioClipFree(swipe, false);
    Modules::volumeAction = 1;
    Modules::PlayAudioClipFree(nullptr, false);
    EXPECT_FALSE(first->isPlaying() || second->isPlaying());
}

TEST_F(ModulesTest, LoopedClipUsesTheObjectsSourceOrAddsOneAtMusicVolume) {
    engine::World world;
    GameObject* page = GameObject::Create("PageMainGame");
    const engine::AudioClipPtr music = Clip("music", 2.0f);
    // The first call must add a source even while music is muted, so that the second finds it and
    // only has to change its volume.
    Modules::volumeBackground = 0;
    Modules::PlayAudioClipLoop(music, page->transform());
    auto* source = page->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);

    Modules::volumeBackground = 1;
    Modules::PlayAudioClipLoop(music, page->transform());
    EXPECT_EQ(page->components().size(), 2u);  // the transform and one source
    EXPECT_EQ(source->clip(), music);
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    // Five seconds are two and a half lengths of the clip, so it can still be playing only because
    // it loops.
    world.RunFor(5.0f, 0.05f);
    EXPECT_TRUE(source->isPlaying());
}

// --- small rules
// ------------------------------------------------------------------------------------------------

TEST(ModulesRules, SecondsCountWholePhysicsStepsRoundedUp) {
    engine::World world;
    // At 0.02 s a step, one second is 50 steps. As a float 0.02 lies slightly below its decimal
    // value, so in double precision 1 / 0.02f is just over 50 and a bare rounding up would give
    // 51.
    for (auto [seconds, steps] : {std::pair{0, 0}, {1, 50}, {3, 150}, {5, 250}})
        EXPECT_EQ(Modules::SecondsToTimePerFrame(seconds), steps) << seconds;
    // 1 / 0.03 is 33.3, which must become 34 so that the wait is never shorter than asked. The
    // step length is global and is put back below for the tests that follow.
    engine::Time::fixedDeltaTime = 0.03f;
    EXPECT_EQ(Modules::SecondsToTimePerFrame(1), 34);
    engine::Time::fixedDeltaTime = 0.02f;
}

TEST(ModulesRules, SensitivityMovesBothSwipeThresholds) {
    engine::World world;
    auto* page = GameObject::Create("PageMainGame")->AddComponent<FakePage>();
    page->originSwipeDistX = 20.0f;
    page->originSwipeDistY = 30.0f;
    Modules::pageMainGame = page;
    // The change is (50 - sensitivity) / 5, rounded: 60 gives -2 and 47 gives 0.6, so 1. A higher
    // sensitivity thus shortens the swipe needed. It is added to the original distance each time,
    // so changes do not pile up.
    for (auto [sensitivity, delta] : {std::pair{60, -2}, {50, 0}, {0, 10}, {100, -10}, {55, -1}, {47, 1}}) {
        Modules::valueSensitivity = sensitivity;
        Modules::UpdateValueSensitivity();
        EXPECT_FLOAT_EQ(page->minSwipeDistX, 20.0f + delta) << sensitivity;
        EXPECT_FLOAT_EQ(page->minSwipeDistY, 30.0f + delta) << sensitivity;
    }
    // The setting is static, so it goes back to its first-launch value of 60.
    Modules::valueSensitivity = 60;
}

}  // namespace
}  // namespace Korvane::Dashvale
