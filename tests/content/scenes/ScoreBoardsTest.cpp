/*
 * Checks the results page's score boards from the posted score to the rows on screen. SetUp points
 * the game's links at a scripted service whose answers, status and delay the tests set, mostly
 * before they open the page, since opening it starts the requests. The game posts first and asks
 * for the boards once the post is done; the tests let frames and requests run, then compare rows,
 * loading panels and the requests received. One test uses the sandbox's own score service with two
 * players' stores instead, and the last follows a country code from a geocoding answer into the
 * store.
 */
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScoreServiceFixture.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/AvatarPicture.h"
#include "meta/Modules.h"
#include "meta/PageAchievement.h"
#include "meta/SaveLoadData.h"
#include "sandbox/AvatarPictures.h"
#include "sandbox/ScoreSandbox.h"

namespace Korvane::Dashvale {
namespace {

using Board = PageAchievement::Board;

// The results page's boards built from the score service's answers, in the real game over
// real HTTP on 127.0.0.1.
class ScoreBoards : public scenetest::ScoreServiceFixture {
  protected:
    // The service has to be running before the links can point at it, and both must happen before
    // a test launches the game.
    void SetUp() override {
        ScoreServiceFixture::SetUp();
        ASSERT_TRUE(scores.started);
        scores.PointTheGameHere();
    }

    // The rows shown on a built board, in order: "index name score".
    static std::vector<std::string> Shown(engine::GameObject* board) {
        std::vector<std::string> rows;
        engine::GameObject* content = board ? board->FindChild("Content") : nullptr;
        // A board that was never built gives an empty list, so a comparison reports missing rows
        // instead of crashing.
        if (!content) return rows;
        for (const auto& row : content->children()) {
            // Hidden rows remain children of the content, so they are left out here and in Row
            // alike.
            if (!row->activeSelf()) continue;
            auto text = [&](const char* child) {
                return row->FindChild(child)->GetComponent<engine::Text>()->text;
            };
            rows.push_back(text("Index") + " " + text("Name") + " " + text("Score"));
        }
        return rows;
    }
    static engine::GameObject* Row(engine::GameObject* board, size_t shown) {
        std::vector<engine::GameObject*> rows;
        for (const auto& row : board->FindChild("Content")->children())
            if (row->activeSelf()) rows.push_back(row.get());
        return shown < rows.size() ? rows[shown] : nullptr;
    }

    // A member of the fixture, so each test begins with a new service and no recorded requests,
    // and the service is still there during TearDown.
    scenetest::ScriptedScores scores;
};

TEST_F(ScoreBoards, TheScoreIsPostedThenAllThreeBoardsAreBuiltAndAnEmptyLineKeepsItsNumber) {
    LaunchToMenu();
    // The fraction does not reach the service: the posted form carries 4321.
    Modules::totalScore = 4321.4f;
    Modules::fbName = "Ann";
    Modules::winNow = 2;
    scores.Answer("/get-score", "Ann;Null;900\n\nCid;Null;700");
    scores.Answer("/get-score-country", "Bo;Null;650");
    scores.Answer("/get-data-multiplayer", "null");
    OpenResultsFromTheMenu();
    PageAchievement* page = Page();
    // Looked at before Run, while the answers are still to come.
    EXPECT_TRUE(page->panelLoadingB->activeSelf()) << "the world board loads";
    Run(2.0f);

    const auto posts = scores.Requests("/post-score");
    ASSERT_EQ(posts.size(), 1u);
    const httplib::Params& form = posts[0].params;
    auto field = [&](const char* name) { return form.count(name) ? form.find(name)->second : "<none>"; };
    EXPECT_EQ(field("table"), "useFenwold");
    EXPECT_EQ(field("idUser"), engine::Device::Instance().UniqueIdentifier());
    EXPECT_EQ(field("name"), "Ann");
    EXPECT_EQ(field("avatar"), "Null");
    EXPECT_EQ(field("score"), "4321");
    EXPECT_EQ(field("country"), "US") << "the scene start stored the fallback";
    EXPECT_EQ(field("win"), "2");
    EXPECT_TRUE(page->statusPost);
    EXPECT_EQ(Modules::winNow, 0) << "reset once posted";
    for (const char* path : {"/get-score", "/get-score-country", "/get-data-multiplayer"})
        EXPECT_EQ(scores.Requests(path).size(), 1u) << path;
    // The country board is asked for with the same code that went out with the post.
    EXPECT_EQ(scores.Requests("/get-score-country")[0].params.find("country")->second, "US");

    // World: rows 1 and 3, the empty line keeping its number; the template row is the first.
    engine::GameObject* world = page->panelTopWorld.get();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->parent(), page->parentListWorld.get());
    EXPECT_EQ(Shown(world), (std::vector<std::string>{"1 Ann 900", "3 Cid 700"}));
    EXPECT_FALSE(page->panelLoadingB->activeSelf());
    EXPECT_EQ(Shown(page->panelTopCountry.get()), (std::vector<std::string>{"1 Bo 650"}));
    EXPECT_FALSE(page->panelLoadingC->activeSelf());
    // Nothing on the multiplayer board, and no source for the friends board: loading panels.
    EXPECT_EQ(page->panelTopMultiplayer.get(), nullptr);
    EXPECT_TRUE(page->panelLoadingD->activeSelf());
    EXPECT_TRUE(page->panelLoadingA->activeSelf());

