// The shipped track content against the content plan: the budget of every theme, and a route
// through every segment and every join of two segments at every speed a run reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/track/Course.h"
#include "content/track/LayoutVariants.h"
#include "content/track/RouteSearch.h"
#include "content/track/TrackLayout.h"
#include "content/track/TrackTuning.h"
#include "engine/core/Time.h"
#include "meta/Modules.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

using namespace Korvane::Dashvale;

namespace {

// Before the first segment of a check the hero gets this much empty street: what comes before
// a segment is checked by the joins.
constexpr float kRunUp = 20.0f;

// Loaded once and kept for the whole program. The theme and segment pointers handed out by the
// helpers below lead into this object, so they stay good across tests.
const TrackLayout& Layout() {
    static const TrackLayout layout = TrackLayout::Load(TrackLayout::DefaultFolder());
    return layout;
}

const TrackTuning& Tuning() {
    static const TrackTuning tuning = TrackTuning::LoadDefault();
    return tuning;
}

// The start, the top (with the one step it may overshoot by) and evenly between.
std::vector<float> Speeds(int count) {
    // count must be at least 2, as one speed would divide zero by zero. With a range of 30 to 58,
    // a count of 3 gives 30, 44 and 58.
    const TrackTuning& t = Tuning();
    std::vector<float> speeds;
    for (int i = 0; i < count; ++i)
        speeds.push_back(t.StartSpeed() + (t.TopSpeed() - t.StartSpeed()) * static_cast<float>(i) /
                                              static_cast<float>(count - 1));
    return speeds;
}

// Splits the themes into normal and bonus ones, as the two kinds have different rules: a normal
// theme repeats and a run may start on it, a bonus road does neither.
std::vector<const TrackTheme*> Themes(bool bonus) {
    std::vector<const TrackTheme*> themes;
    for (const TrackTheme& t : Layout().themes())
        if (t.bonus == bonus) themes.push_back(&t);
    return themes;
}

// An unknown code fails the running test but still yields a segment, an empty one, so callers can
// use the result without a null check and the test goes on to report its other findings.
const TrackSegment& SegmentOf(const std::string& code) {
    const TrackSegment* s = Layout().FindSegment(code);
    EXPECT_NE(s, nullptr) << code;
    static const TrackSegment none;
    return s ? *s : none;
}

// What may stand at a place of the theme: its segment or one of the alternatives.
std::vector<const TrackSegment*> Candidates(const std::string& code) {
    std::vector<const TrackSegment*> out = {&SegmentOf(code)};
    if (std::max(out[0]->percentRan, out[0]->percentRanTop) > 0)
        for (const std::string& alt : out[0]->listTerrainRan) out.push_back(&SegmentOf(alt));
    return out;
}

// How likely each segment stands at a place: the draw the track makes when it places one, at
// the start speed or at the top speed.
std::vector<std::pair<const TrackSegment*, double>> Chances(const std::string& code, bool top = false) {
    const TrackSegment& s = SegmentOf(code);
    const int percent = top && s.percentRanTop >= 0 ? s.percentRanTop : s.percentRan;
    if (percent == 0 || s.listTerrainRan.empty()) return {{&s, 1.0}};
    const double swap = percent / 100.0;
    std::vector<std::pair<const TrackSegment*, double>> out = {{&s, 1.0 - swap}};
    for (const std::string& alt : s.listTerrainRan)
        out.push_back({&SegmentOf(alt), swap / static_cast<double>(s.listTerrainRan.size())});
    return out;
}

// The expected number of objects matching `match` a segment shows (alternatives included).
template <typename Match>
double Expected(const TrackSegment& s, const LayoutObject& o, Match match, int depth = 0) {
    // An object shows with chance p; otherwise its substitute in insteads gets its own draw, and a
    // negative other means there is none. A low barrier at 50 percent backed by a high one at 30
    // gives 0.5 + 0.5 x 0.3 = 0.65 obstacles. The depth limit ends a chain of substitutes that
    // leads back to itself.
    const double p = o.percentShow / 100.0;
    double n = match(o) ? p : 0.0;
    if (o.other >= 0 && depth < 16)
        n += (1.0 - p) * Expected(s, s.insteads[static_cast<size_t>(o.other)], match, depth + 1);
    return n;
}

// Starts from displays only. The insteads are reached through the objects they replace, and adding
// them here as well would count them twice.
template <typename Match>
double Expected(const TrackSegment& s, Match match) {
    double n = 0.0;
    for (const LayoutObject& o : s.displays) n += Expected(s, o, match);
    return n;
}

// Expected number of matches over one run through the theme. Averages simply add up, place by
// place, so no combination of swaps has to be listed.
template <typename Match>
double ExpectedPerPass(const TrackTheme& theme, Match match) {
    double n = 0.0;
    for (const std::string& code : theme.listTerrain)
        for (auto [segment, chance] : Chances(code)) n += chance * Expected(*segment, match);
    return n;
}

// The average length of one run through the theme, weighted by the same draw as ExpectedPerPass so
// that the two can be divided by each other.
double PassLength(const TrackTheme& theme) {
    double length = 0.0;
    for (const std::string& code : theme.listTerrain)
        for (auto [segment, chance] : Chances(code)) length += chance * segment->lengthTerrain;
    return length;
}

// Whether the segment can show an object of this kind at all.
bool CanShow(const TrackSegment& s, LayoutKind kind, std::optional<TypeItems> item = std::nullopt) {
    // An object that is listed but can never be drawn adds 0 and does not count as shown. Without
    // an item, the kind alone decides.
    return Expected(s, [&](const LayoutObject& o) { return o.kind == kind && (!item || o.item == *item); }) >
           0.0;
}

// What makes the hero act counts towards density. Tunnels, gates and pick-ups do not, so
// decorating a segment leaves its difficulty figure alone.
bool IsCountedObstacle(const LayoutObject& o) {
    switch (o.kind) {
        case LayoutKind::trainStanding:
        case LayoutKind::trainMoving:
        case LayoutKind::lowBarrier:
        case LayoutKind::highBarrier:
        case LayoutKind::ramp:
            return true;
        default:
            return false;
    }
}

std::string Lane(int lane) {
    return std::to_string(lane);
}

// variant is an index into LayoutVariants of this very segment and must be below its size; the
// same number means something else for another segment.
struct Piece {
    const TrackSegment* segment;
    size_t variant;
};

// Runs one check; returns an empty text when every start gets through, else what failed.
std::string Check(const std::vector<Piece>& pieces, float speed, float startZ,
                  const std::vector<RouteStart>& starts) {
    // The pieces are laid end to end in the order given, behind the run-up. startZ counts from the
    // start of the course, so a start inside the first piece has to add kRunUp.
    Course course(Tuning());
    course.AddRunUp(kRunUp);
    std::string names, arrangement;
    for (const Piece& p : pieces) {
        const LayoutVariants variants(*p.segment);
        course.AddSegment(*p.segment, variants.Shown(p.variant));
        names += (names.empty() ? "" : " + ") + p.segment->codeTerrain;
        if (std::string d = variants.Describe(p.variant); !d.empty())
            arrangement += (arrangement.empty() ? "" : "; ") + p.segment->codeTerrain + ": " + d;
    }
    const RouteResult r = RouteSearch(Tuning(), speed).Run(course, startZ, starts);
    // Giving up counts as a failure, because a search cut short has proved nothing about the
    // starts it left open.
    if (r.AllReached() && !r.gaveUp) return "";
    std::ostringstream out;
    out << names << " at " << std::lround(speed) << " units/s";
    if (!arrangement.empty()) out << " (" << arrangement << ")";
    if (r.gaveUp) out << ": the search gave up";
    // reached and furthest run parallel to starts, so index i is the same attempt in all three.
    for (size_t i = 0; i < r.reached.size(); ++i) {
        if (r.reached[i]) continue;
        // Where the hero got to, as a place in the segment that holds it.
        float z = r.furthest[i];
        std::string where = "the run-up";
        // Searching from the last piece backwards finds the one that holds z, since its start is
        // the first at or before it. With pieces starting at 20 and 80, z 95 becomes place 15 of
        // the second, while z 12 matches neither and stays "the run-up".
        for (int k = course.segmentCount() - 1; k >= 0; --k)
            if (z >= course.SegmentStart(k)) {
                where = pieces[static_cast<size_t>(k)].segment->codeTerrain + " z " +
                        std::to_string(std::lround(z - course.SegmentStart(k)));
                break;
            }
        out << "; from " << (starts[i].falling ? "a drop in lane " : "lane ") << Lane(starts[i].lane)
            << " the hero gets no further than " << where;
    }
    return out.str();
}

// Puts each line on a row of its own below the failure text; an empty list adds nothing.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += "\n  " + l;
    return text;
}

}  // namespace

