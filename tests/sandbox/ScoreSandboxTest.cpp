/*
 * Runs the score sandbox behind a real HTTP server on the loopback address and checks its answers
 * as a client sees them. In each test a ScoreSandbox is attached to the fixture's server first and
 * the server started after that; requests then go to the port the server reports. The fixture's
 * helpers build the form posts and hand back the body text, which the tests compare with whole
 * boards. Scores, geocoding answers and avatar pictures are covered, each with input that must be
 * turned down.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "sandbox/AvatarPictures.h"
#include "sandbox/SandboxServer.h"
#include "sandbox/ScoreSandbox.h"
#include "support/TempDir.h"

namespace {

class ScoreSandboxTest : public ::testing::Test {
  protected:
    // The timeout is in seconds: an idle kept-alive connection would otherwise hold a server
    // worker longer and slow down Stop.
    void SetUp() override { server.http().set_keep_alive_timeout(1); }
    void TearDown() override { server.Stop(); }

    // Returns the raw result, so a caller can expect a status other than 200; it tests false when
    // no answer came.
    httplib::Result Send(const std::string& path, const httplib::Params& form) {
        httplib::Client client("127.0.0.1", server.port());
        return client.Post(path, form);
    }
    std::string Post(const std::string& path, const httplib::Params& form) {
        auto res = Send(path, form);
        // The marker text makes the caller's comparison fail instead of dereferencing an empty
        // result.
        if (!res) return "<no answer>";
        EXPECT_EQ(res->status, 200) << path;
        return res->body;
    }
    std::string PostScore(const std::string& id, const std::string& name, const std::string& score,
                          const std::string& country = "US") {
        return Post("/post-score", {{"table", "useFenwold"},
                                    {"idUser", id},
                                    {"name", name},
                                    {"avatar", "Null"},
                                    {"score", score},
                                    {"country", country},
                                    {"win", "0"},
                                    {"lose", "0"},
                                    {"fail", "0"}});
    }
    std::string Board(const std::string& path, const std::string& country = "") {
        httplib::Params form{{"table", "useFenwold"}, {"limit", "30"}};
        // Without a country the field is left out of the form altogether, not sent blank.
        if (!country.empty()) form.emplace("country", country);
        return Post(path, form);
    }

    testsupport::TempDir dir;
    Sandbox::SandboxServer server{{}};
};

TEST_F(ScoreSandboxTest, TwoPlayersSeeEachOtherInScoreOrderAndTheBestScoreIsKept) {
    const std::string file = dir.File("scores.sqlite");
    {
        Sandbox::ScoreSandbox scores(server, file);
        ASSERT_TRUE(server.Start());
        EXPECT_EQ(Board("/get-score"), "null");
        EXPECT_EQ(PostScore("device-a", "Ann", "500"), "Done");
        // The semicolon separates the fields of a board line, so the name is expected back as "Bo
        // b".
        EXPECT_EQ(PostScore("device-b", "Bo;b", "900", "DE"), "Done");
        EXPECT_EQ(PostScore("device-a", "Ann", "300"), "Done") << "a lower score keeps the best";
        EXPECT_EQ(Board("/get-score"), "Bo b;Null;900\nAnn;Null;500");
        EXPECT_EQ(Board("/get-data-multiplayer"), "Bo b;Null;900\nAnn;Null;500");
        EXPECT_EQ(Board("/get-score-country", "US"), "Ann;Null;500");
        EXPECT_EQ(Board("/get-score-country", "Null"), "null");
        // Stopped inside the block, before scores is destroyed and the file is opened again;
        // TearDown's Stop then comes as a second call.
        server.Stop();
    }
    // The rows live in the file.
    Sandbox::SandboxServer again{{}};
    Sandbox::ScoreSandbox reopened(again, file);
    // Reads the table directly, so this second server is never started.
    EXPECT_EQ(Sandbox::ScoreSandbox::BoardText(reopened.table().Top("useFenwold", 30)),
              "Bo b;Null;900\nAnn;Null;500");
}

TEST_F(ScoreSandboxTest, PostsWithoutAPlayerOrAWholeScoreAreRefusedAndStoreNothing) {
    Sandbox::ScoreSandbox scores(server);
    ASSERT_TRUE(server.Start());
    const httplib::Params bad[] = {
        {{"table", "useFenwold"}, {"idUser", "d"}, {"score", "12x"}},
        {{"table", "useFenwold"}, {"idUser", "d"}, {"score", "-5"}},
        {{"table", "useFenwold"}, {"idUser", "Null"}, {"score", "5"}},
        {{"table", "useFenwold"}, {"score", "5"}},
        {{"idUser", "d"}, {"score", "5"}},
    };
    for (const httplib::Params& form : bad) {
        // Send and not Post, because Post expects status 200.
        auto res = Send("/post-score", form);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400);
    }
    // One board read after the loop covers the refused forms that name this table.
    EXPECT_EQ(Board("/get-score"), "null");
}

TEST_F(ScoreSandboxTest, TheGeocodingAnswerNamesTheCountryForAValidPosition) {
    Sandbox::ScoreSandbox scores(server);
    // Set before Start, while no request can be reading it.
    scores.geocodeCountry = "FR";
    ASSERT_TRUE(server.Start());
    httplib::Client client("127.0.0.1", server.port());
    auto ok = client.Get("/maps/api/geocode/xml?latlng=48.85,2.35&sensor=true");
    ASSERT_TRUE(ok);
    EXPECT_NE(ok->body.find("<status>OK</status>"), std::string::npos);
    EXPECT_NE(ok->body.find("<short_name>FR</short_name><type>country</type>"), std::string::npos);
    // Latitude ends at 90, so 91 is out of range although the text is well formed.
    auto bad = client.Get("/maps/api/geocode/xml?latlng=91,2&sensor=true");
    ASSERT_TRUE(bad);
    EXPECT_NE(bad->body.find("<status>INVALID_REQUEST</status>"), std::string::npos);
}

TEST_F(ScoreSandboxTest, ThePlayersPicturesAreServedAsPng) {
    Sandbox::ScoreSandbox scores(server);
    ASSERT_TRUE(server.Start());
    httplib::Client client("127.0.0.1", server.port());
    for (int n = 1; n <= Sandbox::AvatarPictures::kCount; ++n) {
        auto picture = client.Get(Sandbox::AvatarPictures::Path(n));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->status, 200);
        EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
        // The height's last byte is at index 23, so this must stop the test before the reads
        // below.
        ASSERT_GT(picture->body.size(), 24u);
        // Byte 0 of a PNG is not a letter, hence the start at 1.
        EXPECT_EQ(picture->body.substr(1, 3), "PNG");
        // The header's width and height (big-endian at 16 and 20).
        const auto side = [&](size_t at) {
            int value = 0;
            // Bytes 0, 0, 1, 0 give 256; the unsigned cast keeps bytes from 128 up from counting
            // as negative.
            for (size_t i = 0; i < 4; ++i)
                value = value * 256 + static_cast<unsigned char>(picture->body[at + i]);
            return value;
        };
        EXPECT_EQ(side(16), Sandbox::AvatarPictures::kSide);
        EXPECT_EQ(side(20), Sandbox::AvatarPictures::kSide);
    }
    // Just below the first number, past the last, and too large for a 64-bit integer: each must
    // end as a plain 404.
    for (const char* missing : {"/avatars/0.png", "/avatars/9.png", "/avatars/99999999999999999999.png"}) {
        auto none = client.Get(missing);
        ASSERT_TRUE(none);
        EXPECT_EQ(none->status, 404) << missing;
    }
}

}  // namespace
