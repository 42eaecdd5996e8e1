/*
 * Holds the defaults built into both tuning readers against the shipped JSON file, which each of
 * them reads for itself. Every reader's result is flattened into a list of named floats, and two
 * such lists are compared position by position. Log lines are collected through a temporary sink,
 * so the tests can also demand silence for the good file and one complaint per reader for a bad
 * one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/track/TrackTuning.h"
#include "engine/core/Log.h"
#include "game/HeroTuning.h"
#include "support/TempDir.h"

namespace Korvane::Dashvale {
namespace {

// Warning and error lines written while it lives.
class Complaints {
  public:
    Complaints() {
        // The sink keeps a pointer to this object, so a Complaints must stay where it was built.
        // The text is copied into a string because the view need not outlive the call.
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Info) lines.emplace_back(text);
        });
    }
    // Runs before the members are destroyed, so the sink is gone before the lines it writes to.
    // Overlapping objects must end in reverse order to put the right sink back.
    ~Complaints() { engine::Log::SetSink(previous_); }
    std::vector<std::string> lines;

  private:
    engine::Log::Sink previous_;
};

struct Named {
    const char* name;
    float value;
};

// Every value of both readers by name, so a failure says which one drifted.
std::vector<Named> Values(const TrackTuning& t) {
    const TrackTuning::Hero& h = t.hero;
    const TrackTuning::World& w = t.world;
    return {{"hero.moveLeftRight", h.moveLeftRight},
            {"hero.numSpeedAct", h.numSpeedAct},
            {"hero.speedMoveLeftRight", h.speedMoveLeftRight},
            {"hero.jumpNormalHeight", h.jumpNormalHeight},
            {"hero.speedJumpNormal", h.speedJumpNormal},
            {"hero.timeFallNormal", h.timeFallNormal},
            {"hero.jumpCableHeight", h.jumpCableHeight},
            {"hero.rollSeconds", h.rollSeconds},
            {"hero.bodyWidth", h.bodyWidth},
            {"hero.bodyHeight", h.bodyHeight},
            {"hero.bodyDepth", h.bodyDepth},
            {"hero.pushAfterAction", h.pushAfterAction},
            {"hero.pushRoll", h.pushRoll},
            {"hero.speedJumpBonus", h.speedJumpBonus},
            {"hero.speedBalloonFly", h.speedBalloonFly},
            {"world.numEditSpeed", w.numEditSpeed},
            {"world.gravity", w.gravity},
            {"world.frameRate", w.frameRate},
            {"world.speedGameStart", w.speedGameStart},
            {"world.maxSpeedGame", w.maxSpeedGame},
            {"world.stepSpeedMove", w.stepSpeedMove},
            {"world.timeChangeSpeed", w.timeChangeSpeed}};
}

std::vector<Named> Values(const HeroTuning& t) {
    return {{"numSpeedAni", t.numSpeedAni},
            {"numSpeedAct", t.numSpeedAct},
            {"moveLeftRight", t.moveLeftRight},
            {"speedMoveLeftRight", t.speedMoveLeftRight},
            {"speedMoveBack", t.speedMoveBack},
            {"jumpNormalHeight", t.jumpNormalHeight},
            {"speedJumpNormal", t.speedJumpNormal},
            {"jumpPowerHeight", t.jumpPowerHeight},
            {"speedJumpPower", t.speedJumpPower},
            {"jumpRocketHeight", t.jumpRocketHeight},
            {"speedJumpRocket", t.speedJumpRocket},
            {"jumpJumperHeight", t.jumpJumperHeight},
            {"speedJumpJumper", t.speedJumpJumper},
            {"jumpCableHeight", t.jumpCableHeight},
            {"speedJumpCable", t.speedJumpCable},
            {"jumpBonusHeight", t.jumpBonusHeight},
            {"speedJumpBonus", t.speedJumpBonus},
            {"balloonHeight", t.balloonHeight},
            {"speedBalloonFly", t.speedBalloonFly},
            {"timeFallJumper", t.timeFallJumper},
            {"timeFallPower", t.timeFallPower},
            {"timeFallNormal", t.timeFallNormal},
            {"rollSeconds", t.rollSeconds},
            {"pushAfterAction", t.pushAfterAction},
            {"pushRoll", t.pushRoll},
            {"gravity", t.gravity}};
}

// Values are paired by position and compared exactly, without a float tolerance. The size check
// guards the indexing, but its failure leaves just this helper and the calling test goes on.
void ExpectSame(const std::vector<Named>& actual, const std::vector<Named>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i].value, expected[i].value) << actual[i].name;
}

const std::string kShipped =
    (std::filesystem::path(DASHVALE_SOURCE_DIR) / "assets/track/tuning.json").string();

// The built-in values are the shipped ones: a game that cannot read the file plays as shipped.
TEST(TrackTuning, BuiltInValuesAreTheShippedFile) {
    Complaints complaints;
    ExpectSame(Values(TrackTuning::Load(kShipped)), Values(TrackTuning{}));
    ExpectSame(Values(HeroTuning::Load(kShipped)), Values(HeroTuning{}));
    // The streamed part is evaluated only on failure, when there is a first line to read.
    EXPECT_TRUE(complaints.lines.empty()) << complaints.lines.front();
}

TEST(TrackTuning, AMissingOrBrokenFileSaysSoAndGivesTheShippedValues) {
    testsupport::TempDir dir;
    // A null text means that no file is written. The last text is valid JSON of the wrong shape,
    // so it gets past the parser and must be refused by the reader.
    const std::pair<const char*, const char*> files[] = {
        {"missing", nullptr}, {"truncated", "{\"hero\": {\"moveLeftRight\": 5"}, {"not an object", "[1, 2]"}};
    const TrackTuning shippedTrack = TrackTuning::Load(kShipped);
    const HeroTuning shippedHero = HeroTuning::Load(kShipped);
    for (const auto& [what, text] : files) {
        SCOPED_TRACE(what);
        const std::string path = dir.File(std::string(what) + ".json");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the readers open it.
        if (text) std::ofstream(path) << text;
        {
            // The inner block puts the old sink back before the second capture starts, so each
            // reader's complaints are counted alone.
            Complaints complaints;
            ExpectSame(Values(TrackTuning::Load(path)), Values(shippedTrack));
            ASSERT_EQ(complaints.lines.size(), 1u);
            EXPECT_NE(complaints.lines[0].find(std::string(what) + ".json"), std::string::npos);
        }
        Complaints complaints;
        ExpectSame(Values(HeroTuning::Load(path)), Values(shippedHero));
        EXPECT_EQ(complaints.lines.size(), 1u);
    }
}

}  // namespace
}  // namespace Korvane::Dashvale
