/*
 * Plays one run through a balloon ride, the bonus road and a crash, saving a picture at each
 * point. Pickups are trigger objects placed on the hero, while the crash calls the contact handler
 * directly. Between stages the test steps the game until its state shows that the awaited moment
 * has come, and fails if a time limit passes first. The stages share one game, so the bonus pickup
 * has to wait until the ride has handed control back to the run.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShotFixture.h"
#include "content/models/BalloonBuilder.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "game/HeroContacts.h"
#include "game/HeroController.h"
#include "game/ItemInformation.h"

namespace Korvane::Dashvale {
namespace {

// The balloon ride, the bonus-road banner and the cracked glass drawn offscreen, kept as
// "balloon.png", "bonus-road.png" and "cracked-glass.png" in the build folder's "screenshots".
class FlightScreenshot : public scenetest::ShotFixture {
  protected:
    GameHost::Options HostOptions() override {
        GameHost::Options options = ShotFixture::HostOptions();
        options.seed = 7;
        return options;
    }
    // An ASSERT inside a helper leaves only that helper, so the failure is checked here before
    // hero is looked up, and the test has to check it again after this call.
    void StartRun() {
        LaunchToRun();
        if (HasFatalFailure()) return;
        hero = Modules::mainCharacter->GetComponent<HeroController>();
    }
    void PickupAtHero(TypeItems kind) {
        engine::GameObject* pickup = engine::GameObject::Create("TestPickup");
        pickup->transform()->SetPosition(hero->transform()->position());
        // The box reaches 0.75 to either side of the hero's position and from 0 to 2 above it, so
        // the hero is inside it without having to run anywhere.
        auto* box = pickup->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.5f, 2.0f, 1.5f};
        box->center = {0.0f, 1.0f, 0.0f};
        pickup->AddComponent<ItemInformation>()->typeItem = kind;
        if (kind == TypeItems::balloon) BalloonBuilder::Build(pickup);
    }
    template <class Done>
    bool WaitFor(Done done, float seconds) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // again after the loop, so one met by the last step still counts.
        for (float t = 0.0f; t < seconds && !done(); t += kDt) Step();
        return done();
    }
    // Pixels of a label's rectangle close to `colour`.
    int Ink(engine::Text* label, glm::ivec3 colour) const {
        const glm::vec4 r = label->rectTransform()->screenRect();
        int ink = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.w); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.z); ++x) {
                const glm::ivec3 d = glm::abs(At(x, y) - colour);
                // The three channel differences are added up: (235, 130, 20) is 60 away from (255,
                // 150, 0) and counts, while white is 360 away and does not.
                if (d.r + d.g + d.b < 90) ++ink;
            }
        return ink;
    }

    HeroController* hero = nullptr;
};

TEST_F(FlightScreenshot, TheBalloonRideTheBonusRoadBannerAndTheCrackedGlass) {
    StartRun();
    if (HasFatalFailure()) return;
    PickupAtHero(TypeItems::balloon);
    ASSERT_TRUE(WaitFor([&] { return hero->transform()->position().y > 30.0f; }, 8.0f));
    Shoot("balloon");
    ASSERT_TRUE(WaitFor([] { return Modules::statusGame == StatusGame::play; }, 20.0f));

    Modules::useSkis = true;  // the shield keeps the run going until the bonus road
    PickupAtHero(TypeItems::roadBonus);
    ASSERT_TRUE(WaitFor([&] { return Modules::statusGame == StatusGame::bonusEffect; }, 0.5f));
    // Status play returns while the bonus road is still running, so the later wait for the road's
    // end also checks useBonus.
    ASSERT_TRUE(WaitFor([] { return Modules::statusGame == StatusGame::play; }, 30.0f));
    Wait(0.4f);
    Shoot("bonus-road");
    auto* top = Modules::panelTextEffectBonus->FindChild("TextTop")->GetComponent<engine::Text>();
    EXPECT_GT(Ink(top, {255, 150, 0}), 150) << "the orange banner is drawn";

    // The bonus road ends at the first obstacle; back on the street the hero crashes into the camera.
    ASSERT_TRUE(WaitFor([] { return !Modules::useBonus && Modules::statusGame == StatusGame::play; }, 20.0f));
    hero->GetComponent<HeroContacts>()->ColliderWithBarrier(TypeFalling::backScene);
    ASSERT_TRUE(WaitFor([] { return Modules::panelCrackGlass->activeSelf(); }, 2.0f));
    Wait(0.1f);
    Shoot("cracked-glass");
}

}  // namespace
}  // namespace Korvane::Dashvale