TEST(TrackContent, ReadsWithoutAProblem) {
    // The capture has to exist before the loading starts. The layout is read afresh here because
    // the shared one may have been loaded by an earlier test, with its messages gone.
    LogCapture log;
    const TrackLayout layout = TrackLayout::Load(TrackLayout::DefaultFolder());
    std::vector<std::string> lines;
    for (const auto& l : log.lines) lines.push_back(l.text);
    EXPECT_EQ(layout.errors() + layout.warnings(), 0) << Joined(lines);
    TrackTuning::LoadDefault();
    // The tuning has no error count to ask, so a log that did not grow is the proof. The message
    // is built only on failure, when at least one line was added, so back() has a line to return.
    EXPECT_EQ(log.lines.size(), lines.size()) << "the tuning file: " << log.lines.back().text;
}

TEST(TrackContent, HasTheThemesOfThePlan) {
    // Stops here when a theme is missing, as the loops below would pass without checking anything
    // on an empty list.
    ASSERT_GE(Themes(false).size(), 3u);
    ASSERT_GE(Themes(true).size(), 1u);
    for (const TrackTheme* t : Themes(false)) {
        EXPECT_GE(t->listTerrain.size(), 12u) << t->name;
        EXPECT_TRUE(SegmentOf(t->listTerrain.front()).supportMenu)
            << t->name << ": a run may start on its first segment";
    }
    for (const TrackTheme* t : Themes(true)) {
        // Adds up averages, so two boxes at 50 percent each would also reach 1.
        double boxes = 0.0;
        for (const std::string& code : t->listTerrain) {
            EXPECT_FALSE(SegmentOf(code).supportMenu)
                << code << ": the track never resumes on the bonus road";
            boxes += Expected(SegmentOf(code),
                              [](const LayoutObject& o) { return o.item == TypeItems::boxBonus; });
        }
        EXPECT_GE(boxes, 1.0) << t->name << ": the bonus road ends in a bonus box";
    }
    // A segment's alternatives are drawn from its own theme's pool only.
    for (const TrackTheme& t : Layout().themes())
        for (const std::string& code : t.listTerrain)
            for (const std::string& alt : SegmentOf(code).listTerrainRan)
                EXPECT_NE(std::find(t.listTerrain.begin(), t.listTerrain.end(), alt), t.listTerrain.end())
                    << t.name << ": " << code << " -> " << alt;
}

