#include <gtest/gtest.h>

#include <string>

#include "ShotFixture.h"
#include "engine/ui/Text.h"
#include "meta/Modules.h"
#include "meta/SaveLoadData.h"

namespace Korvane::Dashvale {
namespace {

// The two timed reward dialogs drawn offscreen: the key dialog still waiting, the hoverboard
// dialog ready, and the key dialog in Arabic.
class CooldownScreenshots : public scenetest::ShotFixture {
  protected:
    void Shot(const char* counter, const char* dialog, const std::string& name) {
        Tap(Ui(std::string("Pages/containMainGame/MenuLayer/") + counter));
        Wait(0.6f);
        Shoot(name);
        EXPECT_GT(
            Ink(Ui(std::string("Dialogs/") + dialog + "/Panel/ButtonBuy/Text")->GetComponent<engine::Text>()),
            0);
        Tap(Ui(std::string("Dialogs/") + dialog + "/Panel/ButtonClose"));
        Wait(0.6f);
    }
};

TEST_F(CooldownScreenshots, TheKeyDialogWaitingAndTheHoverboardDialogReady) {
    LaunchToMenu();
    Modules::totalCoin = 4200;
    // The launch stamped both cooldowns; the key's is moved to 9 s ago, the boards' to long ago.
    SaveLoadData::SetInt("GetKeySecond", 1);
    SaveLoadData::SetInt("GetSkisYear", 2025);
    Shot("KeyCounter", "getKeysBox", "cooldown-key-waiting-en");
    Shot("SkisCounter", "getSkisBox", "cooldown-skis-ready-en");
    Modules::indexLanguage = 6;
    Shot("KeyCounter", "getKeysBox", "cooldown-key-ar");
}

}  // namespace
}  // namespace Korvane::Dashvale
