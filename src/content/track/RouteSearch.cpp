/*
 * Searches forward one frame at a time, keeping a layer of the distinct states the hero can be in
 * after that frame. Run and Plan both grow layers through Expand, which tries commands with Step
 * and merges states whose packed keys are equal. Step applies Command, Advance, Settle and Hits in
 * that order, and a failure in one of them drops the move. Nodes keep the index of their parent in
 * the layer before, so Trace can walk back from the last layer to list the commands; earlier
 * layers must therefore stay unchanged.
 */
#include "content/track/RouteSearch.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Dashvale {
namespace {

constexpr float kTolerance = 0.05f;
// How much higher a flat top may be than the feet and still be stepped onto: physics resolves
// that much, more is the top of a wall.
constexpr float kStep = 0.1f;
// Ramps up to this slope are climbed by running; steeper ones are walls.
constexpr float kClimbSlope = 0.7f;
// A larger layer makes Run stop with gaveUp set; Plan uses its caller's bound instead.
constexpr size_t kMaxLayer = 400000;
constexpr int kSubSteps = 4;
// The most an 8-bit field of Pack can hold; a larger counter would spill into the next field.
constexpr int kMaxCounter = 255;
// A plan's score: rewards in these units, less one per command (a plan makes far fewer).
constexpr int kPlanScale = 64;

}  // namespace

// all_of is true for an empty list, so without the first test a run with no starts would count as
// reached.
bool RouteResult::AllReached() const {
    return !reached.empty() && std::all_of(reached.begin(), reached.end(), [](bool r) { return r; });
}

bool RouteResult::AnyReached() const {
    return std::any_of(reached.begin(), reached.end(), [](bool r) { return r; });
}

RouteSearch::RouteSearch(const TrackTuning& tuning, float worldSpeed, RouteOptions options)
    : hero_(tuning.hero), motion_(tuning, worldSpeed), options_(options) {
    // Run and Plan take the frame number modulo this, so zero must not get through.
    options_.decisionFrames = std::max(1, options_.decisionFrames);
    // At a frame run of 0.2 this is 0.1 + 0.7 * 0.2 = 0.24.
    stepUp_ = 0.1f + kClimbSlope * motion_.frameRun();
}

std::vector<RouteStart> RouteSearch::EveryLane() {
    return {{-1, 0.0f, false}, {0, 0.0f, false}, {1, 0.0f, false}};
}

// Lanes are stored plus one, so -1 to 1 fit two bits as 0 to 2. The height is kept in thousandths
// from bit 30 up: 1.5 becomes 1500. Heights below 0 or above 1000 are clamped.
uint64_t RouteSearch::Pack(const State& s) {
    const auto y = static_cast<uint64_t>(std::lround(std::clamp(s.y0, 0.0f, 1000.0f) * 1000.0f));
    return static_cast<uint64_t>(s.laneFrom + 1) | static_cast<uint64_t>(s.laneTo + 1) << 2 |
           static_cast<uint64_t>(s.laneK) << 4 | static_cast<uint64_t>(s.roll) << 12 |
           static_cast<uint64_t>(s.mode) << 20 | static_cast<uint64_t>(s.tau) << 22 | y << 30;
}

// The height comes back rounded to a thousandth, so states that shared a key go on identically
// from here.
RouteSearch::State RouteSearch::Unpack(uint64_t key) {
    State s;
    s.laneFrom = static_cast<int>(key & 3) - 1;
    s.laneTo = static_cast<int>(key >> 2 & 3) - 1;
    s.laneK = static_cast<int>(key >> 4 & 255);
    s.roll = static_cast<int>(key >> 12 & 255);
    s.mode = static_cast<Mode>(key >> 20 & 3);
    s.tau = static_cast<int>(key >> 22 & 255);
    s.y0 = static_cast<float>(key >> 30) / 1000.0f;
    return s;
}

// Command lets laneTo differ from laneFrom by one at most, so the difference serves as the sign of
// the sideways offset.
float RouteSearch::X(const State& s) const {
    const float from = static_cast<float>(s.laneFrom) * motion_.laneSpacing();
    if (s.laneTo == s.laneFrom) return from;
    return from + static_cast<float>(s.laneTo - s.laneFrom) * motion_.LaneOffset(s.laneK);
}

