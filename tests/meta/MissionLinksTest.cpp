/*
 * Loads a settings file that gives one of two service links, applies it with
 * MissionLinks::FromSettings() and checks that the given link replaces the preset one while the
 * other is kept.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "MetaTestSupport.h"
#include "engine/platform/Settings.h"
#include "meta/MissionLinks.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// The settings name the mission service; without them the address the program set stays.
TEST(MissionLinks, TheSettingsReplaceTheLinksOnlyWhenTheyGiveThem) {
    metatest::TempDir dir;
    const std::string file = dir.File("settings.json");
    std::ofstream(file) << R"({"linkGetMissions": "https://missions.example/get-missions"})";
    engine::Settings settings;
    ASSERT_TRUE(settings.Load(file));
    Modules::linkGetMissions = "http://127.0.0.1:1/get-missions";
    Modules::linkGetChallenge = "http://127.0.0.1:1/get-challenge";
    MissionLinks::FromSettings(settings);
    EXPECT_EQ(Modules::linkGetMissions, "https://missions.example/get-missions");
    EXPECT_EQ(Modules::linkGetChallenge, "http://127.0.0.1:1/get-challenge");
    // The links are static strings, so they are emptied here rather than left set for later tests
    // in the process.
    Modules::linkGetMissions.clear();
    Modules::linkGetChallenge.clear();
}

}  // namespace
}  // namespace Korvane::Dashvale