    // The dump must tell the same story as the panels. The index is a number while the score stays
    // text as the service sent it, and a board without rows is an empty list.
    const NetWork::JsonValue dump = host->Dump();
    ASSERT_NE(dump.Find("boards"), nullptr);
    EXPECT_EQ(dump.Find("boards")->Dump(),
              R"({"country":[{"index":1,"name":"Bo","score":"650"}],)"
              R"("world":[{"index":1,"name":"Ann","score":"900"},{"index":3,"name":"Cid","score":"700"}],)"
              R"("multiplayer":[],"statusPost":true})");
}

// Writer callback for stb_image_write. A writer may hand over its output in pieces, so the data is
// appended to the string in context and never replaces it.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}
// Encodes a plain picture in memory, with every byte, alpha included, at 200. The last argument of
// the writer is the row stride: four bytes a pixel and no padding.
std::string Png(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4, 200);
    std::string png;
    stbi_write_png_to_func(&Append, &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

TEST_F(ScoreBoards, MalformedLinesNamesAndPicturesAreHandledRowByRow) {
    const std::string base = scores.server.baseUrl() + "/pictures/";
    // Neither square nor 128 wide, so the 128 by 128 texture checked below shows that the picture
    // was resized on its way to the row.
    scores.pictures["/pictures/good.png"] = Png(300, 200);
    std::string huge = Png(64, 64);
    // A valid small picture padded with zero bytes to 1000 past the limit. Its beginning would
    // still decode, so the template picture staying in place shows the size limit at work and not
    // a damaged file.
    huge.resize(AvatarPicture::kMaxBytes + 1000, '\0');
    scores.pictures["/pictures/huge.png"] = huge;
    scores.pictures["/pictures/broken.png"] = "<html>this is not a picture</html>";
    struct Line {
        std::string text;
        const char* shown;  // the row as shown, "" = no row
        bool picture;       // the downloaded picture replaces the template's
    };
    const Line lines[] = {
        {"Ann;" + base + "good.png;900", "1 Ann 900", true},
        {"<color=red>Bo</color>;Null;800", "2 <color=red>Bo</color> 800", false},
        {"a line without fields", "", false},
        {"Cid;file:///etc/passwd;700", "4 Cid 700", false},
        {"Dee;" + base + "huge.png;600", "5 Dee 600", false},
        {"Eve;" + base + "broken.png;500", "6 Eve 500", false},
        {"Fay;ftp://127.0.0.1/f.png;400", "7 Fay 400", false},
        {"Gus;" + base + "missing.png;300", "8 Gus 300", false},
        {"Hal;javascript:alert(1);200", "9 Hal 200", false},
        {"Ivy;Null", "", false},
    };
    std::string answer;
    std::vector<std::string> expected;
    // The answer and the expected rows come from the same table. Lines that give no row are sent
    // all the same and use up a number, which is why Cid is 4 after a third line without fields.
    for (const Line& line : lines) {
        answer += (answer.empty() ? "" : "\n") + line.text;
        if (*line.shown) expected.push_back(line.shown);
    }
    scores.Answer("/get-score", answer);
    LaunchToMenu();
    OpenResultsFromTheMenu();
    Run(2.0f);

    PageAchievement* page = Page();
    engine::GameObject* world = page->panelTopWorld.get();
    ASSERT_NE(world, nullptr);
    ASSERT_EQ(Shown(world), expected);
    const engine::GameObject* item = page->listTempWorld->FindChild("Content/Item");
    // The template's picture and colour are the reference: a row whose picture is refused must
    // keep exactly what it was copied with.
    const engine::Sprite templatePicture = item->FindChild("Avatar")->GetComponent<engine::Image>()->sprite;
    const glm::vec4 templateBack = item->GetComponent<engine::Image>()->color;
    // Counts shown rows and not lines, so it stands at 2 for Cid although the number drawn there
    // is 4. It must not advance for a skipped line, or the rows after it would be compared with
    // the wrong entries.
    size_t shown = 0;
    for (const Line& line : lines) {
        if (!*line.shown) continue;
        SCOPED_TRACE(line.text);
        engine::GameObject* row = Row(world, shown);
        ASSERT_NE(row, nullptr);
        auto* name = row->FindChild("Name")->GetComponent<engine::Text>();
        EXPECT_FALSE(name->supportRichText) << "a name is drawn as typed";
        const engine::Sprite& picture = row->FindChild("Avatar")->GetComponent<engine::Image>()->sprite;
        if (line.picture) {
            ASSERT_TRUE(picture.texture);
            EXPECT_EQ(picture.texture->width(), 128);
            EXPECT_EQ(picture.texture->height(), 128);
            EXPECT_EQ(page->listAvatarWorld[shown].texture, picture.texture);
        } else {
            EXPECT_TRUE(picture == templatePicture);
            // The list holds an empty sprite for a row without a picture, which keeps its places
            // in step with the shown rows.
            EXPECT_FALSE(page->listAvatarWorld[shown]);
        }
        const int index = std::stoi(row->FindChild("Index")->GetComponent<engine::Text>()->text);
        // The stripe follows the line number and not the place on the board: number 4 gives (4 -
        // 1) % 2 = 1 and is coloured, though it is the third row shown.
        const bool oddLine = (index - 1) % 2 == 1;
        EXPECT_EQ(row->GetComponent<engine::Image>()->color, oddLine ? Modules::colorListLine : templateBack);
        ++shown;
    }
    // Only the http addresses were fetched.
    std::vector<std::string> hits = scores.PictureHits();
    // Downloads may reach the service in any order, so the hits are sorted first. The comparison
    // also shows that each address was fetched just once, the missing and the broken one included.
    std::sort(hits.begin(), hits.end());
    EXPECT_EQ(hits, (std::vector<std::string>{"/pictures/broken.png", "/pictures/good.png",
                                              "/pictures/huge.png", "/pictures/missing.png"}));
}

TEST_F(ScoreBoards, AnswersWithNothingToShowLeaveTheLoadingPanel) {
    LaunchToMenu();
    // Four ways to have no rows: the word null, an empty body, lines without fields and nothing
    // but line breaks.
    for (const char* answer : {"null", "", "no fields here\nnor here", "\n\n"}) {
        SCOPED_TRACE(answer);
        scores.Answer("/get-score", answer);
        OpenResultsFromTheMenu();
        Run(2.0f);
        EXPECT_EQ(Page()->panelTopWorld.get(), nullptr);
        EXPECT_TRUE(Page()->panelLoadingB->activeSelf());
        EXPECT_TRUE(Page()->BoardRows(Board::world).empty());
        // Going home closes the page, so the next pass opens it anew and sends its requests again.
        Tap(Ui("Pages/containAchievement/BottomBar/ButtonHome"));
    }
    // A built board that the next answer cannot replace stays below the loading panel.
    scores.Answer("/get-score", "Ann;Null;900");
    OpenResultsFromTheMenu();
    Run(2.0f);
    engine::GameObject* built = Page()->panelTopWorld.get();
    ASSERT_NE(built, nullptr);
    Tap(Ui("Pages/containAchievement/BottomBar/ButtonHome"));
    scores.Answer("/get-score", "null");
    OpenResultsFromTheMenu();
    // Checked before any frames run for the new answer: until that is known to hold nothing, the
    // old board stays in view.
    EXPECT_FALSE(Page()->panelLoadingB->activeSelf()) << "a built board shows at once";
    Run(2.0f);
    EXPECT_TRUE(Page()->panelLoadingB->activeSelf());
    EXPECT_EQ(Page()->panelLoadingB->GetSiblingIndex(),
              static_cast<int>(Page()->parentListWorld->children().size()) - 1)
        << "drawn over the old board";
}

TEST_F(ScoreBoards, APostThatIsNotDoneKeepsTheBoardsWaitingAndLeavingStopsTheRequests) {
    // Both the status and the body are wrong here; the second half of the test puts both right
    // again.
    scores.postStatus = 500;
    scores.Answer("/post-score", "error");
    scores.Answer("/get-score", "Ann;Null;900");
    LaunchToMenu();
    OpenResultsFromTheMenu();
    Run(3.5f);
    EXPECT_FALSE(Page()->statusPost);
    ASSERT_FALSE(scores.Requests("/post-score").empty());
    EXPECT_EQ(scores.Requests("/post-score")[0].params.find("name")->second, "No name")
        << "a player without a display name";
    EXPECT_TRUE(scores.Requests("/get-score").empty()) << "the boards wait for the post";
    EXPECT_TRUE(Page()->panelLoadingB->activeSelf());
    Tap(Ui("Pages/containAchievement/BottomBar/ButtonHome"));

    // An answer that comes after the page was left builds nothing.
    scores.postStatus = 200;
    scores.Answer("/post-score", "Done");
    // Holds each answer back long enough for the page to be left while one is still on its way.
    scores.delayMs = 300;
    OpenResultsFromTheMenu();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Frames are stepped only until the request has reached the service. Its answer is then still
    // 300 ms away, so the tap on Home below comes while it is pending.
    while (scores.Requests("/get-score").empty() && std::chrono::steady_clock::now() < limit) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(scores.Requests("/get-score").empty());
    Tap(Ui("Pages/containAchievement/BottomBar/ButtonHome"));
    // Real time and longer than the 300 ms delay, so the answer has come in before the frames that
    // could handle it are run.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Run(2.0f);
    EXPECT_EQ(Page()->panelTopWorld.get(), nullptr);
    EXPECT_TRUE(Page()->BoardRows(Board::world).empty());
}

TEST_F(ScoreBoards, WorldTabThenCountryTabLeavesOnlyTheCountryBoardShown) {
    scores.Answer("/get-score", "Ann;Null;900");
    scores.Answer("/get-score-country", "Bo;Null;800");
    scores.Answer("/get-data-multiplayer", "Cid;Null;700");
    LaunchToMenu();
    OpenResultsFromTheMenu();
    Run(2.0f);
    PageAchievement* page = Page();
    // All three boards must exist first, or the checks that two of them are hidden would prove
    // nothing.
    ASSERT_TRUE(page->panelTopWorld && page->panelTopCountry && page->panelTopMultiplayer);
    Tap(Ui("Pages/containAchievement/Tabs/ButtonWorld"));
    Tap(Ui("Pages/containAchievement/Tabs/ButtonCountry"));
    EXPECT_TRUE(page->panelTopCountry->activeInHierarchy());
    // Asks for activeInHierarchy because a board can stay active itself while the tab that holds
    // it is hidden.
    EXPECT_FALSE(page->panelTopWorld->activeInHierarchy());
    EXPECT_FALSE(page->panelTopMultiplayer->activeInHierarchy());
    EXPECT_FALSE(page->panelLoadingA->activeInHierarchy());
}

// Two players on their own devices (their own stores) post to the sandbox's score service and
// each sees both on the world board, best first.
TEST_F(ScoreBoards, TwoPlayersPostingToTheSandboxSeeEachOtherOnTheWorldBoardInScoreOrder) {
    Sandbox::SandboxServer server{{}};
    // Idle connections are dropped after a second, so stopping the server does not wait long for
    // those the game kept open.
    server.http().set_keep_alive_timeout(1);
    Sandbox::ScoreSandbox service(server, dir.File("scores.sqlite"));
    ASSERT_TRUE(server.Start());
    const std::string base = server.baseUrl();
    // Plays one visit of one player: a new game on that player's store, the score posted, and the
    // world board read back as "index name score".
    auto play = [&](const std::string& store, const std::string& name, float best) {
        // The running game ends before the store and the links change, so the next launch sees
        // only the new player's.
        host.reset();
        engine::PreferenceStore::SetDefaultPath(dir.File(store));
        Modules::linkPost = base + std::string(Sandbox::ScoreSandbox::kPostPath);
        Modules::linkGet = base + std::string(Sandbox::ScoreSandbox::kWorldPath);
        Modules::linkGetCountry = base + std::string(Sandbox::ScoreSandbox::kCountryPath);
        Modules::linkGetDataMultiplayer = base + std::string(Sandbox::ScoreSandbox::kMultiplayerPath);
        Modules::indexLanguage = 0;
        LaunchToMenu();
        // Name, picture and best score are set after the launch and before the page opens, as
        // opening it posts them.
        Modules::fbName = name;
        Modules::fbLinkAvatar = base + Sandbox::AvatarPictures::Path(name == "Ann" ? 1 : 2);
        Modules::totalScore = best;
        OpenResultsFromTheMenu();
        Run(2.0f);
        std::vector<std::string> rows;
        for (const ScoreBoardRows::Row& row : Page()->BoardRows(Board::world))
            rows.push_back(std::to_string(row.index) + " " + row.name + " " + row.score);
        return rows;
    };
    EXPECT_EQ(play("ann.sqlite", "Ann", 5000.0f), (std::vector<std::string>{"1 Ann 5000"}));
    EXPECT_EQ(play("bob.sqlite", "Bob", 7000.0f), (std::vector<std::string>{"1 Bob 7000", "2 Ann 5000"}));
    // The third visit goes back to Ann's own store, and the service puts 8000 in place of her 5000
    // rather than listing her twice; that also moves her above Bob.
    EXPECT_EQ(play("ann.sqlite", "Ann", 8000.0f), (std::vector<std::string>{"1 Ann 8000", "2 Bob 7000"}));
    // The sandbox's pictures reached the rows.
    for (const ScoreBoardRows::Row& row : Page()->BoardRows(Board::country)) {
        ASSERT_TRUE(row.picture);
        EXPECT_EQ(row.picture->sprite.texture ? row.picture->sprite.texture->width() : 0, 128) << row.name;
    }
    // This count also keeps the loop above from passing on an empty board.
    EXPECT_EQ(Page()->BoardRows(Board::country).size(), 2u) << "both in the US";
    // The host belongs to the fixture and would outlive the server and service, which are locals,
    // so the game is ended here before the server it talks to stops.
    host.reset();
    server.Stop();
}

TEST_F(ScoreBoards, TheCountryComesFromTheGeocodingAnswerAndIsUSWithoutOne) {
    const std::string country = "<type>country</type><type>political</type>";
    // The first component is a street, so the code has to be taken from the component typed as
    // country and not from the first short name in the answer.
    auto answer = [&](const std::string& status, const std::string& code) {
        return "<?xml version=\"1.0\"?><GeocodeResponse><status>" + status +
               "</status><result><address_component><short_name>Main St</short_name><type>route</type>"
               "</address_component><address_component><short_name>" +
               code + "</short_name>" + country + "</address_component></result></GeocodeResponse>";
    };
    struct Case {
        const char* name;
        bool located;
        std::string geocode;
        std::string host;  // "" = this fixture's service
        const char* stored;
        // Lookups that reach this fixture's service: 1 also where the answer is then turned down,
        // 0 without a location or with another host.
        size_t queries;
    };
    // A code is stored, in upper case, when the status is OK and it has two letters; the other
    // cases end at US, which is why the good codes are GB and DE.
    const Case cases[] = {
        {"found", true, answer("OK", "GB"), "", "GB", 1},
        {"lower case", true, answer("OK", "de"), "", "DE", 1},
        {"no location", false, answer("OK", "GB"), "", "US", 0},
        {"not ok", true, answer("ZERO_RESULTS", "GB"), "", "US", 1},
        {"three letters", true, answer("OK", "GBR"), "", "US", 1},
        {"not xml", true, "<html>", "", "US", 1},
        {"plain http elsewhere", true, answer("OK", "GB"), "http://maps.example.com", "US", 0},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.reset();
        // The code is kept in the store, so each case needs a file of its own; otherwise "no
        // location" could find the DE of the case before it.
        engine::PreferenceStore::SetDefaultPath(dir.File("store" + std::to_string(++run) + ".sqlite"));
        // The service goes on collecting queries from case to case, so the list is emptied for the
        // count to hold for this one.
        scores.geocodeQueries.clear();
        scores.geocode = c.geocode;
        GetCountryPlayer::linkGeocode = c.host.empty() ? scores.server.baseUrl() : c.host;
        // An empty optional means that the device knows no position.
        engine::Device::Instance().Location().SetDesktopPosition(
            c.located ? std::optional<engine::LocationService::Position>({51.5, -0.125}) : std::nullopt);
        // The lookup belongs to the start of the game, so the link, the position and the answer
        // are set before the launch.
        LaunchToMenu();
        Run(0.5f);
        EXPECT_EQ(SaveLoadData::LoadData("CodeCountry", true), c.stored);
        EXPECT_EQ(scores.geocodeQueries.size(), c.queries);
        if (!scores.geocodeQueries.empty()) {
            // Latitude comes first. Both numbers are exact in binary, so the text carries no
            // rounding digits.
            EXPECT_EQ(scores.geocodeQueries[0], "51.5,-0.125");
        }
    }
}

}  // namespace
}  // namespace Korvane::Dashvale