// Height is worked out afresh from y0 and tau, not added up frame by frame. Whoever changes the
// mode must therefore reset both together.
float RouteSearch::Y(const State& s) const {
    switch (s.mode) {
        case Mode::ground:
            return s.y0;
        case Mode::rise:
            return s.y0 + motion_.RiseAt(s.tau);
        case Mode::fall:
            return s.y0 + motion_.FallAt(motion_.pushAfterAction(), s.tau);
        case Mode::slam:
            return s.y0 + motion_.FallAt(motion_.pushRoll(), s.tau);
    }
    return s.y0;
}

// Starts from the plain ground at height 0. Solids whose bottom lies more than stepUp_ above the
// feet are passed over, as the hero is beneath them.
RouteSearch::Ground RouteSearch::Surface(const Course& course, float x, float z, float feet) const {
    const float w = hero_.bodyWidth * 0.5f, d = hero_.bodyDepth * 0.5f;
    Ground ground{0.0f, kStep};
    for (const CourseSolid& s : course.solids()) {
        if (!s.walkable || s.bottom > feet + stepUp_) continue;
        if (x + w <= s.x0 + kTolerance || x - w >= s.x1 - kTolerance) continue;
        const float shift = s.Shift(z), lo = s.z0 + shift, hi = s.z1 + shift;
        if (z + d <= lo || z - d >= hi) continue;
        // The top is taken under the front edge of the body, or at the solid's end when the body
        // reaches past it, so a ramp lifts the hero as soon as the front is on it.
        ground.height = std::max(ground.height, s.TopAt(std::min(z + d, hi), z));
        // One ramp underfoot grants the larger step even where a flat top beside it is the higher.
        if (s.topNear != s.topFar) ground.step = stepUp_;
    }
    return ground;
}

bool RouteSearch::Hits(const Course& course, float x0, float x1, const Frame& frame, float yPrev, float y1,
                       float bodyHeight) const {
    const float w = hero_.bodyWidth * 0.5f, d = hero_.bodyDepth * 0.5f, margin = options_.safetyMargin;
    for (const CourseSolid& s : course.solids()) {
        if (!s.walkable) {
            // Over the whole frame's sweep: a thin barrier is never stepped over between frames.
            const float hx0 = std::min(x0, x1) - w, hx1 = std::max(x0, x1) + w;
            if (hx1 <= s.x0 + kTolerance || hx0 >= s.x1 - kTolerance) continue;
            const float shift0 = s.Shift(frame.s0), shift1 = s.Shift(frame.s1);
            const float lo = s.z0 + std::min(shift0, shift1) - margin,
                        hi = s.z1 + std::max(shift0, shift1) + margin;
            if (frame.s1 + d <= lo || frame.s0 - d >= hi) continue;
            // Lowest feet and highest head of the frame together: the hero gets by if the feet
            // stay above the top or the head stays under the bottom throughout.
            const float feet = std::min(yPrev, y1), head = std::max(yPrev, y1) + bodyHeight;
            if (feet < s.topFar - kTolerance && head > s.bottom + kTolerance) return true;
            continue;
        }
        // Something the hero may stand on is met at points along the frame's path, so that its
        // top is compared with the feet where they are, and no corner is cut between frames.
        const bool fromSide = x0 + w <= s.x0 + kTolerance || x0 - w >= s.x1 - kTolerance;
        // A hero beside the solid at the frame's start is coming in from the side; one already in
        // line with it gets no extra margin behind.
        const float behind = fromSide ? options_.behindMargin : 0.0f;
        // Tests the path at 0.25, 0.5, 0.75 and 1; the starting point belongs to the frame before.
        for (int k = 1; k <= kSubSteps; ++k) {
            const float u = static_cast<float>(k) / kSubSteps;
            const float x = x0 + (x1 - x0) * u, z = frame.s0 + (frame.s1 - frame.s0) * u,
                        y = yPrev + (y1 - yPrev) * u;
            if (x + w <= s.x0 + kTolerance || x - w >= s.x1 - kTolerance) continue;
            const float shift = s.Shift(z), lo = s.z0 + shift, hi = s.z1 + shift;
            if (z + d <= lo - margin || z - d >= hi + behind) continue;
            // A ramp lifts the hero; just short of a flat top the hero may be about to step onto
            // it (a ramp's end meeting a roof), and a hero lifted this frame is part way up.
            // Elsewhere a top above the feet is a wall.
            const bool sloped = s.topNear != s.topFar, shortOf = z + d <= lo;
            // A hero on a flat top who rises 0.3 this frame is allowed 0.05 + 0.3 = 0.35; one who
            // is level or falling gets 0.05.
            const float allowance = sloped || shortOf ? stepUp_ : kTolerance + std::max(0.0f, y1 - yPrev);
            if (y < s.TopAt(std::min(z + d, hi), z) - allowance && y + bodyHeight > s.bottom + kTolerance)
                return true;
        }
    }
    return false;
}

