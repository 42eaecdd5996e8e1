#include "content/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/HeroController.h"
#include "game/TerrainController.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// How far ahead each plan looks, in seconds of running, and the least it reads. Every segment
// joins its neighbours with a route at 0.1 s swipes, so a second and a half is enough to never
// steer into a corner.
constexpr float kLookSeconds = 1.5f;
constexpr float kLookLeast = 30.0f;
// A plan whose frames grow beyond this many states stops there and takes its best so far.
constexpr size_t kMaxLayer = 60000;
// Obstacles the hero would run into on foot: below this their face stands in the way.
constexpr float kCrashBottom = 1.0f;
// Kept clear behind a train's end when changing lanes in behind it, besides a frame's run: the
// live body is met there a little sooner than the search's.
constexpr float kBehindTrain = 0.5f;
// The search lets the player swipe on a beat of this many frames: a plan made on the beat holds
// until the next one (a new plan there starts from where the last one said the hero would be).
constexpr int kPlanEvery = 6;
// With no way through and a crash this close, a hoverboard (when one is owned) takes the hit.
constexpr float kBoardSeconds = 0.5f;
// A falling hero this close above a top, or up to kSink into it, is on it.
constexpr float kLanded = 0.05f;
constexpr float kSink = 0.8f;

}  // namespace

Autopilot::Autopilot() : tuning_(TrackTuning::LoadDefault()), live_(tuning_) {}

void Autopilot::ResetReport() {
    live_.Forget();
    reading_ = HeroReading{};
    finger_ = AutopilotFinger{};
    crash_ = false;
    report_ = AutopilotReport{};
    sincePlan_ = kPlanEvery;
    cornered_ = false;
    plannedWith_ = -1;
    lastCoins_ = -1;
    wasOn_ = {};
    prevRunOn_ = false;
}

void Autopilot::Stop() {
    finger_.Lift();
    crash_ = false;
}

Autopilot::Scene Autopilot::FindScene() {
    Scene scene;
    if (engine::GameObject* hero = Modules::mainCharacter.get())
        scene.hero = hero->GetComponent<HeroController>();
    scene.track = dynamic_cast<TerrainController*>(Modules::terrainController.get());
    return scene;
}

bool Autopilot::RunOn() {
    const StatusGame s = Modules::statusGame;
    return s == StatusGame::play || s == StatusGame::flyScene || s == StatusGame::bonusEffect;
}

bool Autopilot::Steerable() {
    return Modules::statusGame == StatusGame::play && engine::Time::timeScale > 0.0f && !Modules::useRocket &&
           !Modules::useCable && !Modules::useJumper && !Modules::useBonus;
}

void Autopilot::BeforeFrame(float dt) {
    finger_.BeforeFrame();
    Observe();
    if (RunOn()) report_.seconds += dt;
    const Scene scene = FindScene();
    if (!scene.hero || !scene.track) return;
    Steer(scene);
}

void Autopilot::Observe() {
    const int coins = Modules::coinPlayer;
    if (lastCoins_ >= 0 && coins > lastCoins_) report_.coins += coins - lastCoins_;
    lastCoins_ = coins;
    const std::array<bool, AutopilotReport::kPowerUpCount> on = {
        Modules::usePower,  Modules::useMagnet, Modules::useRocket,
        Modules::useJumper, Modules::useXPoint, Modules::useCable,
        Modules::useSkis,   Modules::useBonus,  Modules::statusGame == StatusGame::flyScene};
    for (size_t i = 0; i < on.size(); ++i)
        if (on[i] && !wasOn_[i]) ++report_.powerUps[i];
    wasOn_ = on;
    live_.WatchTaken(report_.pickups);
    const bool runOn = RunOn();
    if (prevRunOn_ && Modules::statusGame == StatusGame::over)
        (crash_ ? report_.crashedOnPurpose : report_.crashed) = true;
    prevRunOn_ = runOn;
}

