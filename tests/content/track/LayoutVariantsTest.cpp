/*
 * Checks that the arrangements listed for a segment are the distinct ways its obstacles can fall.
 * A helper turns each arrangement into a set of object addresses, so the test can compare them
 * without relying on their order.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/track/LayoutVariants.h"
#include "content/track/TrackTestSupport.h"

using namespace Korvane::Dashvale;
using tracktest::Make;
using K = LayoutKind;

namespace {

// Objects are told apart by address, so s must outlive the result and its lists must not grow
// meanwhile. The outer set merges repeats, which is why a smaller size than v.size() reveals a
// duplicate.
std::set<std::set<const LayoutObject*>> All(const TrackSegment& s) {
    const LayoutVariants v(s);
    std::set<std::set<const LayoutObject*>> all;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto shown = v.Shown(i);
        all.insert(std::set<const LayoutObject*>(shown.begin(), shown.end()));
    }
    EXPECT_EQ(all.size(), v.size()) << "arrangements are distinct";
    return all;
}

}  // namespace

TEST(LayoutVariants, EveryWayTheObstaclesCanFallIsListedOnce) {
    TrackSegment s = tracktest::Segment("V01", 60);
    s.displays = {Make(K::lowBarrier, 0, 0, 10), Make(K::trainStanding, 1, 1, 20, 20),
                  Make(K::lowBarrier, -1, -1, 30), Make(K::pickup, 0, 0, 40)};
    s.insteads = {Make(K::highBarrier, 0, 0, 10), Make(K::trainStanding, -1, -1, 30, 20)};
    s.displays[0].percentShow = 50;  // or a high barrier, itself sometimes absent
    s.displays[0].other = 0;
    s.insteads[0].percentShow = 30;
    s.displays[2].percentShow = 0;  // always a train instead
    s.displays[2].other = 1;
    s.displays[3].percentShow = 50;  // a pick-up that comes and goes changes no arrangement
    const LayoutObject *low = &s.displays[0], *train = &s.displays[1], *high = &s.insteads[0],
                       *wall = &s.insteads[1];

    // Place 0 shows the low barrier, the high one or nothing, and the other places add no choice:
    // 3 x 1 = 3. The pick-up is in each set although it shows only half the time.
    const auto all = All(s);
    EXPECT_EQ(all.size(), 3u);
    for (const auto& shown : all) {
        EXPECT_TRUE(shown.count(train) && shown.count(wall));
        EXPECT_FALSE(shown.count(&s.displays[2]));
    }
    EXPECT_TRUE(all.count({low, train, wall, &s.displays[3]}));
    EXPECT_TRUE(all.count({high, train, wall, &s.displays[3]}));
    EXPECT_TRUE(all.count({train, wall, &s.displays[3]}));

    const LayoutVariants v(s);
    bool namedTheSwap = false;
    for (size_t i = 0; i < v.size(); ++i)
        namedTheSwap |= v.Describe(i) == "displays[0] gave way to insteads[0]";
    EXPECT_TRUE(namedTheSwap);
}
