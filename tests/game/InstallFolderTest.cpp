// The game as a player installs it: a folder holding the program and its assets and nothing
// else, started from another folder, with a home of its own and the system's font folders
// hidden. It must find everything it reads beside itself and write only under its preference
// folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/GlDriver.h"
#include "support/ProgramLauncher.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> FilesUnder(const fs::path& root) {
    std::set<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (!it->is_directory()) files.insert(fs::relative(it->path(), root).string());
    return files;
}

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A private mount namespace with an empty file system over each font folder of the system.
bool CanHideFonts() {
    return Shell("unshare -rm sh -c 'mount -t tmpfs tmpfs /usr/share/fonts' >/dev/null 2>&1") == 0;
}

class InstallFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(Shell("cmake --install '" DASHVALE_BINARY_DIR "' --prefix '" + install_ + "' >'" +
                        dir_.File("install.log") + "' 2>&1"),
                  0)
            << Read(dir_.File("install.log"));
        std::set<std::string> top;
        for (const auto& entry : fs::directory_iterator(install_))
            top.insert(entry.path().filename().string());
        ASSERT_EQ(top, (std::set<std::string>{"assets", "dashvale"}));
        installed_ = FilesUnder(install_);
        for (const char* folder : {"home", "cwd", "tmp"}) fs::create_directories(dir_.File(folder));
        // Into the menu and a second on it, however long the loading scene takes.
        std::ofstream(dir_.File("script.json"))
            << R"([{"do":"waitScene","name":"MainGame","seconds":120},{"do":"frames","n":60},{"do":"dump"}])";
    }

    // Runs the installed game from an empty folder, with HOME and TMPDIR in the test's folder
    // and no XDG or DASHVALE setting, the font folders hidden when `hideFonts`.
    int Run(const std::string& args, bool hideFonts) {
        std::string command =
            "cd '" + dir_.File("cwd") +
            "' && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u DASHVALE_ASSETS "
            "HOME='" +
            dir_.File("home") + "' TMPDIR='" + dir_.File("tmp") + "' ";
        if (hideFonts) {
            std::string mounts = "mount -t tmpfs tmpfs /usr/share/fonts";
            if (fs::is_directory("/usr/local/share/fonts"))
                mounts += " && mount -t tmpfs tmpfs /usr/local/share/fonts";
            command += "unshare -rm sh -c '" + mounts + " && exec \"$0\" \"$@\"' ";
        }
        command += testsupport::LauncherShellPrefix() + "'" + install_ + "/dashvale' " + args + " >'" +
                   dir_.File("out") + "' 2>'" + dir_.File("err") + "'";
        return Shell(command);
    }

    // Everything written outside the install folder, the screenshot `except` aside.
    std::vector<std::string> WrittenOutsideThePreferenceFolder(const std::string& except = {}) {
        std::vector<std::string> stray;
        const std::string prefs = "home/.local/share/dashvale/";
        for (const std::string& file : FilesUnder(dir_.path())) {
            if (file.rfind("install/", 0) == 0) {
                if (!installed_.count(file.substr(8))) stray.push_back(file);
            } else if (file.rfind(prefs, 0) != 0 && file != except && file != "out" && file != "err" &&
                       file != "install.log" && file != "script.json") {
                stray.push_back(file);
            }
        }
        return stray;
    }

    testsupport::TempDir dir_;
    const std::string install_ = dir_.File("install");
    std::set<std::string> installed_;
};

TEST_F(InstallFolder, RunsWithTheSystemFontsHiddenAndWritesOnlyUnderItsPreferenceFolder) {
    if (!CanHideFonts())
        GTEST_SKIP() << "no private mount namespace here (unshare -rm) to hide the font folders";
    ASSERT_EQ(Run("--scenario '" + dir_.File("script.json") + "' --language KR", true), 0)
        << Read(dir_.File("err"));
    const std::string err = Read(dir_.File("err"));
    EXPECT_EQ(err.find("fonts:"), std::string::npos) << err;
    EXPECT_EQ(err.find("assets:"), std::string::npos) << err;
    EXPECT_EQ(err.find("cannot be read"), std::string::npos) << err;
    EXPECT_NE(Read(dir_.File("out")).find("\"scene\":\"MainGame\""), std::string::npos)
        << Read(dir_.File("out"));

    EXPECT_EQ(WrittenOutsideThePreferenceFolder(), std::vector<std::string>{});
    const fs::path prefs = dir_.File("home/.local/share/dashvale");
    EXPECT_TRUE(fs::exists(prefs / "prefs.sqlite"));
    EXPECT_FALSE(fs::is_empty(prefs / "sounds")) << "the sound cache lives in the preference folder";
}

// The same picture with the system's fonts there and hidden: every glyph comes from the
// shipped fonts (a Japanese menu: the CJK, Latin and digit faces all draw).
TEST_F(InstallFolder, DrawsTheSameMenuWithTheSystemFontsHidden) {
    DV_SKIP_WITHOUT_GL();
    if (!CanHideFonts())
        GTEST_SKIP() << "no private mount namespace here (unshare -rm) to hide the font folders";
    const std::string args =
        "--language JP --seed 7 --scenario '" + dir_.File("script.json") + "' --screenshot '";
    ASSERT_EQ(Run(args + dir_.File("shown.png") + "'", false), 0) << Read(dir_.File("err"));
    ASSERT_EQ(Run(args + dir_.File("hidden.png") + "'", true), 0) << Read(dir_.File("err"));
    const std::string shown = Read(dir_.File("shown.png")), hidden = Read(dir_.File("hidden.png"));
    ASSERT_GT(shown.size(), 1000u);
    EXPECT_TRUE(shown == hidden) << "the menu differs with the system fonts hidden";
    EXPECT_EQ(WrittenOutsideThePreferenceFolder("shown.png").size(), 1u) << "hidden.png and nothing else";
}

}  // namespace