const RouteSearch& Autopilot::SearchFor(const HeroController& hero, float worldSpeed) {
    const bool power = Modules::usePower;
    if (search_ && power == searchPower_ && std::abs(worldSpeed - searchSpeed_) <= 0.002f * worldSpeed)
        return *search_;
    TrackTuning t = tuning_;
    t.hero.moveLeftRight = hero.moveLeftRight;
    t.hero.numSpeedAct = hero.numSpeedAct;
    t.hero.speedMoveLeftRight = hero.speedMoveLeftRight;
    t.hero.jumpNormalHeight = power ? hero.jumpPowerHeight : hero.jumpNormalHeight;
    t.hero.speedJumpNormal = power ? hero.speedJumpPower : hero.speedJumpNormal;
    t.hero.timeFallNormal = hero.timeFallNormal + (power ? hero.timeFallPower : 0.0f);
    t.hero.rollSeconds = hero.rollSeconds;
    t.hero.pushAfterAction = hero.pushAfterAction;
    t.hero.pushRoll = hero.pushRoll;
    RouteOptions options;
    options.behindMargin = kBehindTrain + worldSpeed / tuning_.world.frameRate;
    search_ = std::make_unique<RouteSearch>(t, worldSpeed, options);
    options.plainFalls = true;
    plainSearch_ = std::make_unique<RouteSearch>(t, worldSpeed, options);
    ++searchMade_;
    searchSpeed_ = worldSpeed;
    searchPower_ = power;
    return *search_;
}

void Autopilot::Steer(const Scene& scene) {
    const HeroController& hero = *scene.hero;
    const float speed = scene.track->numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse;
    if (speed <= 0.0f) return;
    const RouteSearch& search = SearchFor(hero, speed);
    const HeroMotion& motion = search.motion();
    RouteSearch::State state =
        reading_.Read(hero, motion, motion.pushAfterAction(), motion.pushRoll(), tuning_.world.gravity);
    ++sincePlan_;
    // The hero landed, took off or was pushed into another lane: what the last plan
    // expected may no longer hold.
    const bool turned = state.mode != lastMode_ || state.laneTo != lastLane_;
    lastMode_ = state.mode;
    lastLane_ = state.laneTo;
    if (turned) sincePlan_ = kPlanEvery;
    if (!Steerable() || !finger_.ready()) return;
    // Planning is most of the autopilot's time: it plans on the search's beat, and every frame
    // while cornered (a way out may open at any frame) or when the search itself changed.
    const bool due = crash_ || sincePlan_ >= kPlanEvery || cornered_ || searchMade_ != plannedWith_;
    if (!due) return;
    live_.Read(*scene.track, std::max(kLookLeast, speed * kLookSeconds));
    Land(hero, state);
    if (crash_) return SteerIntoObstacle(scene);
    sincePlan_ = 0;
    plannedWith_ = searchMade_;
    const RouteResult plan = PlanWithPlainFalls(hero, search, state);
    cornered_ = !plan.reached.empty() && !plan.reached[0];
    if (!plan.reached.empty() && !plan.reached[0] && NearEnd(plan, speed) && BoardAtHand()) {
        if (finger_.DoubleTap()) ++report_.boards;
        return;
    }
    if (plan.route.empty() || plan.route.front().z > live_.heroZ() + 1e-3f) return;
    Swipe(plan.route.front().command);
}

// A route whose falls the live body follows exactly when there is one; any route otherwise.
RouteResult Autopilot::PlanWithPlainFalls(const HeroController& hero, const RouteSearch& search,
                                          const RouteSearch::State& state) {
    if (plainSearch_) {
        const AutopilotReport before = report_;
        RouteResult plain = PlanFrom(hero, *plainSearch_, state);
        if (!plain.reached.empty() && plain.reached[0]) return plain;
        report_ = before;  // one plan, as the report counts them
    }
    return PlanFrom(hero, search, state);
}

