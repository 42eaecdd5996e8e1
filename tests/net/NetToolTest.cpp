#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/ApiTestSupport.h"
#include "net/JsonValue.h"
#include "support/ProgramLauncher.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using NetWork::JsonValue;

// The directory with the built programs, supplied as a macro by the build.
const std::string kBin = DASHVALE_BINARY_DIR;

// The test's environment without any DASHVALE_ setting, plus `extra`; the user's own settings
// are kept out of reach.
std::vector<std::string> Environment(const std::map<std::string, std::string>& extra,
                                     const std::string& home) {
    std::vector<std::string> env;
    // The lengths 9 and 16 compare just the prefixes; the "=" in the second limits it to that one
    // variable, which is then set anew below.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DASHVALE_", 9) != 0 && std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0)
            env.emplace_back(*e);
    env.push_back("XDG_CONFIG_HOME=" + home);
    env.push_back("DASHVALE_LOG=warning");
    for (const auto& [name, value] : extra) env.push_back(name + "=" + value);
    return env;
}

// The value -1 means not started, which is also what Spawn returns when a pipe cannot be made.
struct Child {
    pid_t pid = -1;
    int out = -1;
    int err = -1;
};

Child Spawn(const std::string& program, const std::vector<std::string>& args,
            const std::vector<std::string>& env) {
    int out[2], err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
    const std::vector<std::string> words = testsupport::LaunchArgv(program, args);
    std::vector<char*> argv, envp;
    for (const auto& a : words) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::close(out[0]);
        ::close(err[0]);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    return {pid, out[0], err[0]};
}

// Reads whatever is ready on fd into `into` within `ms`; false once the pipe is closed.
bool ReadSome(int fd, std::string& into, int ms) {
    pollfd p{fd, POLLIN, 0};
    // A timeout or a failed poll counts as still open, so it is the caller's deadline that ends
    // the loop.
    if (::poll(&p, 1, ms) <= 0) return true;
    char buffer[4096];
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // Zero means that the writers have closed the pipe; a read error is treated the same way.
    if (n <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
}

// Asks every 10 ms without blocking, and kills the process once the time is up. The last waitpid
// collects it so that no zombie remains. An end by signal is reported as -1, which no exit code
// can equal.
std::optional<int> WaitExit(pid_t pid, double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < deadline) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ::usleep(10000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return std::nullopt;
}

struct ToolRun {
    std::optional<int> exit;  // nullopt: killed after the time limit
    std::string out, err;
};

ToolRun RunTool(const std::string& program, const std::vector<std::string>& args,
                const std::vector<std::string>& env, double seconds = 20) {
    Child child = Spawn(program, args, env);
    ToolRun run;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    bool outOpen = true, errOpen = true;
    // Both pipes are read in turn, because a child blocks once a pipe that nobody empties is full,
    // and would then never exit.
    while ((outOpen || errOpen) && Clock::now() < deadline) {
        if (outOpen) outOpen = ReadSome(child.out, run.out, 10);
        if (errOpen) errOpen = ReadSome(child.err, run.err, 10);
    }
    ::close(child.out);
    ::close(child.err);
    // At least 0.1 seconds remain even if reading used up the limit, so a process that has just
    // closed its output can still report its exit code.
    run.exit =
        WaitExit(child.pid, std::max(0.1, std::chrono::duration<double>(deadline - Clock::now()).count()));
    return run;
}

// The running back-end process, stopped with SIGTERM when the test ends.
class SandboxProcess {
  public:
    SandboxProcess(const std::vector<std::string>& args, const std::vector<std::string>& env) {
        child_ = Spawn(kBin + "/dashvale-sandbox", args, env);
        std::string out;
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        // Waits up to ten seconds for the first full line. If the process ends or stays silent,
        // base remains empty, which the test notices when it checks the address.
        while (out.find('\n') == std::string::npos && Clock::now() < deadline &&
               ReadSome(child_.out, out, 50)) {
        }
        if (out.find('\n') != std::string::npos) base = out.substr(0, out.find('\n'));
    }
    // The exit code after SIGTERM; nullopt when it had to be killed.
    std::optional<int> Stop() {
        // Covers a failed start and a second call, such as the destructor after an explicit Stop.
        // Without this check, kill would get -1 and signal every process the user may signal.
        if (child_.pid <= 0) return std::nullopt;
        ::kill(child_.pid, SIGTERM);
        std::optional<int> code = WaitExit(child_.pid, 10);
        ::close(child_.out);
        ::close(child_.err);
        child_.pid = -1;
        return code;
    }
    ~SandboxProcess() { Stop(); }

    std::string base;

  private:
    Child child_;
};

// The first newline must also be the last character, so empty output, an unfinished line and a
// second line are refused before parsing.
std::optional<JsonValue> OneJsonLine(const std::string& out) {
    if (out.empty() || out.back() != '\n' || out.find('\n') != out.size() - 1) return std::nullopt;
    return JsonValue::Parse(out);
}

class NetToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skips instead of failing when the programs have not been built, since a build of the
        // tests alone does not provide them.
        if (!std::filesystem::exists(kBin + "/dashvale-net") ||
            !std::filesystem::exists(kBin + "/dashvale-sandbox"))
            GTEST_SKIP() << "build the dashvale-net and dashvale-sandbox targets first";
    }
    apitest::TempDir dir;
    // The tool and the sandbox both get these keys, so that the signatures made by one match those
    // checked by the other.
    const std::map<std::string, std::string> keys = {{"DASHVALE_AUTH_KEY", apitest::kAuthKey},
                                                     {"DASHVALE_MESSAGE_ENCRYPT_KEY", apitest::kMessageKey}};
};