// Refusals come before any change to the state. y is the height before the command, which a jump
// or slam takes as its new origin.
bool RouteSearch::Command(State& s, char command, float y) const {
    switch (command) {
        case 'L':
        case 'R': {
            const int target = s.laneFrom + (command == 'L' ? -1 : 1);
            // A second change has to wait until the first has arrived, and laneK must fit its
            // packed field for the whole change.
            if (s.laneFrom != s.laneTo || target < -1 || target > 1 || motion_.laneFrames() > kMaxCounter)
                return false;
            s.laneTo = target;
            s.laneK = 0;
            s.roll = 0;  // a lane change ends a roll
            return true;
        }
        case 'J':
            // A jump may start during a lane change, which then carries on beneath it; a roll is
            // cut short.
            if (s.mode != Mode::ground) return false;
            s.mode = Mode::rise;
            s.tau = 0;
            s.y0 = y;
            s.roll = 0;
            return true;
        case 'D':
            if (s.roll > 0) return false;
            if (options_.plainFalls && s.mode != Mode::ground && s.laneFrom != s.laneTo) return false;
            s.roll = std::min(motion_.rollFrames(), kMaxCounter);
            if (s.mode != Mode::ground) {  // in the air a roll slams the hero down
                s.mode = Mode::slam;
                s.tau = 0;
                s.y0 = y;
            }
            return true;
        // Command 0, doing nothing, is accepted in any state.
        default:
            return true;
    }
}

std::optional<float> RouteSearch::Advance(State& s, float y) const {
    if (s.roll > 0) --s.roll;
    // laneK counts up only during a change, as the first test guards the increment. On arrival
    // laneFrom takes the new lane, so X gives its exact centre.
    if (s.laneFrom != s.laneTo && motion_.LaneOffset(++s.laneK) >= motion_.laneSpacing()) {
        s.laneFrom = s.laneTo;
        s.laneK = 0;
        // Arriving in the new lane after a roll in the air stops the body and gives it the
        // action's push again: the slam turns into a fall from here at the gentler push. (A
        // jump's own fall keeps its speed: the jump is not over until it lands.)
        if (s.mode == Mode::slam) {
            if (options_.plainFalls) return std::nullopt;
            s.mode = Mode::fall;
            s.y0 = y;
            // The switch below raises tau to 1, so this same frame already falls at the new push.
            s.tau = 0;
        }
    }
    switch (s.mode) {
        case Mode::ground:
            return y;
        case Mode::rise:
            // With 20 rise and 4 hold frames, tau 1 to 24 belong to the jump; the next frame is
            // the first of the fall, hence tau 1 and an origin raised by the jump height.
            if (++s.tau <= motion_.riseFrames() + motion_.holdFrames()) return Y(s);
            s.mode = Mode::fall;
            s.y0 += motion_.jumpHeight();
            s.tau = 1;
            return Y(s);
        case Mode::fall:
        case Mode::slam:
            if (++s.tau > kMaxCounter) return std::nullopt;
            return Y(s);
    }
    return y;
}

// y comes in as the height Advance worked out and leaves corrected to the surface when the hero
// stands or lands.
bool RouteSearch::Settle(const Course& course, State& s, float x, float z, float yStart, float& y) const {
    const Ground under = Surface(course, x, z, yStart);
    switch (s.mode) {
        case Mode::ground:
            if (under.height > yStart + under.step) return false;  // ran into a wall
            // A drop of up to 0.05 is followed without leaving the ground, so small gaps between
            // tops do not start a fall.
            if (under.height >= yStart - kTolerance) {
                y = s.y0 = under.height;
            } else {  // ran off an edge
                s.mode = Mode::fall;
                // y is left at yStart, so the descent itself begins in the next frame.
                s.tau = 0;
                s.y0 = yStart;
            }
            return true;
        case Mode::rise:
            // A rising hero never lands: a top above the feet here ends the move.
            return under.height <= y + kTolerance;
        case Mode::fall:
        case Mode::slam:
            if (y > under.height) return true;
            // For a flat top at 3.0 with step 0.1, feet that began the frame at 2.95 land, while
            // feet at 2.8 have met its side. A roll under way goes on after landing.
            if (yStart < under.height - under.step) return false;  // came from below its top
            s.mode = Mode::ground;
            s.tau = 0;
            y = s.y0 = under.height;
            return true;
    }
    return true;
}

