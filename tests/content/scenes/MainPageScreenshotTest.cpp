/*
 * Takes the main page through menu, run, pause and continue offer, saving a picture at each stop.
 * Beside each picture a few checks on state, text or colour variety make sure that the intended
 * moment was reached. The stages of the run test share one game and build on each other, so their
 * order matters.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ShotFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "game/HeroContacts.h"
#include "game/MessageSaveMe.h"
#include "meta/AllLanguages.h"

namespace Korvane::Dashvale {
namespace {

// The main page drawn offscreen and kept in the build folder's "screenshots" for people to look
// at: the menu in a left-to-right and a right-to-left language, a run with its HUD, item buttons
// and a power-up timer, its pause dialog and resume countdown, and the continue offer.
class MainPageScreenshots : public scenetest::ShotFixture {
  protected:
    // Distinct colours inside an object's rectangle: a drawn picture has many, an empty spot few.
    int Colours(engine::GameObject* object) const {
        // The rectangle holds left, top, width and height in x, y, z and w. Colours are read from
        // the fixture's pixels and not from the live scene, so a Shoot has to come first.
        const glm::vec4 r = object->GetComponent<engine::RectTransform>()->screenRect();
        std::vector<int> seen;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.w); y += 2)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.z); x += 2) {
                const glm::ivec4 p =
                    engine::Screenshot::PixelAt(pixels, engine::Screen::width, engine::Screen::height, x, y);
                // Each channel is cut to 16 levels and packed into one number, so near-equal
                // shades count once: (255, 128, 16) becomes 15, 8, 1 and the key 3969.
                const int key = (p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16);
                if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
            }
        return static_cast<int>(seen.size());
    }
};

TEST_F(MainPageScreenshots, TheMenuInEnglishAndArabic) {
    LaunchToMenu();
    Wait(0.5f);
    Shoot("menu-en");
    EXPECT_EQ(Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay/Text")->GetComponent<engine::Text>()->text,
              AllLanguages::menuTapToPlay[0]);
    // A flat spot would give a single colour, so more than three means that something is drawn
    // over the background.
    EXPECT_GT(Colours(Ui("Pages/containMainGame/MenuLayer/ButtonShop")), 3) << "the shop button is drawn";

    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonLanguage"));
    Wait(0.4f);
    Tap(Ui("Dialogs/MessageListLanguage/Panel/Content/ItemSA"));
    // Leaves time for the picker to close, so that it doesn't cover the menu in the picture.
    Wait(0.6f);
    ASSERT_EQ(Modules::indexLanguage, 6) << "Arabic chosen in the picker";
    Shoot("menu-ar");
    EXPECT_EQ(Ui("Pages/containMainGame/MenuLayer/ButtonShop/Text")->GetComponent<engine::Text>()->text,
              AllLanguages::menuShop[6])
        << "the page's labels follow the language";
}

TEST_F(MainPageScreenshots, ARunWithItemsATimerThePauseAndTheContinueOffer) {
    LaunchToMenu();
    Modules::gameGuide = "NO";
    Modules::totalHeadStart = 2;
    Modules::totalScoreBooster = 1;
    Modules::totalKey = 10;
    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay"));
    // The frame limit turns a run that never starts into a failed check on the next line instead
    // of an endless loop.
    for (int frame = 0; Modules::statusGame != StatusGame::play && frame < 600; ++frame) Step();
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    Wait(0.5f);
    // Starts the magnet directly, so the picture doesn't depend on the hero meeting one on the
    // track.
    Modules::mainCharacter->GetComponent<HeroContacts>()->RunFunctionItem(TypeItems::magnet, 0.0f, false);
    Wait(1.0f);
    Shoot("run-power-up");
    EXPECT_GT(Colours(Ui("Pages/containMainGame/containUIPlay/containButtonBuy/headStart")), 4);
    EXPECT_FALSE(Modules::containMesItems->children().empty()) << "the magnet's timer";

    PressKey(engine::KeyCode::Escape);
    Wait(0.4f);
    Shoot("run-pause");
    Tap(Ui("Dialogs/mesPauseGame/Panel/ButtonResume"));
    Wait(0.3f);
    Shoot("run-pause-countdown");
    EXPECT_TRUE(Ui("Dialogs/mesCountTime")->activeSelf());
    // The count has had 3.3 seconds since Resume by now, and the time scale must be back at
    // exactly 1 before the next stage.
    Wait(3.0f);
    ASSERT_EQ(engine::Time::timeScale, 1.0f) << "the run goes on after the count";

    // The run is ended by hand, with no collision needed, before the offer is shown.
    Modules::statusGame = StatusGame::over;
    MessageSaveMe::ShowBoxSaveMe();
    Wait(0.5f);
    Shoot("continue-offer");
    EXPECT_TRUE(Ui("Dialogs/mesSaveMeBox")->activeSelf());
}

}  // namespace
}  // namespace Korvane::Dashvale
