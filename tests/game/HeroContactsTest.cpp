/*
 * Moves obstacles, street pieces and pick-ups into a hero who stays near the origin, and checks
 * what HeroContacts makes of each touch: crash, side bump, landing, fall or pick-up. The results
 * are read from the static fields of Modules, from the hero and from OutcomeLog, which records the
 * calls that would go to the continue offer and the chaser. Modules outlives a test and several
 * tests run their cases on one hero, so the state is set again by hand before a case and the old
 * values are put back in TearDown.
 */
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/SphereCollider.h"
#include "game/BarrierInformation.h"
#include "game/ContactHooks.h"
#include "game/HeroContacts.h"
#include "game/ItemInformation.h"
#include "game/hero/HeroWorld.h"

namespace herotest {
namespace {

// The continue offer and the chaser, as far as the contacts reach them: what was asked, and when.
class OutcomeLog : public Component, public ContactHooks {
  public:
    int offers = 0;
    float offerTime = -1.0f;
    // One entry for each call, in order: true for the far point, false for the near one.
    std::vector<bool> chaserPoints;
    void ShowBoxSaveMe() override {
        ++offers;
        offerTime = Time::time;
    }
    void SetNearFarPoint(bool farPoint) override { chaserPoints.push_back(farPoint); }
};

// The hero of HeroWorld with the real contact handling in place of the landing stand-in;
// obstacles and pick-ups are brought to it as the track does, by moving them towards it.
class HeroContactsTest : public HeroWorld {
  protected:
    void SetUp() override {
        HeroWorld::SetUp();
        Object::Destroy(landing);
        contacts = heroObject->AddComponent<HeroContacts>();
        contacts->hero = hero;
        outcome = heroObject->AddComponent<OutcomeLog>();
        contacts->outcomeHooks = outcome;
        hero->powerHooks = contacts;
        // In these tests 2 means the chaser is far, 1 that it is close after a bump, and 0 that it
        // has caught the hero.
        Modules::distanceEnemy = 2;
        Step(2);
    }
    // Puts back the static values before the base cleans up, so that neither the counts nor the
    // speakers of this test reach the next one.
    void TearDown() override {
        Modules::coinPlayer = coinPlayer;
        Modules::totalKey = totalKey;
        Modules::audioSource = audioSource;
        Modules::textCoinPlay = nullptr;
        HeroWorld::TearDown();
    }

    GameObject* Obstacle(glm::vec3 centre, glm::vec3 size, TypeBarrier type = TypeBarrier::normal) {
        GameObject* o = Block("Obstacle", "QRX-Barrier", centre, size);
        o->AddComponent<BarrierInformation>()->typeBarrier = type;
        return o;
    }
    // Brings `object` towards the hero until `done` holds or it has passed well behind.
    template <class Done>
    bool Approach(GameObject* object, Done done, float perFrame = 0.25f) {
        return Bring(object, done, {0.0f, 0.0f, -perFrame});
    }
    // Moves the object by perFrame and steps the world, asking `done` before each move. It gives
    // up after 400 frames, or once the object is more than 12 units from the origin or behind z =
    // -6. From z = 6 at 0.25 a frame that takes 49 moves.
    template <class Done>
    bool Bring(GameObject* object, Done done, glm::vec3 perFrame) {
        for (int i = 0; i < 400; ++i) {
            if (done()) return true;
            glm::vec3 p = object->transform()->position();
            if (glm::length(p) > 12.0f || p.z < -6.0f) break;
            object->transform()->SetPosition(p + perFrame);
            Step();
        }
        // Asked once more because the last step may have fulfilled it just as the loop ended.
        return done();
    }
    bool Over() const { return Modules::statusGame == StatusGame::over; }
    TypeCollider Class() const { return static_cast<TypeCollider>(hero->typeCollider); }