// Works on its own copy of the state, so a refused move leaves the caller's untouched. Settle has
// to come before Hits, which would otherwise compare a ramp's top with feet not yet lifted onto
// it.
std::optional<RouteSearch::State> RouteSearch::Step(const Course& course, State s, char command,
                                                    const Frame& frame) const {
    const float x0 = X(s), yStart = Y(s);
    if (!Command(s, command, yStart)) return std::nullopt;
    // Read after Command, which may start or cancel the roll, and before Advance, which may count
    // it down to 0.
    const bool rolling = s.roll > 0;  // the frame a roll starts or ends in counts as rolling
    std::optional<float> y = Advance(s, yStart);
    if (!y) return std::nullopt;
    const float x1 = X(s);
    if (!Settle(course, s, x1, frame.s1, yStart, *y)) return std::nullopt;
    const float height = rolling ? hero_.bodyHeight * 0.5f : hero_.bodyHeight;
    if (Hits(course, x0, x1, frame, yStart, *y, height)) return std::nullopt;
    return s;
}

RouteResult RouteSearch::Run(const Course& course, float startZ,
                             const std::vector<RouteStart>& starts) const {
    RouteResult result;
    // Node::mask has one bit per start, eight in all; further starts are dropped and get no entry
    // in the result.
    const size_t n = std::min<size_t>(starts.size(), 8);
    result.reached.assign(n, false);
    result.furthest.assign(n, startZ);
    const float run = motion_.frameRun();
    // Without forward motion the search would never come to the end of the course.
    if (n == 0 || run <= 0.0f) return result;

    std::vector<std::vector<Node>> layers(1);
    for (size_t i = 0; i < n; ++i) {
        State s;
        s.laneFrom = s.laneTo = std::clamp(starts[i].lane, -1, 1);
        s.y0 = starts[i].y;
        s.mode = starts[i].falling ? Mode::fall : Mode::ground;
        const float x = X(s);
        // A start already touching an obstacle gets no node, so it stays unreached with furthest
        // at startZ.
        if (Hits(course, x, x, Frame{startZ, startZ}, s.y0, s.y0, hero_.bodyHeight)) continue;
        layers[0].push_back({Pack(s), static_cast<uint8_t>(1u << i), -1, 0, 0});
    }
    for (int f = 0;; ++f) {
        const std::vector<Node>& layer = layers.back();
        uint8_t alive = 0;
        for (const Node& node : layer) alive |= node.mask;
        // Overwritten layer by layer while a start's bit survives. From 0 with a run of 0.5, a
        // start last seen in layer 40 ends with 20.
        for (size_t i = 0; i < n; ++i)
            if (alive >> i & 1) result.furthest[i] = startZ + static_cast<float>(f) * run;
        if (layer.empty()) break;
        const Frame frame{startZ + static_cast<float>(f) * run, startZ + static_cast<float>(f + 1) * run};
        if (frame.s0 >= course.length()) {
            for (size_t i = 0; i < n; ++i) result.reached[i] = alive >> i & 1;
            // Traces the first node of the last layer. Its mask may name several starts, but the
            // route is the way from one of them.
            result.route = Trace(layers, startZ, run);
            break;
        }
        std::vector<Node> next = Expand(course, layer, frame, f % options_.decisionFrames == 0);
        if (next.size() > kMaxLayer) {
            result.gaveUp = true;
            break;
        }
        // The push may move the layers, so the reference taken above must not be used after it.
        layers.push_back(std::move(next));
    }
    return result;
}