TEST_F(NetToolTest, TheToolPaysForAChargeOnTheSandboxProcess) {
    const auto env = Environment(keys, dir.File("config"));
    SandboxProcess sandbox({"--db", dir.File("orders.sqlite")}, env);
    ASSERT_EQ(sandbox.base.rfind("http://127.0.0.1:", 0), 0u) << sandbox.base;
    const std::string net = kBin + "/dashvale-net";

    ToolRun created = RunTool(
        net, {"charge-create", "--channel", "paypal", "--charge-id", "3", "--server", sandbox.base}, env);
    // Stops the test here on failure, because the lines below dereference parts of the answer.
    ASSERT_EQ(created.exit, 0) << created.err;
    auto answer = OneJsonLine(created.out);
    ASSERT_TRUE(answer) << created.out;
    EXPECT_EQ(answer->Find("code")->AsInteger(), 0);
    const JsonValue& data = *answer->Find("data");
    const std::string orderId = data.Find("order_id")->AsString();
    const std::string url = data.Find("url")->AsString();
    // The first text to look for in an address to recognise the end of the payment; the redirect
    // is checked against it below.
    const std::string endMark = data.Find("monitor")->Find("sub_string")->At(0).AsString();

    // The last colon is the one before the port; the earlier one belongs to "http:".
    httplib::Client browser("127.0.0.1", std::stoi(sandbox.base.substr(sandbox.base.rfind(':') + 1)));
    auto pressed =
        browser.Post("/gs/pay/confirm",
                     httplib::Params{{"order_id", orderId}, {"token", url.substr(url.find("token=") + 6)}});
    ASSERT_TRUE(pressed);
    // The client does not follow redirects by default, so the header can be read here. It holds a
    // path, which is why the server's address is put in front of it below.
    const std::string end = pressed->get_header_value("Location");
    EXPECT_NE(end.find(endMark), std::string::npos);

    ToolRun committed = RunTool(
        net,
        {"webview-commit", "--order-id", orderId, "--end-url", sandbox.base + end, "--server", sandbox.base},
        env);
    ASSERT_EQ(committed.exit, 0) << committed.err;
    auto commit = OneJsonLine(committed.out);
    ASSERT_TRUE(commit) << committed.out;
    EXPECT_EQ(commit->Find("data")->Find("status")->AsInteger(), 3);

    // Another auth key, and no message key. The refusal still arrives as one JSON line on stdout,
    // and exit code 1 reports it.
    auto wrongKey = Environment({{"DASHVALE_AUTH_KEY", "not-the-key"}}, dir.File("config"));
    ToolRun refused = RunTool(net, {"kyc-status", "--level", "L1", "--server", sandbox.base}, wrongKey);
    EXPECT_EQ(refused.exit, 1);
    auto refusal = OneJsonLine(refused.out);
    ASSERT_TRUE(refusal) << refused.out;
    EXPECT_EQ(refusal->Find("code")->AsInteger(), 1099);

    // Stopped explicitly to check the exit code; the destructor then finds nothing left to do.
    EXPECT_EQ(sandbox.Stop(), 0) << "SIGTERM stops it cleanly";
}

