/*
 * Draws the results page and the new-record page of the running game offscreen and saves pictures
 * of them, with checks that the boards were filled and the text drawn. The first test posts eight
 * made-up players to the back end that the game's links point at, then writes the fields of a
 * finished run and hands over to HandleGameOver. The boards fill over real HTTP, so game time is
 * held back while requests are open. The fields are statics of Modules, which is why the tests set
 * them after the launch.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "ShotFixture.h"
#include "engine/platform/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "meta/Modules.h"
#include "meta/PageAchievement.h"
#include "sandbox/AvatarPictures.h"

namespace Korvane::Dashvale {
namespace {

// The results page after a run, with each board tab, drawn offscreen and kept in the build
// folder's "screenshots" for people to look at.
class ResultsScreenshots : public scenetest::ShotFixture {
  protected:
    // The display name is a static and outlives the fixture, so the "Ann" of the first test must
    // not reach the tests that follow.
    void TearDown() override {
        ShotFixture::TearDown();
        Modules::fbName = "Null";
    }
    // Players of the game's own back end, best first, most with one of its pictures.
    static void SeedPlayers() {
        // The port is cut out of the link: a link with port 5000 and the path "/post-score" loses
        // its path in base and its scheme in origin, and what follows the colon is 5000. linkPost
        // must be set by then, hence the launch comes first.
        const std::string base = Modules::linkPost.substr(0, Modules::linkPost.rfind('/'));
        const std::string origin = base.substr(base.find("//") + 2);
        httplib::Client client("127.0.0.1", std::stoi(origin.substr(origin.find(':') + 1)));
        const char* names[] = {"Mara", "Teo", "Juniper", "<b>Kai</b>", "Lena", "Oskar", "Pim", "Rosa"};
        // Scores fall by 7300 a player from 98000 to 46900, so the posting order is the ranking.
        // Even indices are US and odd ones GB, four of each.
        for (int i = 0; i < 8; ++i) {
            const std::string avatar = i == 4 ? "Null" : base + Sandbox::AvatarPictures::Path(i % 4 + 1);
            auto answer =
                client.Post("/post-score", httplib::Params{{"table", "useFenwold"},
                                                           {"idUser", "seed-" + std::to_string(i)},
                                                           {"name", names[i]},
                                                           {"avatar", avatar},
                                                           {"score", std::to_string(98000 - i * 7300)},
                                                           {"country", i % 2 ? "GB" : "US"}});
            // A failure here leaves only this helper and not the test; the row counts checked
            // later then come out short.
            ASSERT_TRUE(answer && answer->body == "Done");
        }
    }
    // Steps the game; while a request is in flight, frames of no time until it is answered.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) {
            // The limit is real time and starts anew for each game frame, so an unanswered request
            // delays the test but cannot hang it.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (engine::HttpClient::Default().InFlight() > 0 && std::chrono::steady_clock::now() < limit) {
                host->Step(0.0f);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            Step();
        }
    }
};

TEST_F(ResultsScreenshots, TheResultsPageWithEachTab) {
    LaunchToMenu();
    SeedPlayers();
    Modules::fbName = "Ann";
    // Between the second player's 90700 and the third's 83400, so this player's row belongs inside
    // the list.
    Modules::totalScore = 90000.0f;
    Modules::totalCoin = 3200;
    Modules::totalMysteryBox = 0;
    Modules::statusGame = StatusGame::over;
    // 15420 stays under the best of 90000, so this is no record and HandleGameOver opens the
    // results page.
    Modules::scorePlayer = 15420.0f;
    Modules::coinPlayer = 250;
    Modules::HandleGameOver();
    Run(2.5f);
    ASSERT_TRUE(Modules::containAchievement->activeSelf());
    auto* page = PageAchievement::Find(Modules::containAchievement.get());
    ASSERT_EQ(page->BoardRows(PageAchievement::Board::world).size(), 9u) << "eight players and this one";
    ASSERT_EQ(page->BoardRows(PageAchievement::Board::country).size(), 5u) << "the US players";
    EXPECT_EQ(page->BoardRows(PageAchievement::Board::multiplayer).size(), 9u);
    const ScoreBoardRows::Row first = page->BoardRows(PageAchievement::Board::world)[0];
    EXPECT_EQ(first.name, "Mara");
    ASSERT_TRUE(first.picture && first.picture->sprite.texture);
    EXPECT_EQ(first.picture->sprite.texture->width(), 128);
    const char* tabs[][2] = {{"ButtonFriend", "friend"},
                             {"ButtonCountry", "country"},
                             {"ButtonWorld", "world"},
                             {"ButtonMultiplayer", "multiplayer"}};
    for (const auto& [tab, name] : tabs) {
        Tap(Ui(std::string("Pages/containAchievement/Tabs/") + tab));
        Wait(0.3f);
        Shoot(std::string("results-") + name);
    }
    EXPECT_GT(Ink(Ui("Pages/containAchievement/Summary/Score")->GetComponent<engine::Text>()), 0);
}

TEST_F(ResultsScreenshots, TheNewRecordPage) {
    LaunchToMenu();
    Modules::totalScore = 900.0f;
    Modules::totalMysteryBox = 0;
    Modules::statusGame = StatusGame::over;
    // 48210 beats the best of 900, and the same HandleGameOver opens the high-score page instead.
    Modules::scorePlayer = 48210.0f;
    Modules::HandleGameOver();
    Wait(2.0f);
    ASSERT_TRUE(Modules::containHighScore->activeSelf());
    Shoot("new-record");
    EXPECT_GT(Ink(Ui("Pages/containHighScore/TitleHighScore")->GetComponent<engine::Text>()), 0);
}

}  // namespace
}  // namespace Korvane::Dashvale
