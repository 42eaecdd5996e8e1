/*
 * Gives the track and tuning loaders small JSON files in a temporary folder and checks both what
 * comes back and what is logged on the way. A capture is opened before the load it watches,
 * because the message checks read its lines afterwards. Two tests run a table of entries through
 * one JSON template, so a row carries just the part that differs. Where lines are counted the
 * count is exact, so a stray extra message fails as surely as a missing one. Bad input is expected
 * to lose its own piece or fall back to a default, while the load still returns a result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/track/TrackLayout.h"
#include "content/track/TrackTestSupport.h"
#include "content/track/TrackTuning.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

using namespace Korvane::Dashvale;

namespace {

// Streamed into failed size checks, where the count alone would not tell which message was extra
// or absent.
std::string Lines(const LogCapture& log) {
    std::string text;
    for (const auto& l : log.lines) text += "\n  " + l.text;
    return text;
}

// A theme with one 40-unit segment A01 whose displays are a good barrier, `entry`, and a good train.
std::string FileWith(const std::string& entry) {
    // The entry is pasted in as raw JSON, so it must be one complete value without a comma of its
    // own, and it lands at displays[1]. The train runs from 30 to 30 + 10 = 40, exactly the
    // segment's end, which still counts as inside. Both neighbours must load without a message, or
    // the one-line check would fail for each row.
    return R"({"theme": {"name": "T", "index": 0, "type": "normal", "listTerrain": ["A01"],
                "palette": {"ground": "#808080", "rails": "#808080", "buildings": "#808080", "sky": "#808080", "fog": "#808080"}},
               "segments": [{"codeTerrain": "A01", "lengthTerrain": 40, "displays": [
                 {"kind": "lowBarrier", "lane": -1, "z": 2},
                 )" +
           entry + R"(,
                 {"kind": "trainStanding", "lane": 1, "z": 30, "length": 10}]}]})";
}

// The message is a fragment the log line has to contain. An entry is kept when a field is replaced
// or ignored or a link is dropped, and not kept when the whole object goes.
struct BadEntry {
    const char* entry;
    const char* message;
    bool kept;
};

}  // namespace

TEST(TrackLayout, EachBadObjectIsReportedOnceByFileAndEntryAndTheRestIsKept) {
    // An unusable kind, lane, position or required field costs the object, while many optional
    // values are mended instead: a height of -1 becomes 1.5 and a y of -2 becomes 0. The length
    // counts in the range check, so a train at z 25 with length 20 ends at 45 and is refused,
    // although its start lies within 0..40.
    const std::vector<BadEntry> cases = {
        {R"({"kind": "trian", "lane": 0, "z": 5})", R"(unknown kind "trian")", false},
        {R"({"lane": 0, "z": 5})", "needs a kind", false},
        {R"("a barrier")", "must be an object", false},
        {R"({"kind": "lowBarrier", "lane": 2, "z": 5})", "lane 2 is outside -1..1", false},
        {R"({"kind": "lowBarrier", "lane": [-2, 0], "z": 5})", "lane -2..0 is outside -1..1", false},
        {R"({"kind": "lowBarrier", "lane": 0.5, "z": 5})", "lane must be -1, 0, 1 or a span", false},
        {R"({"kind": "trainStanding", "lane": [-1, 0], "z": 5, "length": 10})", "but stands in one lane",
         false},
        {R"({"kind": "sideWall", "lane": 0, "z": 0, "length": 10})", "-1 (the left edge) or 1", false},
        {R"({"kind": "trainStanding", "lane": 0, "z": 25, "length": 20})",
         "runs from z 25 to 45, outside its segment (0..40)", false},
        {R"({"kind": "lowBarrier", "lane": 0, "z": -1})", "outside its segment", false},
        {R"({"kind": "trainStanding", "lane": 0, "z": 5})", "needs a length", false},
        {R"({"kind": "lowBarrier", "lane": 0, "z": "five"})", "needs a z", false},
        {R"({"kind": "trainMoving", "lane": 0, "z": 5, "length": 10})", "needs a speedMove", false},
        {R"({"kind": "pickup", "item": "magnit", "lane": 0, "z": 5})", R"(unknown item "magnit")", false},
        {R"({"kind": "pickup", "item": "nextGate", "lane": 0, "z": 5})", "use the sceneGate kind", false},
        {R"({"kind": "highBarrier", "lane": 0, "z": 5, "height": 1.0})", "is not taller than its gap", false},
        {R"({"kind": "lowBarrier", "lane": 0, "z": 5, "percentShow": 150})",
         "percentShow 150 is outside 0..100", true},
        {R"({"kind": "lowBarrier", "lane": 0, "z": 5, "lenght": 2})",
         R"("lenght" is not a field of a lowBarrier)", true},
        {R"({"kind": "lowBarrier", "lane": 0, "z": 5, "speedMove": -0.2})",
         R"("speedMove" is not a field of a lowBarrier)", true},
        {R"({"kind": "lowBarrier", "lane": 0, "z": 5, "height": -1})",
         "height -1 must be above 0; 1.5 is used", true},
        {R"({"kind": "highBarrier", "lane": 0, "z": 5, "gap": 3})", "gap 3 must lie between 0 and the height",
         true},
        {R"({"kind": "lowBarrier", "lane": 0, "z": 5, "percentShow": 50, "other": "nope"})",
         R"(there is no instead named "nope"; the link is dropped)", true},
        {R"({"kind": "tunnel", "lane": 0, "z": 5, "length": 20})", "covers every lane", true},
        {R"({"kind": "pickup", "item": "key", "lane": 0, "z": 5, "y": -2})",
         "y -2 is below the ground; 0 is used", true},
    };
    for (const BadEntry& c : cases) {
        tracktest::TempFolder folder;
        folder.Write("themes/t.json", FileWith(c.entry));
        LogCapture log;
        const TrackLayout layout = TrackLayout::Load(folder.path());
        // A bad object must not set off follow-up messages about itself. This has to be an ASSERT
        // because lines[0] is read next; a failure ends the whole test, so the later rows do not
        // run.
        ASSERT_EQ(log.lines.size(), 1u) << c.entry << Lines(log);
        const std::string& line = log.lines[0].text;
        EXPECT_NE(line.find("themes/t.json: segment A01 displays[1]"), std::string::npos) << line;
        EXPECT_NE(line.find(c.message), std::string::npos) << line;
        // The table does not record whether a row is an error or a warning, so the sum is
        // compared.
        EXPECT_EQ(layout.errors() + layout.warnings(), 1);

        const TrackSegment* s = layout.FindSegment("A01");
        ASSERT_NE(s, nullptr) << c.entry;
        ASSERT_EQ(s->displays.size(), c.kept ? 3u : 2u) << c.entry;
        EXPECT_EQ(s->displays.front().kind, LayoutKind::lowBarrier);
        EXPECT_EQ(s->displays.back().kind, LayoutKind::trainStanding);
        if (c.kept) {
            const LayoutObject& o = s->displays[1];
            // Checked on each kept row, not just on those that break the rule: 150 must not come
            // through as a percentage, and -1 stands for no alternative, which is what an absent
            // link and the dropped "nope" both leave.
            EXPECT_LE(o.percentShow, 100);
            EXPECT_EQ(o.other, -1);
            if (o.kind == LayoutKind::lowBarrier) {
                EXPECT_FLOAT_EQ(o.height, 1.5f) << c.entry;
            }
        }
    }
}

TEST(TrackLayout, CodesAreCheckedAcrossFilesAndABrokenFileLosesOnlyItself) {
    tracktest::TempFolder folder;
    folder.Write("themes/a.json", R"({
      "theme": {"name": "Alpha", "index": 0, "type": "normal", "listTerrain": ["A01", "Z99", "A02"],
                "palette": {"ground": "#FF8000", "rails": "#000000", "buildings": "#FFFFFF", "sky": "red", "fog": "#102030"}},
      "segments": [
        {"codeTerrain": "A01", "lengthTerrain": 40, "listTerrainRan": ["A02", "A09"], "percentRan": 30},
        {"codeTerrain": "A02", "lengthTerrain": 50, "supportMenu": false}
      ]})");
    folder.Write("themes/b.json", R"({
      "theme": {"name": "Beta", "index": 0, "type": "bonus", "listTerrain": ["B01"],
                "palette": {"ground": "#FF8000", "rails": "#000000", "buildings": "#FFFFFF", "sky": "#FFFFFF", "fog": "#102030"}},
      "segments": [
        {"codeTerrain": "A01", "lengthTerrain": 55},
        {"codeTerrain": "B01", "lengthTerrain": 30}
      ]})");
    folder.Write("themes/c.json", R"({"segments": [ {"codeTerrain": "C01", )");
    LogCapture log;
    const TrackLayout layout = TrackLayout::Load(folder.path());

    // The order is part of the check: first come the problems found while reading each file, in
    // path order, then those that need all segments and themes to be known. B01 is reported
    // although Beta lists it, because Beta was dropped for its repeated index and its list no
    // longer counts.
    const std::vector<std::string> expected = {
        R"(themes/a.json: theme "Alpha" palette: sky "red" is not a colour)",
        "themes/b.json: segment A01: the code is already used by a segment of themes/a.json",
        R"(themes/b.json: theme "Beta": index 0 is already used by the theme of themes/a.json)",
        "themes/c.json: is not readable JSON",
        R"(themes/a.json: theme "Alpha": listTerrain names Z99, which is no segment)",
        "themes/a.json: segment A01: listTerrainRan names A09, which is no segment",
        "themes/b.json: segment B01: is in no theme's listTerrain",
    };
    ASSERT_EQ(log.lines.size(), expected.size()) << Lines(log);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(log.lines[i].text.find(expected[i]), std::string::npos) << log.lines[i].text;
    EXPECT_EQ(layout.errors(), 6);
    EXPECT_EQ(layout.warnings(), 1);

    ASSERT_EQ(layout.themes().size(), 1u);
    const TrackTheme& alpha = layout.themes()[0];
    EXPECT_EQ(alpha.name, "Alpha");
    EXPECT_FALSE(alpha.bonus);
    EXPECT_EQ(alpha.listTerrain, (std::vector<std::string>{"A01", "A02"}));
    EXPECT_FLOAT_EQ(alpha.palette.ground.r, 1.0f);
    // Hex 80 is 128, and 128 / 255 is about 0.502, hence the tolerance.
    EXPECT_NEAR(alpha.palette.ground.g, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(alpha.palette.sky.r, 0.7f) << "a bad colour keeps the default";
    const TrackSegment* a01 = layout.FindSegment("A01");
    ASSERT_NE(a01, nullptr);
    EXPECT_FLOAT_EQ(a01->lengthTerrain, 40.0f) << "the first segment with a code is kept";
    EXPECT_EQ(a01->listTerrainRan, (std::vector<std::string>{"A02"}));
    EXPECT_EQ(a01->percentRan, 30);
    EXPECT_FALSE(layout.FindSegment("A02")->supportMenu);
    // C01 stands before the point where c.json breaks off, yet nothing is taken from an unreadable
    // file.
    EXPECT_EQ(layout.FindSegment("C01"), nullptr);
}

TEST(TrackLayout, AlternativesAreLinkedByIdAndBadLinksAreDropped) {
    // The segment text holds the members that follow lengthTerrain, as raw JSON without a comma at
    // either end.
    struct Case {
        const char* segment;
        const char* message;  // "" when the layout is clean
    };
    // A display names by id the instead that replaces it when it is not shown. In the loop row a
    // leads to b and b back to a, so one link has to go, and one message is expected for the pair.
    // A display without a percentShow counts as 100, which leaves its alternative no chance to
    // appear; an instead that nothing links to is reported too. Coins have their own pair of lists
    // and link in the same way.
    const std::vector<Case> cases = {
        {R"("displays": [{"kind": "lowBarrier", "lane": 0, "z": 5, "percentShow": 40, "other": "hb"}],
            "insteads": [{"id": "hb", "kind": "highBarrier", "lane": 0, "z": 5}])",
         ""},
        {R"("displays": [{"kind": "lowBarrier", "lane": 0, "z": 5, "percentShow": 40, "other": "lb"},
                         {"id": "lb", "kind": "lowBarrier", "lane": 1, "z": 5}])",
         R"(displays[0]: "lb" is a display, not an instead)"},
        {R"("displays": [{"id": "x", "kind": "lowBarrier", "lane": 0, "z": 5}],
            "insteads": [{"id": "x", "kind": "lowBarrier", "lane": 1, "z": 5}])",
         R"(insteads[0]: reuses the id "x"; it is read without one)"},
        {R"("displays": [{"kind": "lowBarrier", "lane": 0, "z": 5, "percentShow": 40, "other": "a"}],
            "insteads": [{"id": "a", "kind": "lowBarrier", "lane": 1, "z": 5, "percentShow": 50, "other": "b"},
                         {"id": "b", "kind": "lowBarrier", "lane": -1, "z": 5, "percentShow": 50, "other": "a"}])",
         "closes a loop of alternatives; its link is dropped"},
        {R"("insteads": [{"kind": "lowBarrier", "lane": 1, "z": 5}])", "insteads[0]: is never shown"},
        {R"("displays": [{"kind": "lowBarrier", "lane": 0, "z": 5, "other": "hb"}],
            "insteads": [{"id": "hb", "kind": "highBarrier", "lane": 0, "z": 5}])",
         R"(always shows (percentShow 100): "hb" is never shown in its place)"},
        {R"("coinDisplays": [{"kind": "coinLine", "lane": 0, "z": 5, "length": 10, "count": 6, "percentShow": 60, "other": "c"}],
            "coinInsteads": [{"id": "c", "kind": "coinArc", "lane": 1, "z": 5, "length": 10, "count": 5}])",
         ""},
        {R"("coinDisplays": [{"kind": "coinLine", "lane": 0, "z": 35, "length": 10, "count": 6}])",
         "coinDisplays[0] (coinLine): runs from z 35 to 45, outside its segment"},
        {R"("coinDisplays": [{"kind": "coinRing", "lane": 0, "z": 5, "count": 6}])",
         R"(unknown kind "coinRing")"},
        {R"("coinDisplays": [{"kind": "coinLine", "lane": 0, "z": 5, "length": 10, "count": 0}])",
         "needs a count"},
    };
    for (const Case& c : cases) {
        tracktest::TempFolder folder;
        folder.Write("themes/t.json",
                     R"({"theme": {"name": "T", "index": 0, "type": "normal", "listTerrain": ["A01"],
            "palette": {"ground": "#808080", "rails": "#808080", "buildings": "#808080", "sky": "#808080", "fog": "#808080"}},
            "segments": [{"codeTerrain": "A01", "lengthTerrain": 40, )" +
                         std::string(c.segment) + "}]}");
        LogCapture log;
        const TrackLayout layout = TrackLayout::Load(folder.path());
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(log.lines.empty()) << c.segment << Lines(log);
            const TrackSegment& s = *layout.FindSegment("A01");
            // Each clean row fills one of the two lists, hence the checks for empty. The expected
            // 0 is the target's position in the matching list of insteads, which holds a single
            // object, and not a flag.
            if (!s.displays.empty()) {
                EXPECT_EQ(s.displays[0].other, 0);
            }
            if (!s.coinDisplays.empty()) {
                EXPECT_EQ(s.coinDisplays[0].other, 0);
            }
            continue;
        }
        ASSERT_EQ(log.lines.size(), 1u) << c.segment << Lines(log);
        // The trailing space matters: a message about an object goes on with its list and index,
        // as in "segment A01 displays[0]", while one about the segment itself has a colon there.
        EXPECT_NE(log.lines[0].text.find("themes/t.json: segment A01 "), std::string::npos)
            << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find(c.message), std::string::npos) << log.lines[0].text;
    }
}

TEST(TrackLayout, AFolderWithoutTrackFilesGivesAnEmptyTrackAndSaysSo) {
    tracktest::TempFolder folder;
    LogCapture log;
    const TrackLayout layout = TrackLayout::Load(folder.path());
    EXPECT_TRUE(layout.themes().empty());
    EXPECT_TRUE(layout.segments().empty());
    ASSERT_EQ(log.lines.size(), 2u) << Lines(log);
    EXPECT_NE(log.lines[0].text.find("has no track files"), std::string::npos);
    EXPECT_NE(log.lines[1].text.find("has no normal theme"), std::string::npos);
}

TEST(TrackTuning, ReadsItsValuesAndKeepsTheGameDefaultsForBadOnes) {
    tracktest::TempFolder folder;
    // Good values stand among bad ones to show that a refused field does not stop the reading. The
    // -3 and the positive gravity are errors and the misspelt name is a warning, which makes the
    // three lines expected below.
    folder.Write("tuning.json", R"({
      "hero": {"moveLeftRight": 6, "speedMoveLeftRight": -3, "jumpHieght": 2},
      "world": {"numEditSpeed": 40, "gravity": 5}})");
    LogCapture log;
    const TrackTuning t = TrackTuning::Load(folder.path() + "/tuning.json");
    const TrackTuning defaults;
    EXPECT_FLOAT_EQ(t.hero.moveLeftRight, 6.0f);
    EXPECT_FLOAT_EQ(t.hero.speedMoveLeftRight, defaults.hero.speedMoveLeftRight);
    EXPECT_FLOAT_EQ(t.hero.jumpNormalHeight, defaults.hero.jumpNormalHeight);
    EXPECT_FLOAT_EQ(t.world.numEditSpeed, 40.0f);
    EXPECT_FLOAT_EQ(t.world.gravity, defaults.world.gravity);
    ASSERT_EQ(log.lines.size(), 3u) << Lines(log);
    EXPECT_TRUE(log.HasError("speedMoveLeftRight must be above 0"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, R"("jumpHieght" is not a field)"));
    EXPECT_TRUE(log.HasError("gravity must pull down"));

    LogCapture missing;
    const TrackTuning d = TrackTuning::Load(folder.path() + "/none.json");
    EXPECT_FLOAT_EQ(d.hero.numSpeedAct, defaults.hero.numSpeedAct);
    EXPECT_TRUE(missing.HasError("cannot be read"));
}