TEST(TrackContent, SegmentsKeepToTheBudget) {
    for (const TrackSegment& s : Layout().segments()) {
        // The lower limit also carries the moving-train test, which relies on three segments being
        // at least 90 units long together.
        EXPECT_GE(s.lengthTerrain, 30.0f) << s.codeTerrain;
        EXPECT_LE(s.lengthTerrain, 60.0f) << s.codeTerrain;
        // Substitute groups are held to the same limits, since the player may meet either.
        for (const auto* list : {&s.coinDisplays, &s.coinInsteads})
            for (const CoinGroup& g : *list) {
                EXPECT_GE(g.count, 5) << s.codeTerrain << " coin group at z " << g.z;
                EXPECT_LE(g.count, 12) << s.codeTerrain << " coin group at z " << g.z;
            }
        // Each arrangement is proven separately: keep them few enough to read.
        EXPECT_LE(LayoutVariants(s).size(), 16u) << s.codeTerrain;
    }
}

TEST(TrackContent, EveryNormalThemeMeetsEveryFeature) {
    for (const TrackTheme* t : Themes(false)) {
        // Counts segments, not objects: each CanShow adds 0 or 1 however many tunnels or pick-ups
        // the segment holds. Only the listed segments are looked at, so a feature found solely in
        // an alternative from elsewhere would not help.
        int tunnels = 0, gates = 0, entries = 0, missions = 0, letters = 0;
        for (const std::string& code : t->listTerrain) {
            const TrackSegment& s = SegmentOf(code);
            tunnels += CanShow(s, LayoutKind::tunnel);
            gates += CanShow(s, LayoutKind::sceneGate);
            entries += CanShow(s, LayoutKind::bonusEntry);
            missions += CanShow(s, LayoutKind::pickup, TypeItems::missions);
            letters += CanShow(s, LayoutKind::pickup, TypeItems::challenge);
        }
        EXPECT_GE(tunnels, 1) << t->name;
        EXPECT_GE(gates, 1) << t->name;
        EXPECT_GE(entries, 1) << t->name;
        EXPECT_GE(missions, 1) << t->name << ": mission pick-ups (shown only while a mission runs)";
        EXPECT_GE(letters, 1) << t->name << ": challenge letters (shown only while a challenge runs)";
    }
}

