/*
 * Runs one-step click scripts against the launched game and checks both the effect on the pages
 * and the error text. Each call makes a new runner on the host's current world, so the pages
 * opened by one click are what the next one meets.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "content/scenes/GameFixture.h"
#include "game/ScenarioRunner.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// The "click" step against the real main scene.
class ScenarioClick : public scenetest::GameFixture {
  protected:
    // The path is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
    bool Run(const std::string& path, std::string& error) {
        ScenarioRunner runner(host->world(), out);
        host->AttachScenario(runner, kDt);
        return runner.RunText(R"([{"do":"click","path":")" + path + R"("}])", error);
    }
    std::ostringstream out;
};

TEST_F(ScenarioClick, PressesTheNamedButtonAndRefusesAMissingOrHiddenOne) {
    LaunchToMenu();
    std::string error;
    ASSERT_TRUE(Run("containMainGame/MenuLayer/ButtonShop", error)) << error;
    EXPECT_TRUE(Modules::containShopItem->activeSelf()) << "the shop opened";
    EXPECT_FALSE(Modules::containMainGame->activeSelf());

    // The same path worked a moment ago; only the open shop makes it fail. Steps are numbered from
    // 1 in errors.
    EXPECT_FALSE(Run("containMainGame/MenuLayer/ButtonShop", error)) << "the menu is covered now";
    EXPECT_NE(error.find("hidden"), std::string::npos) << error;
    EXPECT_NE(error.find("step 1"), std::string::npos) << error;

    ASSERT_TRUE(Run("Pages/containShopItem/BottomBar/ButtonHome", error)) << error;
    EXPECT_TRUE(Modules::containMainGame->activeSelf()) << "a full path below the interface root works too";

    for (const char* wrong :
         {"containMainGame/MenuLayer/NoSuchButton", "containMainGame/MenuLayer/Title", ""}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(Run(wrong, error));
        EXPECT_FALSE(error.empty());
    }
    // Title exists but is no button, so its message must differ from that for a missing object.
    EXPECT_FALSE(Run("containMainGame/MenuLayer/Title", error));
    EXPECT_NE(error.find("cannot be pressed"), std::string::npos) << error;
    EXPECT_TRUE(Modules::containMainGame->activeSelf()) << "nothing was pressed";
}

}  // namespace
}  // namespace Korvane::Dashvale