    HeroContacts* contacts = nullptr;
    OutcomeLog* outcome = nullptr;
    // These copies are taken when the fixture is constructed, before SetUp and the test change the
    // static values.
    int coinPlayer = Modules::coinPlayer;
    int totalKey = Modules::totalKey;
    std::vector<Ref<AudioSource>> audioSource = Modules::audioSource;
};

// The obstacle's typeFalling chooses the hero's state, the animation and the wait before the
// continue offer. Of the four, only policeCatch also brings the chaser in, to distance 0 and the
// near point.
TEST_F(HeroContactsTest, HeadOnCrashFollowsItsTable) {
    struct Case {
        TypeFalling falling;
        StatusHero status;
        TypeAniRun clip;
        float delay;
        bool chaserNear;
    };
    const Case cases[] = {
        {TypeFalling::front, StatusHero::fallA, TypeAniRun::dieFront, 1.0f, false},
        {TypeFalling::back, StatusHero::fallA, TypeAniRun::dieBack, 1.0f, false},
        {TypeFalling::backScene, StatusHero::fallB, TypeAniRun::dieBackScene, 2.0f, false},
        {TypeFalling::policeCatch, StatusHero::fallC, TypeAniRun::dieCatch, 3.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.falling));
        // The crash of the previous case left the game over, so play, distance, hero and log are
        // all reset before the next wall comes.
        Modules::statusGame = StatusGame::play;
        Modules::distanceEnemy = 2;
        hero->ReStart();
        outcome->offers = 0;
        outcome->chaserPoints.clear();
        Step(5);
        GameObject* wall = Obstacle({0.0f, 1.5f, 6.0f}, {2.0f, 3.0f, 1.0f});
        wall->GetComponent<BarrierInformation>()->typeFalling = c.falling;
        ASSERT_TRUE(Approach(wall, [&] { return Over(); }));
        // Approach returns right after the step that ended the game, so this is the time of the
        // crash frame.
        const float crashed = Time::time;
        EXPECT_EQ(Class(), TypeCollider::front);
        EXPECT_EQ(hero->statusHero, c.status);
        EXPECT_EQ(hero->mesAniRunNow, c.clip);
        EXPECT_EQ(Modules::distanceEnemy, c.chaserNear ? 0 : 2);
        EXPECT_EQ(outcome->chaserPoints, c.chaserNear ? std::vector<bool>{false} : std::vector<bool>{});
        ASSERT_TRUE(StepUntil([&] { return outcome->offers > 0; }, 300));
        // Time moves in whole frames, so the offer may come slightly off the exact delay.
        EXPECT_NEAR(outcome->offerTime - crashed, c.delay, 2.0f * kFrame);
        // The wall must be gone before the next case, or the restarted hero would still be
        // touching it.
        Object::Destroy(wall);
        Step(2);
    }
}

// An obstacle coming in from the side: beside the hero's lane it is a side bump with a
// push-back, within 1.5 units of the lane it is head-on; with the chaser already close a bump
// is its catch.
TEST_F(HeroContactsTest, SideContactIsBumpOrCrashByLane) {
    struct Case {
        float width;  // the obstacle's centre ends 1.5 units or more from the lane only when wide
        int distanceBefore;
        bool over;
        StatusHero status;
        int distanceAfter;
    };
    // Each wall starts with its near face at x = 1, so only the width decides where its centre is
    // at the touch. The narrow one starts with its centre at 1.2, already within 1.5 of the lane,
    // and is head-on; the wide one starts at 2.2 and is still far enough out when its face
    // arrives. The third case repeats the wide bump with the chaser at 1, which makes it a catch.
    const Case cases[] = {
        {2.4f, 2, false, StatusHero::run, 1},
        {0.4f, 2, true, StatusHero::fallA, 2},
        {2.4f, 1, true, StatusHero::fallC, 0},
    };
    for (const Case& c : cases) {
        // Folds both inputs into one number: width 2.4 with distance 2 is traced as 22.4.
        SCOPED_TRACE(c.width + 10.0f * static_cast<float>(c.distanceBefore));
        Modules::statusGame = StatusGame::play;
        hero->ReStart();
        Step(5);
        // Set after the restart and the settling steps, so that nothing they do can alter the
        // starting distance.
        Modules::distanceEnemy = c.distanceBefore;
        // Clear of the hero's feet, so that no touch is low enough to count as its lower part.
        GameObject* wall = Obstacle({1.0f + c.width / 2.0f, 1.8f, 0.0f}, {c.width, 2.4f, 20.0f});
        // Serves as a marker: the wait below ends when the contact code writes any other value.
        // Left over from the case before, the old result would end it at once.
        hero->typeCollider = static_cast<int>(TypeCollider::top);
        ASSERT_TRUE(Bring(wall, [&] { return hero->typeCollider != static_cast<int>(TypeCollider::top); },
                          {-0.02f, 0.0f, 0.0f}));
        // A bump pushes the hero back over several frames, and the lane position is only worth
        // checking once that is done.
        ASSERT_TRUE(StepUntil([&] { return hero->doneBackHero; }, 300));
        EXPECT_EQ(Over(), c.over);
        EXPECT_EQ(hero->statusHero, c.status);
        EXPECT_EQ(Modules::distanceEnemy, c.distanceAfter);
        // The wall comes from positive x, so a bump is reported on the right.
        EXPECT_EQ(Class(), c.width < 1.0f ? TypeCollider::front : TypeCollider::right);
        if (!c.over) {
            EXPECT_NEAR(HeroPosition().x, 0.0f, 1e-3f);
            EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);
            // The chaser falls back after timeFarEnemy seconds.
            EXPECT_TRUE(
                StepUntil([] { return Modules::distanceEnemy == 2; }, 60 * (Modules::timeFarEnemy + 1)));
        }
        Object::Destroy(wall);
        Step(2);
    }
}

