/*
 * Runs the built executable as a child process through the shell and judges it from outside, by
 * exit code, standard output and standard error. Three launchers put together different command
 * lines, send both outputs to files in a temporary folder and return them as a ProgramRun. A
 * scenario that works prints its dump as JSON on the first line of the output; input the program
 * cannot use ends it with code 2 and a message.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "content/scenes/GameFixture.h"
#include "net/JsonValue.h"
#include "support/ProgramLauncher.h"

namespace {

struct ProgramRun {
    // Stays -1 when the command did not exit normally, which no expected code equals.
    int exitCode = -1;
    std::string out, err;
};

// A file that cannot be opened reads as an empty string, so a failed launch shows up in the checks
// on the text.
std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The real executable, headless, with its own store and sound cache in `dir`.
ProgramRun Dashvale(const scenetest::TempDir& dir, const std::string& script) {
    const std::string scriptPath = dir.File("script.json");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(scriptPath) << script;
    // Single quotes let the paths hold spaces; a path with a single quote in it would break the
    // command.
    const std::string command = "XDG_CACHE_HOME='" + dir.path() + "' " + testsupport::LauncherShellPrefix() +
                                "'" DASHVALE_BINARY_DIR "/dashvale' --scenario '" + scriptPath +
                                "' --prefs '" + dir.File("prefs.sqlite") + "' >'" + dir.File("out") +
                                "' 2>'" + dir.File("err") + "'";
    ProgramRun run;
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code itself, and WEXITSTATUS means something
    // only when WIFEXITED holds.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Read(dir.File("out"));
    run.err = Read(dir.File("err"));
    return run;
}

TEST(DashvaleScenario, PlaysTheScriptAgainstTheGameAndPrintsTheDump) {
    scenetest::TempDir dir;
    const ProgramRun run = Dashvale(dir, R"([
        {"do":"waitScene","name":"MainGame"},
        {"do":"set","field":"Modules.totalCoin","value":4321},
        {"do":"dump"}])");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const size_t line = run.out.find('\n');
    // Has to stop the test here, since the line found is cut out and parsed next.
    ASSERT_NE(line, std::string::npos) << run.out;
    std::string error;
    auto dump = NetWork::JsonValue::Parse(run.out.substr(0, line), &error);
    ASSERT_TRUE(dump) << error << "\n" << run.out;
    EXPECT_EQ(dump->Find("Modules.totalCoin")->AsInteger(), 4321);
    EXPECT_EQ(dump->Find("scene")->AsString(), "MainGame");
    ASSERT_EQ(dump->Find("pages")->Size(), 1u);
    EXPECT_EQ(dump->Find("pages")->At(0).AsString(), "containMainGame");
    EXPECT_EQ(dump->Find("Modules.statusGame")->AsString(), "menu");
    EXPECT_EQ(dump->Find("Modules.totalUseGame")->AsInteger(), 1);
}

// Steps are counted from 1 in the message: the valid frames step is step 1, the text given for a
// number is step 2. Text that is not JSON at all ends with the same code.
TEST(DashvaleScenario, AScriptThatCannotRunEndsWithCode2AndSaysWhichStep) {
    scenetest::TempDir dir;
    const ProgramRun run =
        Dashvale(dir, R"([{"do":"frames","n":2},{"do":"set","field":"Modules.totalCoin","value":"lots"}])");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("step 2"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("needs a whole number"), std::string::npos) << run.err;
    EXPECT_EQ(Dashvale(dir, "not json").exitCode, 2);
}

// The executable with `args` alone: what it says about a command line it cannot use.
ProgramRun DashvaleWith(const scenetest::TempDir& dir, const std::string& args) {
    // The arguments go in unquoted so that the shell splits them; a case such as --frames ''
    // reaches the program as an option followed by an empty argument.
    const std::string command = testsupport::LauncherShellPrefix() + "'" DASHVALE_BINARY_DIR "/dashvale' " +
                                args + " >'" + dir.File("out") + "' 2>'" + dir.File("err") + "'";
    ProgramRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Read(dir.File("out"));
    run.err = Read(dir.File("err"));
    return run;
}

TEST(DashvaleCommandLine, NumbersOutOfRangeAndEmptyValuesExitWith2AndSayWhy) {
    scenetest::TempDir dir;
    // Pairs of arguments and the start of the message they must bring. Several values would pass
    // if they were merely narrowed: in 32 bits 4294967297 wraps to 1 and 4294967296 to 0, while
    // 1e-300 is above 0 as a double but becomes 0 as a float. The long seed does not fit in 64
    // bits either.
    const std::pair<const char*, const char*> cases[] = {
        {"--frames 4294967297",
         "--frames 4294967297 is out of range: it takes a whole number from 0 to 2147483647"},
        {"--frames -1", "--frames -1 is out of range"},
        {"--frames 12x", "--frames needs a whole number from 0 to 2147483647, not \"12x\""},
        {"--frames ''", "--frames needs a whole number"},
        {"--seed 4294967296",
         "--seed 4294967296 is out of range: it takes a whole number from 0 to 4294967295"},
        {"--seed 99999999999999999999999", "--seed 99999999999999999999999 is out of range"},
        {"--seed -1", "--seed -1 is out of range"},
        {"--dt 0", "--dt 0 is out of range: it takes a number above 0 and at most 1"},
        {"--dt 1e-300", "--dt 1e-300 is too small to step a frame"},
        {"--dt nan", "--dt needs a number above 0 and at most 1, not \"nan\""},
        {"--dt 2", "--dt 2 is out of range"},
        {"--language ''", "--language needs a value, not an empty one"},
        {"--scenario ''", "--scenario needs a value, not an empty one"},
        {"--prefs ''", "--prefs needs a file name"},
        {"--language XX", "unknown language XX"},
        {"--frames", "--frames needs a value"},
    };
    for (const auto& [args, message] : cases) {
        const ProgramRun run = DashvaleWith(dir, args);
        // Expectations rather than assertions, so one wrong message does not hide the cases after
        // it.
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.err.find(std::string("dashvale: ") + message), std::string::npos)
            << args << ": " << run.err;
    }
}

}  // namespace

namespace {

// The back end the program talks to, as its dump reports it, for a command line.
ProgramRun DumpWith(const scenetest::TempDir& dir, const std::string& args) {
    std::ofstream(dir.File("script.json")) << R"([{"do":"waitScene","name":"MainGame"},{"do":"dump"}])";
    // The configuration folder is redirected too, so that files in the user's own one cannot
    // decide which back end is reported.
    const std::string command = "XDG_CONFIG_HOME='" + dir.path() + "' XDG_CACHE_HOME='" + dir.path() + "' " +
                                testsupport::LauncherShellPrefix() +
                                "'" DASHVALE_BINARY_DIR "/dashvale' --scenario '" + dir.File("script.json") +
                                "' --prefs '" + dir.File("prefs.sqlite") + "' " + args + " >'" +
                                dir.File("out") + "' 2>'" + dir.File("err") + "'";
    ProgramRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Read(dir.File("out"));
    run.err = Read(dir.File("err"));
    return run;
}

// Without a usable dump it returns the program's error output in place of a name, so the failed
// comparison prints the cause. When there is no line break, substr takes the whole output.
std::string Backend(const ProgramRun& run) {
    auto dump = NetWork::JsonValue::Parse(run.out.substr(0, run.out.find('\n')));
    const NetWork::JsonValue* deposit = dump ? dump->Find("deposit") : nullptr;
    return deposit ? deposit->Find("backend")->AsString() : "<no dump: " + run.err + ">";
}

TEST(DashvaleCommandLine, SettingsNameTheBackEndAndWithoutThemTheSandboxRunsInside) {
    scenetest::TempDir dir;
    const ProgramRun plain = DumpWith(dir, "");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(Backend(plain), "embedded");

    std::ofstream(dir.File("deploy.json"))
        << R"({"payCenterUrl": "https://pay.example", "isPayCenter": true})";
    const ProgramRun configured = DumpWith(dir, "--settings '" + dir.File("deploy.json") + "'");
    ASSERT_EQ(configured.exitCode, 0) << configured.err;
    EXPECT_EQ(Backend(configured), "settings");

    // This file is never written: a settings file that was asked for but cannot be read must stop
    // the program, not fall back to the embedded back end.
    const ProgramRun missing = DumpWith(dir, "--settings '" + dir.File("nowhere.json") + "'");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("dashvale: cannot use the settings file"), std::string::npos) << missing.err;
}

}  // namespace
