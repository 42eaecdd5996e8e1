/*
 * Checks the animation clips of the hero and the chaser, first as data and then as movement.
 * Tables list each clip field with the rule for its playing speed and the time it should take on
 * screen; a shared helper resolves the fields through the catalog and compares the lengths. The
 * later tests play clips on built bodies, sample them frame by frame through the probe, and judge
 * heights, leans and contacts from the recorded values. Clip speeds matter throughout, because a
 * clip's length is meant to come out right only after the speed has been applied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ModelProbe.h"
#include "content/models/BoardBuilder.h"
#include "content/models/CharacterBuilder.h"
#include "content/models/CharacterCatalog.h"
#include "content/models/ChaserClipLibrary.h"
#include "content/models/ClipCatalog.h"
#include "content/models/HeroClipLibrary.h"
#include "content/models/Skeleton.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace Korvane::Dashvale;
using engine::AnimationPlayer;
using engine::GameObject;

namespace {

// How the runner and the chaser play each clip: the factor the game multiplies in.
enum class Rule { RunLoop, JumpOnFoot, JumpOnBoard, Roll, LaneChange, Other, Menu };

// Restates the game's speed factors here instead of calling ClipTiming::Speed, so the length tests
// do not take their expected speed from the code that the posing tests use. A changed factor in
// the game has to be changed here too.
float SpeedOf(Rule rule, const ClipSpeeds& s) {
    const float n = s.numSpeedAni;
    switch (rule) {
        case Rule::RunLoop: {
            // With numSpeedAni 1.2 and moreSpeedAni 0.3 the run plays at 1.5. A maxSpeedAni of 1.4
            // would hold it at 1.4, while a negative one means no cap.
            const float v = n * 1.0f + s.moreSpeedAni;  // speed factor 1, added speed, capped
            return s.maxSpeedAni < 0.0f ? v : std::min(v, s.maxSpeedAni);
        }
        case Rule::JumpOnFoot:
            return n * 2.0f;
        case Rule::JumpOnBoard:
            return n * 1.75f;
        case Rule::Roll:
            return n * 1.0f;
        case Rule::LaneChange:
            return n * 0.75f;
        case Rule::Other:
            return n * 1.0f;
        case Rule::Menu:
            // Menu clips ignore the character's speed values altogether.
            return 1.0f;
    }
    // Reached only by a value outside the enumeration, as each named rule returns above.
    return 1.0f;
}

// One row of the tables below. The limits are inclusive and apply to the clip after its speed: a
// jump that shows for 0.7 s at speed 2 holds 1.4 s of animation. The loop flag has to match the
// clip's own.
struct Described {
    const char* field;
    Rule rule;
    float shortest, longest;  // seconds on screen
    bool loop;
};

// Every clip reference of the runner: the single clips and the lists of alternatives, with
// the lengths a player finds natural (run stride ≈ 0.5 s, jump ≈ 0.7 s, roll ≈ 0.6 s,
// "oh no" ≈ 1.5 s, crashes ≈ 1 s).
const Described kHero[] = {
    {"aniRunNormal", Rule::RunLoop, 0.4f, 0.6f, true},
    {"aniRunMagnet", Rule::RunLoop, 0.4f, 0.6f, true},
    {"aniRunBonus", Rule::RunLoop, 0.4f, 0.6f, true},
    {"aniRunSkis", Rule::RunLoop, 0.6f, 1.5f, true},
    {"aniRunSkisMagnet", Rule::RunLoop, 0.6f, 1.5f, true},
    {"aniRunRocket", Rule::RunLoop, 0.5f, 1.5f, true},
    {"aniRunRocketMagnet", Rule::RunLoop, 0.5f, 1.5f, true},
    {"aniRunCable", Rule::RunLoop, 0.5f, 1.5f, true},
    {"aniRunCableMagnet", Rule::RunLoop, 0.5f, 1.5f, true},
    {"aniRunJumper", Rule::RunLoop, 0.4f, 1.5f, true},
    {"aniLeftNormal", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniRightNormal", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniLeftMagnet", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniRightMagnet", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniLeftRocket", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniRightRocket", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniLeftRocketMagnet", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniRightRocketMagnet", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniLeftSkis", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniRightSkis", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniLeftSkisMagnet", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniRightSkisMagnet", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniLeftCable", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniRightCable", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniLeftCableMagnet", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniRightCableMagnet", Rule::LaneChange, 0.2f, 0.45f, false},
    {"aniLeftSkisWall", Rule::Other, 0.5f, 1.0f, false},
    {"aniRightSkisWall", Rule::Other, 0.5f, 1.0f, false},
    {"aniLeftSkisWallMagnet", Rule::Other, 0.5f, 1.0f, false},
    {"aniRightSkisWallMagnet", Rule::Other, 0.5f, 1.0f, false},
    {"aniJumpNormal", Rule::JumpOnFoot, 0.55f, 0.9f, false},
    {"aniJumpMagnet", Rule::JumpOnFoot, 0.55f, 0.9f, false},
    {"aniJumpPower", Rule::JumpOnFoot, 0.7f, 1.2f, false},
    {"aniJumpMagnetPower", Rule::JumpOnFoot, 0.7f, 1.2f, false},
    {"aniJumpSkis", Rule::JumpOnBoard, 0.55f, 0.9f, false},
    {"aniJumpSkisMagnet", Rule::JumpOnBoard, 0.55f, 0.9f, false},
    {"aniJumpSkisPower", Rule::JumpOnBoard, 0.7f, 1.2f, false},
    {"aniJumpSkisMagnetPower", Rule::JumpOnBoard, 0.7f, 1.2f, false},
    {"aniDownNormal", Rule::Roll, 0.5f, 0.7f, false},
    {"aniDownMagnet", Rule::Roll, 0.5f, 0.7f, false},
    {"aniDownSkis", Rule::Roll, 0.5f, 0.7f, false},
    {"aniDownSkisMagnet", Rule::Roll, 0.5f, 0.7f, false},
    {"aniFallNormal", Rule::Other, 0.3f, 0.8f, false},
    {"aniFallMagnet", Rule::Other, 0.3f, 0.8f, false},
    {"aniFallSkis", Rule::Other, 0.3f, 0.8f, false},
    {"aniFallSkisMagnet", Rule::Other, 0.3f, 0.8f, false},
    {"aniFallRocket", Rule::Other, 0.3f, 0.8f, false},
    {"aniFallJumper", Rule::Other, 0.3f, 0.8f, false},
    {"aniFallCable", Rule::Other, 0.3f, 0.8f, false},
    {"aniDieFront", Rule::Other, 0.8f, 1.3f, false},
    {"aniDieBack", Rule::Other, 0.8f, 1.3f, false},
    {"aniDieBackScene", Rule::Other, 0.8f, 1.3f, false},
    {"aniDieCatch", Rule::Other, 0.8f, 1.3f, false},
    {"aniMoveUp", Rule::Other, 0.5f, 1.2f, false},
    {"aniDriver", Rule::Other, 0.8f, 2.0f, true},
    {"aniMoveDown", Rule::Other, 0.5f, 1.2f, false},
    {"aniSideLeft", Rule::Other, 0.4f, 0.9f, false},
    {"aniSideRight", Rule::Other, 0.4f, 0.9f, false},
    {"aniCallSkis", Rule::Other, 0.3f, 0.8f, false},
    {"aniIdleMenu", Rule::Menu, 1.5f, 3.0f, true},
    {"aniActionMenu", Rule::Menu, 1.5f, 4.0f, true},
    {"aniOhNoMenu", Rule::Menu, 1.3f, 1.7f, false},
};

// The chaser's clip references; it plays them at factor 1.
const Described kChaser[] = {
    {"aniRun", Rule::RunLoop, 0.4f, 0.7f, true},   {"aniJump", Rule::Other, 0.55f, 0.9f, false},
    {"aniFall", Rule::Other, 0.3f, 0.8f, false},   {"aniStan", Rule::Other, 0.8f, 1.3f, false},
    {"aniAttack", Rule::Other, 0.8f, 1.3f, false}, {"aniIdleStart", Rule::Menu, 1.5f, 3.0f, true},
};

// Shared by the length test and the ground test, so that both treat the chaser as having the same
// speed values.
const ClipSpeeds kChaserSpeeds{1.0f, 0.0f, 1.75f};

// A field unknown to the catalog gives an empty list rather than an error; the caller turns that
// into a failure naming the field.
std::vector<std::string> ClipsOf(std::span<const ClipField> catalog, const char* field) {
    const ClipField* f = ClipCatalog::Find(catalog, field);
    return f ? ClipCatalog::ClipNames(*f) : std::vector<std::string>{};
}

// Walks from field to clip names to clips and compares the time each takes at its speed. All
// alternatives of a field must meet the same limits. A missing clip is fatal and ends this
// function, so the rows after it go unchecked in that run.
void ExpectDescribedClips(const AnimationPlayer& player, std::span<const ClipField> catalog,
                          std::span<const Described> described, const ClipSpeeds& speeds) {
    for (const Described& d : described) {
        const std::vector<std::string> clips = ClipsOf(catalog, d.field);
        ASSERT_FALSE(clips.empty()) << d.field << " has no clip in the catalog";
        const float speed = SpeedOf(d.rule, speeds);
        for (const std::string& name : clips) {
            const engine::AnimationClip* clip = player.GetClip(name);
            ASSERT_NE(clip, nullptr) << d.field << ": '" << name << "' is not in the player's library";
            // The length is asked for at the playing speed, so it is the time on screen and not
            // the clip's own length.
            const float shown = player.GetLength(name, speed);
            EXPECT_GE(shown, d.shortest) << d.field << " / " << name << " at speed " << speed;
            EXPECT_LE(shown, d.longest) << d.field << " / " << name << " at speed " << speed;
            EXPECT_EQ(clip->loop, d.loop) << name;
        }
    }
}

class HeroSpeeds : public ::testing::TestWithParam<ClipSpeeds> {};

// Under the defaults and under another character's speed values, every clip lasts on screen
// what it should once the game has multiplied its factors in.
TEST_P(HeroSpeeds, EveryDescribedClipExistsWithANaturalLength) {
    engine::World world;
    // The same speed values go to the builder and to the expectation, and they must agree: to show
    // a stride of 0.5 s at speed 1.5, the builder has to make a clip of 0.75 s.
    GameObject* hero = CharacterBuilder::BuildHero("001", GetParam());
    ExpectDescribedClips(*hero->GetComponent<AnimationPlayer>(), ClipCatalog::Hero(), kHero, GetParam());
}

INSTANTIATE_TEST_SUITE_P(ClipLibrary, HeroSpeeds,
                         ::testing::Values(ClipSpeeds{}, ClipSpeeds{1.2f, 0.3f, -1.0f}));

TEST(ClipLibrary, EveryChaserClipExistsWithANaturalLength) {
    engine::World world;
    GameObject* chaser = CharacterBuilder::BuildChaser();
    ExpectDescribedClips(*chaser->GetComponent<AnimationPlayer>(), ClipCatalog::Chaser(), kChaser,
                         kChaserSpeeds);
}

TEST(ClipLibrary, LoopsEndOnTheirFirstPose) {
    // Both libraries are built without a body, since the tracks can be sampled directly.
    for (const ClipLibrary& library : {HeroClipLibrary::Build(), ChaserClipLibrary::Build()}) {
        for (const engine::AnimationClipPtr& clip : library) {
            if (!clip->loop) continue;
            const float end = clip->length();
            for (const engine::NodeTrack& track : clip->tracks()) {
                // Sampled from the track itself, because a looping player may wrap the end back to
                // the start and hide a jump between the two.
                const glm::quat a = engine::AnimationClip::Sample(track.rotation, track.interpolation, 0.0f);
                const glm::quat b = engine::AnimationClip::Sample(track.rotation, track.interpolation, end);
                // The angle of the turn from the first pose to the last; a larger one would show
                // as a jerk each time the loop restarts.
                EXPECT_LT(glm::degrees(glm::angle(glm::inverse(a) * b)), 0.5f)
                    << clip->name << " " << track.path;
                // Tracks without position keys only rotate, so there is no position to sample.
                if (track.position.empty()) continue;
                const glm::vec3 p = engine::AnimationClip::Sample(track.position, track.interpolation, 0.0f);
                const glm::vec3 q = engine::AnimationClip::Sample(track.position, track.interpolation, end);
                EXPECT_LT(glm::distance(p, q), 0.001f) << clip->name << " " << track.path;
            }
        }
    }
}

// --- poses, measured on the played clips ------------------------------------------------------

// What one frame of a clip looks like from outside, relative to the character's root.
struct Shot {
    // headForwardZ is the z part of the direction the head faces: 1 straight ahead, 0 sideways or
    // straight up or down, -1 straight back.
    float top, lowest, headForwardZ;
    glm::vec3 head, hips;
};

// The order of the members matters, as they are initialised from top to bottom: the world has to
// exist before the hero is built, and the hero before its player is looked up.
struct Rig {
    engine::World world;
    GameObject* hero = CharacterBuilder::BuildHero("001");
    AnimationPlayer* player = hero->GetComponent<AnimationPlayer>();

    // Finds the field that lists the clip and takes the speed from that field's kind of play,
    // under default speed values. A clip that no field lists plays at 1.
    float Speed(const std::string& clip) const {
        const ClipField* f = ClipCatalog::OwnerOf(ClipCatalog::Hero(), clip);
        return f ? ClipTiming::Speed(f->play, ClipSpeeds{}) : 1.0f;
    }
    // Plays the clip once through the probe and records a shot at each callback. The shots are in
    // playing order, so the last one is the end of the clip, which the crash checks depend on.
    std::vector<Shot> Film(const std::string& clip, int frames = 24) {
        std::vector<Shot> shots;
        probe::PlayThrough(world, *player, clip, Speed(clip), frames, [&](float) {
            const probe::Box b = probe::Bounds(*hero);
            const GameObject* head = hero->FindChild(Skeleton::Path(Bone::Head));
            shots.push_back({b.max.y, b.min.y, head->transform()->forward().z, head->transform()->position(),
                             probe::WorldOf(*hero, "Hips")});
        });
        return shots;
    }
};

// The list must not be empty: 0 / 0 gives NaN, and then a "greater than" check on the result is
// false.
float Fraction(const std::vector<Shot>& shots, const std::function<bool(const Shot&)>& holds) {
    return static_cast<float>(std::count_if(shots.begin(), shots.end(), holds)) /
           static_cast<float>(shots.size());
}

// Pearson correlation of two series.
float Correlation(const std::vector<float>& a, const std::vector<float>& b) {
    // Both series must have the same length, since the length of the first drives the loops. For
    // {1, 2, 3} and {3, 2, 1} both means are 2, sab is -2 and saa and sbb are 2, so the result is
    // -1: one rises exactly as the other falls.
    const float n = static_cast<float>(a.size());
    float ma = 0, mb = 0;
    for (size_t i = 0; i < a.size(); ++i) ma += a[i] / n, mb += b[i] / n;
    float sab = 0, saa = 0, sbb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    // A series that never changes makes the divisor 0 and the result NaN, which fails the check
    // below as it should: a still arm is no swing.
    return sab / std::sqrt(saa * sbb);
}

TEST(ClipLibrary, RunsSwingEachArmAgainstItsLeg) {
    struct Case {
        const char* who;
        const char* clip;
        std::vector<Side> sides;  // the chaser's right hand holds its torch out
    };
    for (const Case& c :
         {Case{"hero", "RunNormal", {Side::Left, Side::Right}}, Case{"chaser", "Run", {Side::Left}}}) {
        engine::World world;
        // Compares as a string; comparing the two character pointers would test addresses, not
        // text.
        const bool chaser = std::string(c.who) == "chaser";
        GameObject* body = chaser ? CharacterBuilder::BuildChaser() : CharacterBuilder::BuildHero("001");
        auto* player = body->GetComponent<AnimationPlayer>();
        for (Side side : c.sides) {
            const bool left = side == Side::Left;
            std::vector<float> foot, hand;
            const float speed = chaser ? 1.0f : ClipTiming::Speed(ClipPlay::RunLoop, ClipSpeeds{});
            probe::PlayThrough(world, *player, c.clip, speed, 32, [&](float) {
                const glm::vec3 hips = probe::WorldOf(*body, "Hips");
                // Measured from the hips, so a movement of the whole body along z does not count
                // as a swing of foot or hand.
                foot.push_back(probe::WorldOf(*body, Skeleton::Path(left ? Bone::FootL : Bone::FootR)).z -
                               hips.z);
                hand.push_back(probe::WorldOf(*body, Skeleton::Path(left ? Bone::HandL : Bone::HandR)).z -
                               hips.z);
            });
            // A value near -1 means that the hand goes back while the foot on the same side comes
            // forward. The limit of -0.8 leaves room for curves that are not exact mirror images.
            EXPECT_LT(Correlation(foot, hand), -0.8f) << c.who << (left ? " left" : " right");
            // Correlation says nothing about size, so an arm that barely moves in step could pass
            // the check above. The distance between the hand's foremost and rearmost position
            // rules that out.
            const auto [lo, hi] = std::minmax_element(hand.begin(), hand.end());
            EXPECT_GT(*hi - *lo, 0.25f) << c.who << ": the arm swings visibly";
        }
    }
}

TEST(ClipLibrary, ActionsReadAsTheMoveTheyStandFor) {
    struct Case {
        const char* clip;
        const char* reads;
        // Gets the whole film of the clip, so a check can ask for a share of the frames, for one
        // moment among them, or for the last frame.
        std::function<bool(const std::vector<Shot>&)> check;
    };
    // Standing height, for the limits below: 0.55 of it is 0.99 for rolls and slides, 0.7 of it is
    // 1.26 for the duck. A share above 0.45 means that of 24 shots 11 are enough and 10 are not.
    const float stand = 1.8f;
    const Case cases[] = {
        {"DownNormal1", "a roll keeps the body under half height most of the time",
         [&](auto& s) { return Fraction(s, [&](const Shot& f) { return f.top < stand * 0.55f; }) > 0.45f; }},
        {"DownNormal2", "a slide keeps the body low most of the time",
         [&](auto& s) { return Fraction(s, [&](const Shot& f) { return f.top < stand * 0.55f; }) > 0.45f; }},
        {"DownSkis1", "a duck on the board keeps the head low",
         [&](auto& s) { return Fraction(s, [&](const Shot& f) { return f.top < stand * 0.7f; }) > 0.45f; }},
        {"JumpNormal1", "a tuck jump pulls the feet up under the body",
         [](auto& s) {
             // One frame is enough, as the feet are this high only around the top of the jump. The
             // lowest point of the whole body is used, so a single raised foot does not pass.
             return std::any_of(s.begin(), s.end(), [](const Shot& f) { return f.lowest > 0.3f; });
         }},
        {"JumpPower1", "a power jump flips: the head passes below the pelvis",
         [](auto& s) {
             return std::any_of(s.begin(), s.end(), [](const Shot& f) { return f.head.y < f.hips.y; });
         }},
        {"LeftNormal", "a left lane change leans left",
         [](auto& s) {
             // Left is negative x and right is positive. The head has to move out by more than 0.1
             // at some moment.
             return std::any_of(s.begin(), s.end(), [](const Shot& f) { return f.head.x < -0.1f; });
         }},
        {"RightNormal", "a right lane change leans right",
         [](auto& s) {
             return std::any_of(s.begin(), s.end(), [](const Shot& f) { return f.head.x > 0.1f; });
         }},
        {"LeftSkis", "a left carve on the board leans left",
         [](auto& s) {
             return std::any_of(s.begin(), s.end(), [](const Shot& f) { return f.head.x < -0.1f; });
         }},
        {"OhNoMenu", "the start looks back over a shoulder",
         [](auto& s) {
             // For a level gaze 0.6 is the cosine of about 53 degrees, so the head has to turn
             // further than that from straight ahead. The turn may go to either side.
             return std::any_of(s.begin(), s.end(), [](const Shot& f) { return f.headForwardZ < 0.6f; });
         }},
        {"SideLeft", "the look back after a bump turns the head",
         [](auto& s) {
             return std::any_of(s.begin(), s.end(), [](const Shot& f) { return f.headForwardZ < 0.6f; });
         }},
        {"DieFront", "a head-on crash ends down on the ground",
         [](auto& s) { return s.back().head.y < 1.0f; }},
        {"DieBack", "a trip ends flat on the ground", [](auto& s) { return s.back().top < 0.6f; }},
        {"DieBackScene", "flung at the camera it ends facing it",
         [](auto& s) { return s.back().headForwardZ < -0.7f; }},
        {"DieCatch", "caught, the runner ends lifted off the ground",
         [](auto& s) { return s.back().lowest > 0.05f; }},
    };
    // One hero plays all the cases in turn; Film starts the next clip on the body as the last one
    // left it.
    Rig rig;
    for (const Case& c : cases) {
        const std::vector<Shot> shots = rig.Film(c.clip);
        // Collected before the check so that a failure prints the whole film. Four characters are
        // kept of each number: 1.8 shows as "1.80", -0.7 as "-0.7".
        std::string seen;
        for (const Shot& s : shots)
            seen += " [top " + std::to_string(s.top).substr(0, 4) + " low " +
                    std::to_string(s.lowest).substr(0, 4) + " fwd " +
                    std::to_string(s.headForwardZ).substr(0, 4) + "]";
        EXPECT_TRUE(c.check(shots)) << c.clip << ": " << c.reads << "\n" << seen;
    }
}

TEST(ClipLibrary, CrashesHoldTheirLastPose) {
    Rig rig;
    for (const char* clip : {"DieFront", "DieBack", "DieBackScene", "DieCatch"}) {
        rig.player->Play(clip, rig.Speed(clip), false);
        // Half a second past the clip's end, so that playback is over before the pose is taken as
        // settled.
        rig.world.RunFor(rig.player->GetLength(clip, rig.Speed(clip)) + 0.5f);
        EXPECT_FALSE(rig.player->isPlaying()) << clip;
        const probe::Box settled = probe::Bounds(*rig.hero);
        const glm::vec3 head = probe::WorldOf(*rig.hero, Skeleton::Path(Bone::Head));
        rig.world.RunFor(1.5f);
        // Exact equality: once the clip has ended nothing may move the body any more, so even a
        // small drift over the next 1.5 s is an error.
        EXPECT_EQ(probe::Bounds(*rig.hero).max, settled.max) << clip;
        EXPECT_EQ(probe::WorldOf(*rig.hero, Skeleton::Path(Bone::Head)), head) << clip;
    }
}

// Every clip on every body: nothing sinks into the ground, and the run clips touch it.
TEST(ClipLibrary, NoClipPushesABodyIntoTheGround) {
    engine::World world;
    std::vector<GameObject*> bodies;
    for (const CharacterLook& look : CharacterCatalog::Heroes())
        bodies.push_back(CharacterBuilder::BuildHero(look.code));
    bodies.push_back(CharacterBuilder::BuildChaser());
    for (GameObject* body : bodies) {
        const bool chaser = body->name == "Chaser";
        auto* player = body->GetComponent<AnimationPlayer>();
        // The chaser has its own catalog, so each body plays only the clips listed for its kind,
        // at the speed for its kind.
        for (const ClipField& field : chaser ? ClipCatalog::Chaser() : ClipCatalog::Hero()) {
            const float speed = ClipTiming::Speed(field.play, chaser ? kChaserSpeeds : ClipSpeeds{});
            for (const std::string& clip : ClipCatalog::ClipNames(field)) {
                // Starts far above any body so that the first frame replaces it, and starts afresh
                // for each clip so that a failure names the clip that caused it.
                float deepest = 1e9f;
                probe::PlayThrough(world, *player, clip, speed, 16,
                                   [&](float) { deepest = std::min(deepest, probe::Bounds(*body).min.y); });
                // Together with the check below, a run clip's lowest point has to lie between
                // -0.03 and 0.02. Other clips have no upper limit, since jumps and rides leave the
                // ground.
                EXPECT_GT(deepest, -0.03f) << body->name << " " << clip;
                if (clip == "RunNormal" || clip == "Run") {
                    EXPECT_LT(deepest, 0.02f) << body->name << " touches the ground";
                }
            }
        }
    }
}

// Riding clips keep each sole on the deck, however the board turns.
TEST(ClipLibrary, BoardClipsKeepTheSolesOnTheDeck) {
    Rig rig;
    // The bone serves as the frame of reference for the board, so it is kept for measuring as well
    // as for attaching.
    GameObject* bone = rig.hero->FindChild(Skeleton::Path(Bone::BoneSkis));
    BoardBuilder::Build("001", bone);
    const GameObject* feet[] = {rig.hero->FindChild(Skeleton::Path(Bone::FootL)),
                                rig.hero->FindChild(Skeleton::Path(Bone::FootR))};
    for (const char* clip :
         {"RunSkis", "RunSkisMagnet", "LeftSkis", "RightSkisMagnet", "DownSkis1", "DownSkis2", "JumpSkis1",
          "JumpSkis2", "JumpSkisPower1", "JumpSkisPower2", "FallSkis", "LeftSkisWall", "ActionMenu"}) {
        float worst = 0.0f;
        probe::PlayThrough(rig.world, *rig.player, clip, rig.Speed(clip), 24, [&](float) {
            // Taken again at each frame because the bone moves with the clip. In the bone's own
            // space the deck stays at one height even while the board leans or flips.
            const glm::mat4 toBoard = bone->transform()->worldToLocalMatrix();
            for (const GameObject* foot : feet) {
                float sole = 1e9f;
                probe::ForEachVertex(*foot, [&](glm::vec3 p) {
                    // The lowest vertex of the foot as seen from the board is its sole, which can
                    // be another vertex in each frame.
                    sole = std::min(sole, glm::vec3(toBoard * glm::vec4(p, 1)).y);
                });
                // The absolute value counts a foot that floats as well as one that sinks in. With
                // one sole 0.02 above the deck and later another 0.025 below it, worst ends at
                // 0.025 and still passes.
                worst = std::max(worst, std::abs(sole - Skeleton::kDeckTop));
            }
        });
        EXPECT_LT(worst, 0.03f) << clip;
    }
}

}  // namespace