std::vector<RouteSearch::Node> RouteSearch::Expand(const Course& course, const std::vector<Node>& layer,
                                                   const Frame& frame, bool decide, bool plan) const {
    // Doing nothing comes first, so that off the beat the loop can stop at the first real command.
    const char commands[] = {0, 'L', 'R', 'J', 'D'};
    const bool rewards = !course.rewards().empty();
    std::vector<Node> next;
    next.reserve(layer.size() * 2);
    for (size_t i = 0; i < layer.size(); ++i) {
        const State s = Unpack(layer[i].key);
        for (char c : commands) {
            if (c && !decide) break;
            if (std::optional<State> t = Step(course, s, c, frame)) {
                // When planning, value 3 taken with 2 commands scores 3 * 64 - 2 = 190 and beats
                // the same value with 5 commands at 187.
                int32_t score =
                    layer[i].score + (rewards ? Taken(course, *t, frame) * (plan ? kPlanScale : 1) : 0);
                if (plan && c) --score;
                next.push_back({Pack(*t), layer[i].mask, static_cast<int32_t>(i), c, score});
            }
        }
    }
    // One node per state: the starts it can be reached from are merged, the way that took the
    // most kept (the first of equals).
    std::stable_sort(next.begin(), next.end(), [](const Node& a, const Node& b) { return a.key < b.key; });
    std::vector<Node> merged;
    merged.reserve(next.size());
    for (const Node& node : next) {
        if (merged.empty() || merged.back().key != node.key) {
            merged.push_back(node);
            continue;
        }
        // The mask gathers the starts of all equal states, while parent, command and score must
        // come from one node together to keep the way back consistent.
        Node& kept = merged.back();
        kept.mask |= node.mask;
        if (node.score > kept.score) {
            kept.parent = node.parent;
            kept.command = node.command;
            kept.score = node.score;
        }
    }
    return merged;
}

int RouteSearch::Taken(const Course& course, const State& s, const Frame& frame) const {
    const float w = hero_.bodyWidth * 0.5f, x = X(s), y = Y(s);
    const float head = y + (s.roll > 0 ? hero_.bodyHeight * 0.5f : hero_.bodyHeight);
    int value = 0;
    for (const CourseReward& r : course.rewards()) {
        // The start is excluded and the end included, so a reward on the border of two frames
        // counts once.
        if (r.z <= frame.s0 || r.z > frame.s1) continue;
        if (x + w <= r.x0 || x - w >= r.x1 || head <= r.y0 || y >= r.y1) continue;
        value += r.value;
    }
    return value;
}

// Needs a layer with at least one node; of equal scores the first wins.
size_t RouteSearch::Best(const std::vector<Node>& layer) {
    size_t best = 0;
    for (size_t i = 1; i < layer.size(); ++i)
        if (layer[i].score > layer[best].score) best = i;
    return best;
}

RouteResult RouteSearch::Plan(const Course& course, float startZ, const State& start, size_t maxLayer) const {
    RouteResult result;
    result.reached.assign(1, false);
    result.furthest.assign(1, startZ);
    const float run = motion_.frameRun();
    if (run <= 0.0f) return result;
    std::vector<std::vector<Node>> layers(1);
    layers[0].push_back({Pack(start), 1, -1, 0, 0});
    for (int f = 0;; ++f) {
        const Frame frame{startZ + static_cast<float>(f) * run, startZ + static_cast<float>(f + 1) * run};
        const bool end = frame.s0 >= course.length();
        std::vector<Node> next;
        if (!end) next = Expand(course, layers.back(), frame, f % options_.decisionFrames == 0, true);
        // next is not stored when the search stops, so the last layer is still the one whose
        // states are alive at frame.s0.
        if (end || next.empty() || next.size() > maxLayer) {
            const size_t best = Best(layers.back());
            result.reached[0] = end;
            result.gaveUp = next.size() > maxLayer;
            result.furthest[0] = frame.s0;
            // Rounding up removes the command costs: 190 gives (190 + 63) / 64 = 3. This holds
            // while the route has fewer than 64 commands.
            result.score = (layers.back()[best].score + kPlanScale - 1) / kPlanScale;
            result.route = Trace(layers, startZ, run, best);
            return result;
        }
        layers.push_back(std::move(next));
    }
}

std::vector<RouteStep> RouteSearch::Trace(const std::vector<std::vector<Node>>& layers, float startZ,
                                          float run, size_t last) {
    std::vector<RouteStep> route;
    // A node in layer l was made by a command at the start of frame l - 1, so a jump stored in
    // layer 7 is listed at startZ + 6 * run. Layer 0 holds starts, which have no command.
    for (int at = static_cast<int>(last), l = static_cast<int>(layers.size()) - 1; l > 0; --l) {
        const Node& node = layers[static_cast<size_t>(l)][static_cast<size_t>(at)];
        if (node.command) route.push_back({startZ + static_cast<float>(l - 1) * run, node.command});
        at = node.parent;
    }
    std::reverse(route.begin(), route.end());
    return route;
}

}  // namespace Korvane::Dashvale