TEST(TrackContent, EachThemeTeachesThenTests) {
    for (const TrackTheme* t : Themes(false)) {
        std::vector<double> density;  // expected obstacles per 100 units, place by place
        for (const std::string& code : t->listTerrain) {
            double obstacles = 0.0, length = 0.0;
            // Obstacles and length are averaged separately and divided afterwards, so a long
            // segment weighs more than a short one. An average of 6 obstacles on 48 units gives a
            // density of 12.5.
            for (auto [segment, chance] : Chances(code)) {
                obstacles += chance * Expected(*segment, IsCountedObstacle);
                length += chance * segment->lengthTerrain;
            }
            density.push_back(100.0 * obstacles / length);
        }
        // The whole-number division leaves the remainder to the middle part: 14 places split into
        // 4, 6 and 4. Fewer than 3 places would make the outer parts empty and their mean a
        // division by zero; the plan's minimum of 12 keeps clear of that.
        const size_t third = density.size() / 3;
        auto mean = [&](size_t from, size_t to) {
            double sum = 0.0;
            for (size_t i = from; i < to; ++i) sum += density[i];
            return sum / static_cast<double>(to - from);
        };
        const double early = mean(0, third), middle = mean(third, density.size() - third),
                     late = mean(density.size() - third, density.size());
        // Both steps must rise strictly, so a theme of even difficulty fails too.
        EXPECT_LT(early, middle) << t->name;
        EXPECT_LT(middle, late) << t->name;
        EXPECT_LE(density[0], early) << t->name << ": the first segment is among the sparsest";
    }
}

// A fast run draws the dense alternatives of the early segments more often: a pass through
// the theme holds more obstacles per 100 units at the top speed than at the start.
TEST(TrackContent, SelectionGetsDenserWithSpeed) {
    for (const TrackTheme* t : Themes(false)) {
        auto perHundred = [&](bool top) {
            double obstacles = 0.0, length = 0.0;
            for (const std::string& code : t->listTerrain)
                for (auto [segment, chance] : Chances(code, top)) {
                    obstacles += chance * Expected(*segment, IsCountedObstacle);
                    length += chance * segment->lengthTerrain;
                }
            return 100.0 * obstacles / length;
        };
        const double start = perHundred(false), top = perHundred(true);
        EXPECT_GT(top, start * 1.05) << t->name << ": " << start << " at the start, " << top << " at the top";
    }
}

