/*
 * Runs the payment commands in process against a loopback sandbox and checks their exit codes and
 * what they print. The fixture's Run adds the options each command shares, while the secret
 * reaches the code through an environment variable that is set for each test. An answer goes to
 * the output stream as one line of JSON and a usage error goes to the error stream. Success, a
 * refusal by the server, bad usage and no answer at all each have their own exit code.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "net/JsonValue.h"
#include "paycenter/PayCenterCommands.h"
#include "paycenter/PayCenterTestSupport.h"

namespace NetWorkPayC {
namespace {

using paycentertest::SandboxHost;

class PayCenterCommandsTest : public testing::Test {
  protected:
    // The environment belongs to the whole process, so TearDown has to remove the variable again.
    // The final 1 lets setenv replace a value that already exists.
    void SetUp() override { ::setenv("DASHVALE_PAYCENTER_APP_SECRET", paycentertest::kSecret, 1); }
    void TearDown() override { ::unsetenv("DASHVALE_PAYCENTER_APP_SECRET"); }

    struct Outcome {
        int code;
        std::string out;
        std::string err;
    };
    // Takes args by value, so the appended options do not reach the caller's list. They go behind
    // the command's own options, which keeps the command name in front; an empty url leaves
    // --server out.
    Outcome Run(std::vector<std::string> args, const std::string& url) {
        if (!url.empty()) args.insert(args.end(), {"--server", url});
        args.insert(args.end(),
                    {"--settings", settings_, "--app-key", paycentertest::kAppKey, "--user-id", "12345"});
        std::ostringstream out;
        std::ostringstream err;
        int code = PayCenterCommands::Run(args, out, err);
        return {code, out.str(), err.str()};
    }

    paycentertest::TempDir dir_;
    // Has to stay below dir_: members are initialised in declaration order, and this initialiser
    // writes into that directory. The temporary stream closes at the end of its statement, so the
    // file is complete before the path is used.
    std::string settings_ = [this] {
        std::string path = dir_.File("settings.json");
        std::ofstream(path) << "{\"buildCode\": \"1.0.7\"}";
        return path;
    }();
};

TEST_F(PayCenterCommandsTest, LaunchQueryAndMerchantPrintOneJsonLineAndExitZero) {
    SandboxHost host;
    ASSERT_TRUE(host.started());
    Outcome launch = Run({"launch-paypal", "--amount", "10"}, host.baseUrl());
    ASSERT_EQ(launch.code, 0) << launch.err;
    // Exactly one newline means that the output is a single line, which can be parsed as one JSON
    // document.
    ASSERT_EQ(std::count(launch.out.begin(), launch.out.end(), '\n'), 1);
    std::optional<NetWork::JsonValue> answer = NetWork::JsonValue::Parse(launch.out);
    ASSERT_TRUE(answer);
    const std::string orderNo = answer->Find("data")->Find("order_no")->AsString();

    // The query uses the order number the launch returned, so both runs need the same sandbox
    // host.
    Outcome query = Run({"query", "--order-no", orderNo, "--pay-status", "1"}, host.baseUrl());
    ASSERT_EQ(query.code, 0) << query.err;
    EXPECT_EQ(NetWork::JsonValue::Parse(query.out)->Find("data")->Find("status")->AsInteger(),
              1);  // still paying

    EXPECT_EQ(Run({"launch-cashapp", "--amount", "4.99", "--currency", "USD"}, host.baseUrl()).code, 0);
    EXPECT_EQ(Run({"merchant", "--group", "vip"}, host.baseUrl()).code, 0);
}

TEST_F(PayCenterCommandsTest, RefusalsBadUsageAndSilenceHaveTheirOwnExitCodes) {
    SandboxHost host;
    ASSERT_TRUE(host.started());
    Outcome unknownOrder = Run({"query", "--order-no", "PC0000000000000000"}, host.baseUrl());
    // A refusal is still an answer: its JSON, with status 0, goes to the normal output, and the
    // exit code marks it as refused.
    EXPECT_EQ(unknownOrder.code, PayCenterCommands::kExitRefused);
    EXPECT_NE(unknownOrder.out.find("\"status\":0"), std::string::npos);

    struct Case {
        std::vector<std::string> args;
        std::string url;
    };
    // Each row breaks one thing: a missing or negative amount, a card option on a PayPal launch, a
    // missing order number, a pay status of 2, an unknown command, and a server address that is
    // not HTTP. The other rows name a working server, so only the arguments can be at fault.
    const std::vector<Case> usage = {
        {{"launch-paypal"}, host.baseUrl()},
        {{"launch-paypal", "--amount", "-1"}, host.baseUrl()},
        {{"launch-paypal", "--amount", "10", "--card-number", "4111"}, host.baseUrl()},
        {{"query"}, host.baseUrl()},
        {{"query", "--order-no", "PC1", "--pay-status", "2"}, host.baseUrl()},
        {{"refund"}, host.baseUrl()},
        {{"merchant"}, "ftp://example"},
    };
    for (const Case& c : usage) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        Outcome outcome = Run(c.args, c.url);
        EXPECT_EQ(outcome.code, PayCenterCommands::kExitUsage);
        EXPECT_TRUE(outcome.out.empty());
        EXPECT_FALSE(outcome.err.empty());
    }
    ::unsetenv("DASHVALE_PAYCENTER_APP_SECRET");
    // Arguments and server are both good here, so the missing secret alone leads to the usage
    // exit, and the message has to name the variable to set.
    Outcome noSecret = Run({"merchant"}, host.baseUrl());
    EXPECT_EQ(noSecret.code, PayCenterCommands::kExitUsage);
    EXPECT_NE(noSecret.err.find("DASHVALE_PAYCENTER_APP_SECRET"), std::string::npos);
    ::setenv("DASHVALE_PAYCENTER_APP_SECRET", paycentertest::kSecret, 1);

    // With the secret back in place the command gets past its usage checks, so what fails here is
    // the connection itself.
    const std::string nowhere = "http://127.0.0.1:" + std::to_string(paycentertest::UnusedPort());
    EXPECT_EQ(Run({"merchant"}, nowhere).code, PayCenterCommands::kExitNoAnswer);
    // No order may have been stored by the runs above; bad usage has to stop before an order is
    // created.
    EXPECT_EQ(host.Count("SELECT COUNT(*) FROM paycenter_orders"), 0);
}

}  // namespace
}  // namespace NetWorkPayC
