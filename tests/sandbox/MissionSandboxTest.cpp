#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <string>

#include "sandbox/MissionSandbox.h"
#include "sandbox/SandboxServer.h"
#include "support/LocalTime.h"
#include "support/TempDir.h"

namespace {

class MissionSandboxTest : public ::testing::Test {
  protected:
    void SetUp() override { server.http().set_keep_alive_timeout(1); }
    void TearDown() override { server.Stop(); }

    std::string Post(const std::string& path, const httplib::Params& form) {
        httplib::Client client("127.0.0.1", server.port());
        auto res = client.Post(path, form);
        if (!res) return "<no answer>";
        EXPECT_EQ(res->status, 200);
        return res->body;
    }

    testsupport::TempDir dir;
    Sandbox::SandboxServer server{{}};
};

TEST_F(MissionSandboxTest, AnswersTodaysRecordOfTheNamedTableOrNull) {
    const std::string file = dir.File("table.json");
    std::ofstream(file)
        << R"({"m": ["one;x;0;1;0;100", "two;x;1;2;1;3"], "c": ["c;x;RUN;1;2,5"], "empty": []})";
    Sandbox::MissionSandbox missions(server, file);
    std::time_t now = testsupport::LocalTime(2026, 3, 9, 23, 59, 0);
    missions.table().SetClock([&now] { return now; });
    ASSERT_TRUE(server.Start());

    const std::string first = Post("/get-missions", {{"table", "m"}});
    EXPECT_TRUE(first == "one;x;0;1;0;100" || first == "two;x;1;2;1;3") << first;
    now += 60 * 60 * 8;  // the same local day no more: the next record
    const std::string next = Post("/get-missions", {{"table", "m"}});
    EXPECT_NE(next, first);
    EXPECT_EQ(Post("/get-missions", {{"table", "m"}}), next) << "one record all day";
    EXPECT_EQ(Post("/get-challenge", {{"table", "c"}}), "c;x;RUN;1;2,5");
    for (const httplib::Params& form : {httplib::Params{{"table", "nope"}},
                                        httplib::Params{{"table", "empty"}}, httplib::Params{{"other", "m"}}})
        EXPECT_EQ(Post("/get-missions", form), "null");
}

TEST_F(MissionSandboxTest, AnUnusableTableFileLeavesEveryTableEmpty) {
    const std::pair<const char*, const char*> files[] = {{"not json", "{"},
                                                         {"a list", "[\"a;b;0;1;0;100\"]"},
                                                         {"a table that is not a list", R"({"m": "a;b"})"},
                                                         {"a record that is not text", R"({"m": [5]})"}};
    for (const auto& [why, text] : files) {
        SCOPED_TRACE(why);
        Sandbox::MissionTable table;
        std::string error;
        EXPECT_FALSE(table.LoadText(text, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(table.Today("m"));
    }
    Sandbox::MissionSandbox missions(server, dir.File("missing.json"));
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(Post("/get-missions", {{"table", "dashvale_missions"}}), "null");
}

}  // namespace