TEST(TrackContent, PickUpsComeAsOftenAsPlanned) {
    // Seconds between two pick-ups of a kind while running the theme over and over at the start
    // speed, where most of a run is spent (speedGame grows by 0.02 a minute).
    const double speed = Tuning().StartSpeed();
    for (const TrackTheme* t : Themes(false)) {
        // The length of a pass over the speed gives its duration, and the duration over the
        // expected finds gives the gap between them. A pass of 600 units at 30 units/s lasts 20 s;
        // with 0.2 keys in it, a key comes every 100 s, inside the 90 to 160 allowed.
        const double seconds = PassLength(*t) / speed;
        auto interval = [&](auto match) {
            const double n = ExpectedPerPass(*t, [&](const LayoutObject& o) {
                // A trampoline carries an item as well and is counted by it, like an ordinary
                // pick-up.
                return (o.kind == LayoutKind::pickup || o.kind == LayoutKind::trampoline) && match(o.item);
            });
            // A kind that never shows gets a huge interval, so it fails the upper limit below
            // instead of dividing by zero.
            return n > 0.0 ? seconds / n : 1e9;
        };
        const double powerUps = interval([](TypeItems i) { return IsPowerUp(i); });
        const double keys = interval([](TypeItems i) { return i == TypeItems::key; });
        const double boxes = interval([](TypeItems i) { return i == TypeItems::mysteryBox; });
        EXPECT_GE(powerUps, 18.0) << t->name;
        EXPECT_LE(powerUps, 32.0) << t->name;
        EXPECT_GE(keys, 90.0) << t->name;
        EXPECT_LE(keys, 160.0) << t->name;
        EXPECT_GE(boxes, 130.0) << t->name;
        EXPECT_LE(boxes, 240.0) << t->name;
    }
}