// A ball rolled into the hero's feet touches it at one point, low on the hero and far below
// the ball's top: the lower part of the obstacle.
TEST_F(HeroContactsTest, LowContactIsHeadOnOnlyForNormalObstacles) {
    for (TypeBarrier type : {TypeBarrier::normal, TypeBarrier::neverFall}) {
        SCOPED_TRACE(static_cast<int>(type));
        Modules::statusGame = StatusGame::play;
        hero->ReStart();
        Step(5);
        GameObject* ball = GameObject::Create("Obstacle");
        ball->layer = LayerMask::NameToLayer("QRX-Barrier");
        // The centre is 1 below the ground and the radius 3, so the top is at y = 2 and at ground
        // level the ball reaches about 2.83 towards the hero, which makes its lowest part touch
        // first.
        ball->transform()->SetPosition({0.0f, -1.0f, 6.0f});
        ball->AddComponent<SphereCollider>()->radius = 3.0f;
        ball->AddComponent<BarrierInformation>()->typeBarrier = type;
        hero->typeCollider = static_cast<int>(TypeCollider::top);
        // Small moves keep the first overlap at most about 0.05 deep, so the touch stays low on
        // the hero.
        ASSERT_TRUE(Approach(
            ball, [&] { return hero->typeCollider != static_cast<int>(TypeCollider::top); }, 0.05f));
        if (type == TypeBarrier::normal) {
            EXPECT_EQ(Class(), TypeCollider::front);
            EXPECT_TRUE(Over());
        } else {
            // A neverFall obstacle counts as something to stand on, and its id is kept as the
            // surface under the hero.
            EXPECT_EQ(Class(), TypeCollider::bottom);
            EXPECT_FALSE(Over());
            EXPECT_EQ(hero->checkEnterExitCol, ball->GetInstanceID());
        }
        Object::Destroy(ball);
        Step(2);
    }
}

TEST_F(HeroContactsTest, NoContactCountsDuringAFlight) {
    // Pointers to the static flags let one body test all three flights. The clearing comes before
    // the flag is set, so the order must stay.
    for (bool* flight : {&Modules::useJumper, &Modules::useRocket, &Modules::useCable}) {
        ModulesSnapshot::ClearPowerUps();
        *flight = true;
        GameObject* wall = Obstacle({0.0f, 1.5f, 6.0f}, {2.0f, 3.0f, 1.0f});
        hero->typeCollider = static_cast<int>(TypeCollider::top);
        // The touch is still classified during a flight, which proves the wall reached the hero;
        // what must be missing are its consequences.
        ASSERT_TRUE(
            Approach(wall, [&] { return hero->typeCollider != static_cast<int>(TypeCollider::top); }));
        // Gives a delayed push-back or crash time to show before the checks that nothing happened.
        Step(5);
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_EQ(Modules::distanceEnemy, 2);
        EXPECT_TRUE(hero->doneBackHero);
        EXPECT_EQ(outcome->offers, 0);
        Object::Destroy(wall);
        Step(2);
    }
}