RouteResult Autopilot::PlanFrom(const HeroController& hero, const RouteSearch& search,
                                const RouteSearch::State& state) {
    RouteResult plan = search.Plan(live_.course(), live_.heroZ(), state, kMaxLayer);
    ++report_.plans;
    // Dead from the first frame: the hero stands where the search's rules would never put it.
    if (!plan.furthest.empty() && plan.furthest[0] <= live_.heroZ() + search.motion().frameRun()) {
        const glm::vec3 p = hero.transform()->position();
        if (live_.DropTouching(p.x, p.y, tuning_.hero.bodyHeight, tuning_.hero.bodyWidth * 0.5f,
                               tuning_.hero.bodyDepth * 0.5f) > 0)
            plan = search.Plan(live_.course(), live_.heroZ(), state, kMaxLayer);
    }
    if (!plan.reached.empty() && !plan.reached[0]) ++report_.plansShort;
    return plan;
}

// A hard landing sinks the live body into what it lands on for a frame or two, where the search
// would only see a hero below a top it may not come up through: it has landed.
void Autopilot::Land(const HeroController& hero, RouteSearch::State& state) const {
    if (state.mode != RouteSearch::Mode::fall && state.mode != RouteSearch::Mode::slam) return;
    const glm::vec3 p = hero.transform()->position();
    const float ground = live_.GroundUnder(p.x, p.y, tuning_.hero.bodyWidth * 0.5f, kSink);
    if (p.y > ground + kLanded) return;
    state.mode = RouteSearch::Mode::ground;
    state.tau = 0;
    state.y0 = ground;
}

bool Autopilot::NearEnd(const RouteResult& plan, float speed) const {
    return plan.furthest.empty() || plan.furthest[0] < live_.heroZ() + speed * kBoardSeconds;
}

bool Autopilot::BoardAtHand() {
    return !Modules::useSkis && Modules::totalSkis > 0;
}

// The nearest face ahead at the hero's height, and the lane to meet it in (the hero's own when
// the face spans it). Off a roof nothing is at that height: the hero steps off first.
void Autopilot::SteerIntoObstacle(const Scene& scene) {
    const HeroController& hero = *scene.hero;
    if (!hero.doneMoveLeftRight || !hero.doneJumpHero) return;
    const float spacing = live_.course().laneSpacing();
    const float feet = hero.transform()->position().y;
    const int own = hero.numberLaneNew;
    const CourseSolid* nearest = nullptr;
    int target = own;
    for (const CourseSolid& s : live_.course().solids()) {
        const bool face = s.bottom < feet + kCrashBottom && s.topFar > feet + kCrashBottom * 0.5f;
        const int from = std::max(-1, static_cast<int>(std::ceil((s.x0 + 0.5f) / spacing - 0.5f)));
        const int to = std::min(1, static_cast<int>(std::floor((s.x1 - 0.5f) / spacing + 0.5f)));
        if (!face || from > to || s.z0 < live_.heroZ() + 3.0f) continue;
        if (nearest && s.z0 >= nearest->z0) continue;
        nearest = &s;
        target = std::clamp(own, from, to);
    }
    if (!nearest && feet > kCrashBottom) target = own == 0 ? 1 : 0;
    if (target < own) Swipe('L');
    if (target > own) Swipe('R');
}

bool Autopilot::Swipe(char command) {
    AutopilotFinger::Direction direction = AutopilotFinger::Direction::left;
    switch (command) {
        case 'L':
            direction = AutopilotFinger::Direction::left;
            break;
        case 'R':
            direction = AutopilotFinger::Direction::right;
            break;
        case 'J':
            direction = AutopilotFinger::Direction::up;
            break;
        case 'D':
            direction = AutopilotFinger::Direction::down;
            break;
        default:
            return false;
    }
    if (!finger_.Swipe(direction)) return false;
    ++report_.swipes;
    return true;
}

}  // namespace Korvane::Dashvale
