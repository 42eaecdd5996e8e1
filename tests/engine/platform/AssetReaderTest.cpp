/*
 * Exercises AssetReader on throwaway folders, then on the asset tree that the build stages. The
 * temporary-folder tests write a few files and read or list them through a reader rooted there.
 * The root test steers FindRoot with an environment variable, and the last test walks the staged
 * tree and compares it with the source tree. The last two need the build's directory macros and a
 * staged assets folder beside the test program.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/platform/AssetReader.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetReader;

// The folders are made first because an ofstream does not create them. Binary mode keeps "\r\n"
// exactly as given, and the temporary stream closes at the end of the statement, so the file is
// complete before the next call reads it.
void Write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv runs, since the pointer from getenv may not stay
        // valid once the variable changes.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // An empty optional means the variable was absent, which is different from set to "", so
        // it is removed again rather than left empty.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AssetReader, ReadsNamesInsideItsRootAndRefusesNamesThatLeaveIt) {
    testsupport::TempDir dir;
    Write(dir.File("assets/lang/menu.json"), "{\"a\":1}");
    Write(dir.File("secret.txt"), "outside");
    const AssetReader assets(dir.File("assets"));
    EXPECT_EQ(assets.Read("lang/menu.json").value_or(""), "{\"a\":1}");
    EXPECT_TRUE(assets.Exists("lang/menu.json"));
    EXPECT_EQ(assets.PathOf("lang/menu.json"), dir.File("assets/lang/menu.json"));

    // The third name enters a real folder and then climbs two levels, ending one above the root.
    // secret.txt does exist there, so the error text is checked to tell a refusal from a missing
    // file.
    for (const char* bad : {"", "../secret.txt", "lang/../../secret.txt", "/etc/passwd", "..\\secret.txt"}) {
        std::string error;
        EXPECT_FALSE(assets.Read(bad, &error)) << bad;
        EXPECT_NE(error.find("not a name inside the assets"), std::string::npos) << bad << ": " << error;
        EXPECT_EQ(assets.Open(bad), nullptr) << bad;
    }
    std::string error;
    EXPECT_FALSE(assets.Read("lang/none.json", &error));
    EXPECT_NE(error.find("lang/none.json cannot be opened"), std::string::npos) << error;
    // The error string still holds the previous failure, so the next check passes only if ReadFile
    // writes its own reason.
    EXPECT_FALSE(AssetReader::ReadFile(dir.File("assets/lang"), &error)) << "a folder is no file";
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
}

TEST(AssetReader, ListsFromTheFolderIndexWhenThereIsOneAndFromTheFolderOtherwise) {
    testsupport::TempDir dir;
    Write(dir.File("lang/b.json"), "{}");
    Write(dir.File("lang/a.json"), "{}");
    Write(dir.File("lang/README.md"), "");
    fs::create_directories(dir.File("lang/sub.json"));  // a folder is not listed
    const AssetReader assets(dir.path());
    // b.json was written first, so this also expects sorting by name; README.md falls to the
    // suffix filter.
    EXPECT_EQ(assets.List("lang", ".json"), (std::vector<std::string>{"a.json", "b.json"}));

    // A packaged folder is listed by its index alone, as an APK's must be.
    Write(dir.File("lang/index.txt"), "b.json\r\nc.json\nREADME.md\n../x.json\n\n");
    // The index decides even against the disk: a.json exists but is not named, and c.json is named
    // but does not exist. The carriage return is stripped, and the blank line and the name that
    // climbs out are dropped.
    EXPECT_EQ(assets.List("lang/", ".json"), (std::vector<std::string>{"b.json", "c.json"}));
    EXPECT_EQ(assets.List("", ".json"), std::vector<std::string>{});
    EXPECT_EQ(assets.List("../", ".json"), std::vector<std::string>{});
    EXPECT_EQ(assets.List("nowhere", ".json"), std::vector<std::string>{});
}

TEST(AssetReader, FindsTheAssetsFromTheEnvironmentThenBesideTheProgramNeverInTheSourceTree) {
    testsupport::TempDir dir;
    {
        ScopedEnv env("DASHVALE_ASSETS", dir.path());
        EXPECT_TRUE(fs::equivalent(AssetReader::FindRoot(), dir.path()));
        EXPECT_EQ(AssetReader::FindRoot().back(), '/');
    }
    // A variable naming a folder that does not exist must not end the search; FindRoot goes on to
    // the folder beside the program.
    ScopedEnv env("DASHVALE_ASSETS", dir.File("nowhere"));
    char* base = SDL_GetBasePath();
    const std::string beside = std::string(base) + "assets";
    SDL_free(base);
    ASSERT_TRUE(fs::is_directory(beside)) << "the build stages the assets beside the tests";
    EXPECT_TRUE(fs::equivalent(AssetReader::FindRoot(), beside));
    // fs::equivalent follows symlinks, so a staged folder that merely linked to the source would
    // fail here.
    EXPECT_FALSE(fs::equivalent(AssetReader::FindRoot(), fs::path(DASHVALE_SOURCE_DIR) / "assets"));
}

// The build's copy is what an install and an APK hold: every folder has an index naming exactly
// its files, and the files are the source's.
TEST(AssetReader, TheStagedAssetsHaveAnIndexOfEveryFolder) {
    const fs::path staged = fs::path(DASHVALE_BINARY_DIR) / "assets";
    const fs::path source = fs::path(DASHVALE_SOURCE_DIR) / "assets";
    int folders = 0;
    for (auto it = fs::recursive_directory_iterator(staged); it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_directory() && it->path().filename() != AssetReader::kIndexFile) {
            const fs::path relative = fs::relative(it->path(), staged);
            EXPECT_TRUE(fs::exists(source / relative)) << relative << " is not in the source assets";
            continue;
        }
        if (!it->is_directory()) continue;
        ++folders;
        std::ifstream index(it->path() / AssetReader::kIndexFile);
        ASSERT_TRUE(index) << it->path() << " has no index";
        std::vector<std::string> listed, present;
        for (std::string line; std::getline(index, line);) listed.push_back(line);
        for (const auto& entry : fs::directory_iterator(it->path()))
            if (entry.is_regular_file() && entry.path().filename() != AssetReader::kIndexFile)
                present.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names found are sorted. The index lines are not,
        // so the index itself must be in sorted order and free of duplicates.
        std::sort(present.begin(), present.end());
        EXPECT_EQ(listed, present) << it->path();
    }
    // An empty staged tree would pass the loop without one check, so a minimum number of folders
    // is required.
    EXPECT_GE(folders, 4);
    EXPECT_FALSE(AssetReader(staged.string()).List("lang", ".json").empty());
}

}  // namespace