// The shield switches the wall off instead of ending the run and sends the chaser from 1 back to
// 2. The second obstacle stands ahead in another lane and is marked neverDestroy, so clearing must
// leave it active.
TEST_F(HeroContactsTest, HoverboardShieldTakesAHeadOnHitAndClearsTheObstacle) {
    Modules::useSkis = true;
    Modules::distanceEnemy = 1;
    GameObject* wall = Obstacle({0.0f, 1.5f, 6.0f}, {2.0f, 3.0f, 1.0f});
    GameObject* lasting = Obstacle({-5.0f, 1.5f, 6.0f}, {2.0f, 3.0f, 1.0f});
    lasting->GetComponent<BarrierInformation>()->neverDestroy = true;
    ASSERT_TRUE(Approach(wall, [&] { return !wall->activeSelf(); }));
    EXPECT_EQ(Class(), TypeCollider::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_TRUE(lasting->activeSelf());
    EXPECT_EQ(outcome->offers, 0);
}

// Running off the end of a roof: from a low one the hero simply drops back to the ground, from
// a high one (no ground within 5.5 units) the fall starts, and the landing ends it.
TEST_F(HeroContactsTest, LeavingARoofFallsOnlyFromHigh) {
    // One height on each side of the 5.5 limit. The roof's centre is at half its height, so it
    // stands on the ground with its top at exactly that height.
    for (float height : {1.0f, 8.0f}) {
        SCOPED_TRACE(height);
        Modules::statusGame = StatusGame::play;
        GameObject* roof =
            Obstacle({0.0f, height / 2.0f, 0.0f}, {4.0f, height, 6.0f}, TypeBarrier::neverFall);
        heroObject->transform()->SetPosition({0.0f, height + 0.05f, 0.0f});
        hero->ReStart();
        // The hero starts 0.05 above the roof and must have landed on it first, or there would be
        // no surface to leave.
        ASSERT_TRUE(StepUntil([&] { return hero->checkEnterExitCol == roof->GetInstanceID(); }, 120));
        EXPECT_EQ(Class(), TypeCollider::bottom);
        EXPECT_FALSE(hero->checkFalling);
        bool fell = false;
        // Remembers whether a fall was ever seen, since landing clears the flag again. The result
        // of Approach is ignored: the drop from 8 units may outlast the roof's way past, and the
        // wait for the ground below covers that.
        Approach(roof, [&] {
            fell = fell || hero->checkFalling;
            return HeroPosition().y < 0.1f;
        });
        EXPECT_EQ(fell, height > 5.5f);
        ASSERT_TRUE(StepUntil([&] { return Grounded(); }, 300));
        EXPECT_EQ(hero->statusHero, StatusHero::run);
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        Object::Destroy(roof);
        Step(2);
    }
}

// A jump that starts just before the seam between two pieces of street: the body, pressed into
// the street by the landing push, touches the next piece as it lifts and leaves the first. Those
// touches must not end the jump and push the rising hero back down.
TEST_F(HeroContactsTest, AJumpOverTheSeamOfTwoStreetPiecesRisesFully) {
    Modules::speedGame = Modules::maxSpeedGame;
    const float top = 1.0f, speed = 58.0f;
    // The near piece ends and the far one begins at z = seam. At 60 frames a second the street
    // moves about 0.97 a frame, so 0.6 passes under the hero in the first frame of the jump and
    // 2.5 in the third.
    for (float seam : {0.6f, 1.0f, 1.5f, 2.5f}) {
        SCOPED_TRACE(seam);
        GameObject* near =
            Block("Street", "QRX-Terrain", {0.0f, top - 0.5f, seam - 20.0f}, {15.0f, 1.0f, 40.0f});
        GameObject* far =
            Block("Street", "QRX-Terrain", {0.0f, top - 0.5f, seam + 20.0f}, {15.0f, 1.0f, 40.0f});
        heroObject->transform()->SetPosition({0.0f, top + 0.05f, 0.0f});
        hero->ReStart();
        // Jumping only after the landing on the near piece makes the body start pressed into the
        // street, the state this test is about.
        ASSERT_TRUE(StepUntil([&] { return hero->checkEnterExitCol == near->GetInstanceID(); }, 120));
        hero->JumpHero();
        float peak = 0.0f;
        // The loop ends when the jump is over, or after 60 frames; a jump cut short at the seam
        // leaves a low peak.
        for (int i = 0; i < 60 && hero->mesStartJump; ++i) {
            for (GameObject* piece : {near, far})
                piece->transform()->SetPosition(piece->transform()->position() +
                                                glm::vec3(0.0f, 0.0f, -speed * kFrame));
            Step();
            peak = std::max(peak, HeroPosition().y - top);
        }
        // The rise starts from the pressed-in body, a little below the street's top.
        EXPECT_GT(peak, tuning.jumpNormalHeight - 0.2f) << "a low barrier (1.5 high) is cleared with room";
        Object::Destroy(near);
        Object::Destroy(far);
        Step(2);
    }
}

// Adds short sounds and three speakers to the contact tests. The base TearDown puts the original
// list of speakers back.
class HeroPickUpTest : public HeroContactsTest {
  protected:
    void SetUp() override {
        HeroContactsTest::SetUp();
        // At 44100 samples a second this is a tenth of a second of sound.
        std::vector<float> samples(4410, 0.1f);
        contacts->audioCoin = AudioClip::FromFloat("coin", 44100, 1, samples);
        contacts->audioItem = AudioClip::FromFloat("key", 44100, 1, samples);
        Modules::audioSource.clear();
        for (int i = 0; i < 3; ++i) {
            sources.push_back(GameObject::Create("Speaker")->AddComponent<AudioSource>());
            Modules::audioSource.emplace_back(sources.back());
        }
    }
    // A trigger box from 0.1 to 0.9 above the ground, so it reports the touch without blocking the
    // hero. `visible` switches only the child model, and the pick-up itself stays active either
    // way.
    GameObject* PickUp(TypeItems type, float z, bool visible = true) {
        GameObject* o = GameObject::Create("PickUp");
        o->transform()->SetPosition({0.0f, 0.0f, z});
        auto* box = o->AddComponent<BoxCollider>();
        box->size = glm::vec3(0.8f);
        box->center = {0.0f, 0.5f, 0.0f};
        box->isTrigger = true;
        o->AddComponent<ItemInformation>()->typeItem = type;
        GameObject::Create("Model", o)->SetActive(visible);
        return o;
    }
    // Returns the first speaker playing this clip, or null when none does.
    const AudioSource* Playing(const AudioClipPtr& clip) const {
        for (AudioSource* s : sources)
            if (s->isPlaying() && s->clip() == clip) return s;
        return nullptr;
    }
    std::vector<AudioSource*> sources;
};

TEST_F(HeroPickUpTest, CoinCountsHidesAndPlaysWithRisingPitch) {
    const int before = Modules::coinPlayer;
    GameObject* first = PickUp(TypeItems::coin, 4.0f);
    ASSERT_TRUE(Approach(first, [&] { return !first->activeSelf(); }));
    EXPECT_EQ(Modules::coinPlayer, before + 1);
    const AudioSource* sound = Playing(contacts->audioCoin);
    ASSERT_NE(sound, nullptr);
    const float firstPitch = sound->pitch();
    EXPECT_FLOAT_EQ(firstPitch, Modules::minPitchCoin);

    Step(6);
    GameObject* second = PickUp(TypeItems::coin, 3.0f);
    ASSERT_TRUE(Approach(second, [&] { return !second->activeSelf(); }));
    EXPECT_EQ(Modules::coinPlayer, before + 2);
    float latest = 0.0f;
    // The first coin may still be sounding on another speaker, so the highest pitch among those
    // playing is taken.
    for (AudioSource* s : sources)
        if (s->isPlaying() && s->clip() == contacts->audioCoin) latest = std::max(latest, s->pitch());
    EXPECT_GT(latest, firstPitch);
}

TEST_F(HeroPickUpTest, HiddenCoinIsIgnoredAndKeyCounts) {
    const int coins = Modules::coinPlayer;
    const int keys = Modules::totalKey;
    GameObject* hidden = PickUp(TypeItems::coin, 4.0f, false);
    // A condition that never holds carries the coin all the way past the hero, from z = 4 to
    // behind -6, so it surely had its chance to be collected.
    Approach(hidden, [] { return false; });
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_EQ(Modules::coinPlayer, coins);
    EXPECT_EQ(Playing(contacts->audioCoin), nullptr);

    GameObject* key = PickUp(TypeItems::key, 4.0f);
    ASSERT_TRUE(Approach(key, [&] { return !key->activeSelf(); }));
    EXPECT_EQ(Modules::totalKey, keys + 1);
    EXPECT_NE(Playing(contacts->audioItem), nullptr);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

}  // namespace
}  // namespace herotest