TEST_F(NetToolTest, MissingKeysAndBadUsageAreClearErrors) {
    const auto bare = Environment({}, dir.File("config"));
    ToolRun sandbox = RunTool(kBin + "/dashvale-sandbox", {}, bare);
    EXPECT_EQ(sandbox.exit, 2);
    EXPECT_TRUE(sandbox.out.empty());
    EXPECT_NE(sandbox.err.find("DASHVALE_AUTH_KEY"), std::string::npos) << sandbox.err;

    const std::string net = kBin + "/dashvale-net";
    ToolRun keyless = RunTool(net, {"kyc-status", "--level", "L1", "--server", "http://127.0.0.1:9"}, bare);
    EXPECT_EQ(keyless.exit, 2);
    EXPECT_NE(keyless.err.find("DASHVALE_AUTH_KEY"), std::string::npos) << keyless.err;

    const auto env = Environment(keys, dir.File("config"));
    EXPECT_EQ(
        RunTool(net, {"charge-create", "--channel", "paypal", "--server", "http://127.0.0.1:9"}, env).exit, 2)
        << "--charge-id is required";
    EXPECT_EQ(RunTool(net, {"charge-create", "--channel", "paypal", "--charge-id", "three"}, env).exit, 2);
    EXPECT_EQ(RunTool(net, {"no-such-command"}, env).exit, 2);
    // Numbers are read whole and within their range, and the refusal says which and why.
    const struct {
        std::string program;
        std::vector<std::string> args;
        int exit;
        const char* message;
    } numbers[] = {
        {kBin + "/dashvale-sandbox", {"--port", "70000"}, 2, "--port 70000 is out of range"},
        {kBin + "/dashvale-sandbox", {"--port", "80x"}, 2, "--port needs a whole number from 0 to 65535"},
        {net,
         {"charge-create", "--channel", "paypal", "--charge-id", "4294967297"},
         2,
         "32-bit whole number"},
        {net, {"kyc-status", "--level", "L1", "--wait", "inf"}, 2, "--wait needs a number above 0"},
        {net, {"kyc-status", "--level", "L1", "--wait", "86400"}, 2, "--wait 86400 is out of range"},
        {net, {}, 2, "no command given"},
    };
    for (const auto& n : numbers) {
        ToolRun run = RunTool(n.program, n.args, env);
        EXPECT_EQ(run.exit, n.exit) << n.message;
        EXPECT_NE(run.err.find(n.message), std::string::npos) << run.err;
    }
    ToolRun help = RunTool(net, {"--help"}, env);
    EXPECT_EQ(help.exit, 0);
    for (const char* command : {"charge-create", "webview-commit", "kyc-status", "payment-query"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;

    const int port = apitest::UnusedPort();
    ToolRun unreachable = RunTool(
        net, {"kyc-status", "--level", "L1", "--server", "http://127.0.0.1:" + std::to_string(port)}, env);
    EXPECT_EQ(unreachable.exit, 1) << "a transport failure is an answer with a negative code";
    auto failure = OneJsonLine(unreachable.out);
    ASSERT_TRUE(failure) << unreachable.out;
    EXPECT_LT(failure->Find("code")->AsInteger(), 0);
}

}  // namespace