TEST(TrackContent, CoinsLieWhereTheHeroCanTakeThem) {
    constexpr float radius = 0.3f;
    std::vector<std::string> faults;
    for (const TrackSegment& s : Layout().segments()) {
        const LayoutVariants variants(s);
        // Coins are tested against each arrangement, because a train that carries a row of coins
        // in one may be replaced in another, leaving them in the air or inside something else.
        for (size_t v = 0; v < variants.size(); ++v) {
            Course course(Tuning());
            // There is no run-up here, so the segment starts at z 0 and the places of coins and
            // solids compare directly.
            course.AddSegment(s, variants.Shown(v));
            for (const auto* list : {&s.coinDisplays, &s.coinInsteads})
                for (const CoinGroup& g : *list)
                    for (int i = 0; i < g.count; ++i) {
                        // y is the height of the coin itself, level that of the surface it belongs
                        // to; 0 or below means the street.
                        const float x = static_cast<float>(g.lane) * course.laneSpacing(), z = g.CoinZ(i),
                                    y = g.CoinY(i), level = g.LevelAt(i);
                        // An arc is a jump's path: only its ends need a surface (it may cross a gap).
                        const bool end = i == 0 || i == g.count - 1;
                        bool supported = level <= 0.0f || (g.shape == CoinShape::arc && !end);
                        for (const CourseSolid& solid : course.solids()) {
                            // Skips solids the coin does not touch from above. Its centre must be
                            // within the width, but along the track its radius counts, so a coin
                            // just before a train's front is still tested against the train.
                            if (x <= solid.x0 || x >= solid.x1 || z + radius <= solid.z0 ||
                                z - radius >= solid.z1)
                                continue;
                            const float top = solid.TopAt(z, 0.0f);
                            // The coin's height span must overlap the solid's. A coin at 1.0 spans
                            // 0.7 to 1.3, so it may lie beneath a solid whose bottom is at 1.5,
                            // which the hero rolls under, but not one whose bottom is at 1.2.
                            if (y - radius < top && y + radius > solid.bottom)
                                faults.push_back(s.codeTerrain + " coin " + std::to_string(i) +
                                                 " of the group at z " + std::to_string(g.z) + " is inside " +
                                                 course.Describe(solid) + " (" + variants.Describe(v) + ")");
                            // The surface must be one the hero can run on and within 0.15 of the
                            // coin's level. One such solid is enough, and the loop goes on because
                            // a further solid may still enclose the coin.
                            if (solid.walkable && std::fabs(top - level) < 0.15f) supported = true;
                        }
                        if (!supported)
                            faults.push_back(s.codeTerrain + " coin " + std::to_string(i) +
                                             " of the group at z " + std::to_string(g.z) +
                                             " floats at level " + std::to_string(level) +
                                             " with nothing to run on (" + variants.Describe(v) + ")");
                    }
        }
    }
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(TrackContent, MovingTrainsRunOnAFreeRailInsideTheirSegment) {
    // A moving train starts when its near end is rangeRunObj ahead, and must still be at rest
    // when its segment is placed (at least 75 units ahead: three segments of 30 and 15 more).
    const float zPerRun = 1.0f / (engine::Time::fixedDeltaTime * Tuning().world.numEditSpeed);
    for (const TrackSegment& s : Layout().segments()) {
        auto check = [&](const LayoutObject& train) {
            if (train.kind != LayoutKind::trainMoving) return;
            // In the tightest case the segment starts 75 ahead, which puts the near end 75 + z
            // ahead. That must be no closer than rangeRunObj, or the train would already be moving
            // when it appears.
            EXPECT_GE(train.z, Modules::rangeRunObj - 75.0f) << s.codeTerrain;
            // k is how far the train comes closer per unit the hero runs, and start is the hero's
            // place when it sets off. No run speed enters, so one check holds for them all. Were
            // the range 100, a train at z 40 with k 0.5 would start with the hero at -60, and they
            // would meet at (40 - 30) / 1.5 = 6.67: he has run 66.67 and the train 33.33.
            const float k = -train.speedMove * zPerRun, start = train.z - Modules::rangeRunObj;
            // Where the hero meets its near end, and where that end is once its far end has passed.
            const float meet = (train.z + k * start) / (1.0f + k);
            // The same sum for the far end, less the length, gives the near end at that moment. In
            // the example above a train 15 long is passed at (55 - 30) / 1.5 = 16.67, with its
            // near end at 1.67.
            const float passed = (train.zEnd() + k * start) / (1.0f + k) - train.length;
            // The smaller value is the lowest place the near end matters at: passed for a train
            // coming closer, meet for one driving off. Below 0 the train would have run into the
            // segment before, whose objects this test does not look at.
            EXPECT_GE(std::min(meet, passed), 0.0f)
                << s.codeTerrain << ": it meets the hero before its segment";
            for (const auto* list : {&s.displays, &s.insteads})
                for (const LayoutObject& o : *list) {
                    // Leaves out the train itself, found by its address, what has no body, and
                    // tunnels and side walls, which are solid but do not stand on the rail.
                    if (&o == &train || !InfoOf(o.kind).solid || o.kind == LayoutKind::tunnel ||
                        o.kind == LayoutKind::sideWall)
                        continue;
                    // Lane ranges include both ends, so these two tests together mean that no lane
                    // is shared.
                    if (o.laneTo < train.laneFrom || o.laneFrom > train.laneTo) continue;
                    // The rail must be free from the lowest place the train reaches up to its far
                    // end at rest. In the example above an obstacle has to end by 1.67 or begin at
                    // 55 or later.
                    EXPECT_TRUE(o.zEnd() <= std::min(meet, passed) || o.z >= train.zEnd())
                        << s.codeTerrain << ": the moving train at z " << train.z << " drives through the "
                        << InfoOf(o.kind).name << " at z " << o.z;
                }
            // Coins need the same free stretch, or the train would sweep through them.
            for (const auto* list : {&s.coinDisplays, &s.coinInsteads})
                for (const CoinGroup& g : *list)
                    EXPECT_TRUE(g.lane < train.laneFrom || g.lane > train.laneTo ||
                                g.z + g.length <= std::min(meet, passed) || g.z >= train.zEnd())
                        << s.codeTerrain << ": coins at z " << g.z << " lie on the moving train's rail";
        };
        // Substitutes are checked below as well, since a moving train may be what replaces another
        // object.
        for (const LayoutObject& o : s.displays) check(o);
        for (const LayoutObject& o : s.insteads) check(o);
    }
}

TEST(TrackContent, EverySegmentHasARouteAtEverySpeed) {
    std::vector<std::string> faults;
    // Proves each arrangement alone, from the three entry lanes and at five speeds: 30, 37, 44, 51
    // and 58 for a range of 30 to 58. The faults are collected so that one run names all of the
    // broken places.
    for (const TrackSegment& s : Layout().segments())
        for (size_t v = 0; v < LayoutVariants(s).size(); ++v)
            for (float speed : Speeds(5))
                if (std::string f = Check({{&s, v}}, speed, 0.0f, RouteSearch::EveryLane()); !f.empty())
                    faults.push_back(f);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// A segment that is passable alone may still leave the hero in a lane where the next one gives him
// no time to react, so each neighbouring pair is searched as one course.
TEST(TrackContent, ConsecutiveSegmentsJoin) {
    std::vector<std::string> faults;
    for (const TrackTheme& t : Layout().themes()) {
        // For a normal theme the last place is joined to the first through (i + 1) % n; for the
        // bonus road the loop stops one earlier. The work multiplies: two places with 2 candidates
        // each and 4 arrangements per candidate need 2 x 2 x 4 x 4 x 3 = 192 searches.
        const size_t n = t.listTerrain.size();
        // A normal theme repeats from its start; the bonus road ends with its last segment.
        for (size_t i = 0; i + (t.bonus ? 1 : 0) < n; ++i)
            for (const TrackSegment* a : Candidates(t.listTerrain[i]))
                for (const TrackSegment* b : Candidates(t.listTerrain[(i + 1) % n]))
                    for (size_t va = 0; va < LayoutVariants(*a).size(); ++va)
                        for (size_t vb = 0; vb < LayoutVariants(*b).size(); ++vb)
                            for (float speed : Speeds(3))
                                if (std::string f =
                                        Check({{a, va}, {b, vb}}, speed, 0.0f, RouteSearch::EveryLane());
                                    !f.empty())
                                    faults.push_back(t.name + ": " + f);
    }
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(TrackContent, TheHeroDroppedBackFromTheBonusRoadLandsSafely) {
    // Leaving the bonus road, the hero falls from the hoverbike's height (20 up) in the middle lane
    // onto the centre of the first segment of the theme it returns to, which may be any of them.
    const float drop = Tuning().hero.jumpCableHeight;
    std::vector<std::string> faults;
    for (const TrackTheme* t : Themes(false)) {
        // The following segment belongs to the check because only half of the first is left after
        // the drop: on one of 30 units that is 15, too short to show that the landing leads
        // anywhere.
        const size_t n = t->listTerrain.size();
        for (size_t i = 0; i < n; ++i)
            for (const TrackSegment* a : Candidates(t->listTerrain[i]))
                for (const TrackSegment* b : Candidates(t->listTerrain[(i + 1) % n]))
                    for (size_t va = 0; va < LayoutVariants(*a).size(); ++va)
                        for (size_t vb = 0; vb < LayoutVariants(*b).size(); ++vb)
                            for (float speed : Speeds(2))
                                if (std::string f =
                                        Check({{a, va}, {b, vb}}, speed, kRunUp + a->lengthTerrain * 0.5f,
                                              {{0, drop, true}});
                                    !f.empty())
                                    faults.push_back(t->name + ": " + f);
    }
    // startZ includes the run-up: over a first segment of 45 units the fall begins at 20 + 22.5 =
    // 42.5. The start is marked as falling, so the hero has no ground beneath him until he meets a
    // roof or the street.
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}
