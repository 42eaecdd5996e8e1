#include <gtest/gtest.h>

#include <string>

#include "ShotFixture.h"
#include "engine/ui/Text.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// The character page's two tabs drawn offscreen in English and in Arabic: the showcase, the
// description, the buy button and the list with every character and board in it.
class HeroPageScreenshots : public scenetest::ShotFixture {
  protected:
    void ShootTabs(const std::string& language) {
        Tap(Ui("Pages/containMainGame/MenuLayer/ButtonHero"));
        Wait(0.6f);
        Shoot("hero-characters-" + language);
        EXPECT_GT(Ink(Ui("Pages/containHeroConstruct/panelHero/Description/TextInfo")
                          ->GetComponent<engine::Text>()),
                  0);
        Tap(Ui("Pages/containHeroConstruct/Tabs/ButtonBoards"));
        Wait(0.6f);
        Shoot("hero-boards-" + language);
        EXPECT_GT(Ink(Ui("Pages/containHeroConstruct/panelSkis/Description/TextInfo")
                          ->GetComponent<engine::Text>()),
                  0);
        Tap(Ui("Pages/containHeroConstruct/BottomBar/ButtonHome"));
        Wait(0.3f);
    }
};

TEST_F(HeroPageScreenshots, BothTabsInEnglishAndInArabic) {
    LaunchToMenu();
    Modules::totalCoin = 26500;
    Modules::totalScore = 48210.0f;
    Modules::listHeroUnlock = {"001", "003"};
    Modules::listSkisUnlock = {"001", "002"};
    ShootTabs("en");
    Modules::indexLanguage = 6;
    ShootTabs("ar");
}

}  // namespace
}  // namespace Korvane::Dashvale
