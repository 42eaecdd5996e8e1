/*
 * Writes a settings file for each desktop position, applies it with ScoreLinks::FromSettings() and
 * checks the static links and the process-wide location service it fills. Every case gives the
 * same three links and leaves out linkGetCountry, so only the position decides whether the service
 * counts as enabled.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "MetaTestSupport.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "meta/GetCountryPlayer.h"
#include "meta/Modules.h"
#include "meta/ScoreLinks.h"

namespace Korvane::Dashvale {
namespace {

// The settings name the score service and the geocoding host; a link they leave out stays what
// the program set. The desktop position is taken only when it is two numbers in range.
TEST(ScoreLinks, TheSettingsReplaceTheLinksTheyGiveAndSetTheDesktopPosition) {
    metatest::TempDir dir;
    engine::LocationService& location = engine::Device::Instance().Location();
    struct Case {
        const char* position;
        bool located;
    };
    for (const Case& c :
         {Case{"51.5,-0.125", true}, Case{"91,0", false}, Case{"north", false}, Case{"1,2,3", false}}) {
        SCOPED_TRACE(c.position);
        const std::string file = dir.File("settings.json");
        // The same file is written anew in each pass; the unnamed ofstream closes at the end of
        // its statement, so Load() reads the complete text.
        std::ofstream(file) << R"({"linkPost": "https://scores.example/post-score",)"
                            << R"("linkGet": "https://scores.example/get-score",)"
                            << R"("geocodeHost": "https://maps.example",)"
                            << R"("desktopLocation": ")" << c.position << R"("})";
        engine::Settings settings;
        ASSERT_TRUE(settings.Load(file));
        Modules::linkGetCountry = "http://127.0.0.1:1/get-score-country";
        // Clears the position of the previous pass, so that a refused text such as "91,0" cannot
        // pass as located through the old value.
        location.SetDesktopPosition(std::nullopt);
        ScoreLinks::FromSettings(settings);
        EXPECT_EQ(Modules::linkPost, "https://scores.example/post-score");
        EXPECT_EQ(Modules::linkGet, "https://scores.example/get-score");
        EXPECT_EQ(Modules::linkGetCountry, "http://127.0.0.1:1/get-score-country");
        EXPECT_EQ(GetCountryPlayer::linkGeocode, "https://maps.example");
        EXPECT_EQ(location.IsEnabledByUser(), c.located);
        if (c.located) {
            location.Start();
            ASSERT_TRUE(location.LastPosition());
            // Both numbers are exact in binary, so plain equality holds.
            EXPECT_EQ(location.LastPosition()->latitude, 51.5);
            EXPECT_EQ(location.LastPosition()->longitude, -0.125);
        }
    }
    // The service and the links outlive the test, so both are put back to empty.
    location.SetDesktopPosition(std::nullopt);
    EXPECT_EQ(location.GetStatus(), engine::LocationService::Status::NotAvailable);
    Modules::linkPost.clear();
    Modules::linkGet.clear();
    Modules::linkGetCountry.clear();
    GetCountryPlayer::linkGeocode.clear();
}

}  // namespace
}  // namespace Korvane::Dashvale
