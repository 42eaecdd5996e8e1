/*
 * Exercises the files GameSounds keeps between starts: reading them back, replacing damaged ones,
 * removing outdated ones, doing without a folder, and choosing the default one. A new GameSounds
 * on the same folder stands for a new program start, since an instance keeps the clips it has
 * already made. Its stats then tell whether a clip was loaded, generated or generated to replace a
 * bad file. FilesOf, Read and Write work on the folder directly, behind the cache's back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SoundTestFolder.h"
#include "content/sound/GameSounds.h"
#include "content/sound/SoundCache.h"

namespace Korvane::Dashvale {
namespace {

namespace fs = std::filesystem;
using engine::AudioClipPtr;

// Pass the prefix with its dash: "audioSwipeUp-" does not match "audioSwipeUpper-...", while
// "audioSwipeUp" would. The order of the result is unspecified, so callers that take the first
// entry rely on there being just one.
std::vector<fs::path> FilesOf(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix)) files.push_back(entry.path());
    return files;
}

// A failed ASSERT leaves only this helper; the calling test runs on.
void ExpectSameSound(const AudioClipPtr& a, const AudioClipPtr& b) {
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name, b->name);
    ASSERT_EQ(a->samples(), b->samples());
    float worst = 0.0f;
    for (size_t i = 0; i < a->data().size(); ++i)
        worst = std::max(worst, std::abs(a->data()[i] - b->data()[i]));
    // One and a half 16-bit steps, about 0.000046, so a clip read back from its file still matches
    // the float original.
    EXPECT_LE(worst, 1.5f / 32768.0f) << "more than the 16-bit rounding of the file apart";
}

// Replaces the old content entirely. The stream closes on return, so the bytes are in the file
// before the caller reads it again.
void Write(const fs::path& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<char> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SoundCache, ASecondStartReadsEverySoundBackInsteadOfMakingIt) {
    SoundTestFolder folder;
    GameSounds first(folder.str());
    for (std::string_view name : GameSounds::Names()) first.GetClip(name);
    const auto count = static_cast<int>(GameSounds::Names().size());
    EXPECT_EQ(first.stats().generated, count);
    EXPECT_EQ(first.stats().loaded, 0);

    GameSounds second(folder.str());
    for (std::string_view name : GameSounds::Names()) {
        SCOPED_TRACE(std::string(name));
        // One file per sound: a second would mean that the two instances disagree on the file's
        // name.
        EXPECT_EQ(FilesOf(folder.path(), std::string(name) + "-").size(), 1u);
        ExpectSameSound(second.GetClip(name), first.GetClip(name));
    }
    EXPECT_EQ(second.stats().loaded, count);
    EXPECT_EQ(second.stats().generated, 0);
    // The file is found under "coin" but the clip is called "EatCoin", so the name must survive
    // loading as well.
    EXPECT_EQ(second.GetClip("coin")->name, "EatCoin");
}

TEST(SoundCache, ADamagedFileIsMadeAgainAndWrittenBackWhole) {
    struct Damage {
        const char* what;
        // Gets the intact file and the intact file of another sound, and returns the bytes to put
        // in place of the first.
        std::function<std::vector<char>(const std::vector<char>& good, const std::vector<char>& other)> apply;
    };
    const std::vector<Damage> damages = {
        {"empty", [](auto&, auto&) { return std::vector<char>{}; }},
        {"not a sound file", [](auto& good, auto&) { return std::vector<char>(good.size(), 'x'); }},
        {"cut short",
         [](auto& good, auto&) { return std::vector<char>(good.begin(), good.begin() + good.size() / 2); }},
        {"header only", [](auto& good, auto&) { return std::vector<char>(good.begin(), good.begin() + 44); }},
        {"another sound's file", [](auto&, auto& other) { return other; }},
        {"broken header, right size",
         [](auto& good, auto&) {
             // Only one byte changes and the length stays right, so checking the file size alone
             // would not notice it.
             std::vector<char> bad = good;
             bad[20] = 9;  // an audio format number no reader knows
             return bad;
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        SoundTestFolder folder;
        AudioClipPtr fresh = GameSounds(folder.str()).GetClip("audioButton");
        // Made only so that its file can serve as the other sound's.
        GameSounds(folder.str()).GetClip("audioTapPlay");
        // at() throws when no file was written, which fails the test instead of reading past the
        // end.
        fs::path file = FilesOf(folder.path(), "audioButton-").at(0);
        std::vector<char> good = Read(file);
        Write(file, damage.apply(good, Read(FilesOf(folder.path(), "audioTapPlay-").at(0))));

        // Has to be a new instance, because one that already holds the clip would not look at the
        // file.
        GameSounds repaired(folder.str());
        ExpectSameSound(repaired.GetClip("audioButton"), fresh);
        EXPECT_EQ(repaired.stats().replaced, 1);
        EXPECT_EQ(repaired.stats().generated, 1);
        // Compared byte for byte: the repair must restore the same file under the same name.
        EXPECT_EQ(Read(file), good);

        GameSounds later(folder.str());
        later.GetClip("audioButton");
        EXPECT_EQ(later.stats().loaded, 1);
    }
}

TEST(SoundCache, WritingASoundRemovesItsOtherVersionsAndNothingElse) {
    SoundTestFolder folder;
    GameSounds(folder.str()).GetClip("audioSwipeUp");
    fs::path current = FilesOf(folder.path(), "audioSwipeUp-").at(0);
    const fs::path oldVersion = folder.path() / "audioSwipeUp-0000000000000000.wav";
    const fs::path leftover = folder.path() / "audioSwipeUp-0000000000000001.wav.tmp";
    // Both copies hold valid sound data, so only their names mark them as outdated. With the
    // current file removed, the sound has to be made and written again, and that write is what
    // triggers the cleanup.
    fs::copy_file(current, oldVersion);
    fs::copy_file(current, leftover);
    fs::remove(current);
    // Begins with the same letters but lacks the dash after them, so a cleanup that matched the
    // bare name would delete it.
    const fs::path neighbour = folder.path() / "audioSwipeUpper-0000000000000000.wav";
    const fs::path foreign = folder.path() / "notes.txt";
    Write(neighbour, {'a'});
    Write(foreign, {'b'});

    GameSounds sounds(folder.str());
    sounds.GetClip("audioSwipeUp");
    EXPECT_EQ(sounds.stats().generated, 1) << "an old version was read as the current one";
    EXPECT_TRUE(fs::exists(current));
    EXPECT_FALSE(fs::exists(oldVersion));
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(neighbour));
    EXPECT_TRUE(fs::exists(foreign));
}

TEST(SoundCache, AFolderThatCannotBeMadeOnlyCostsTheCaching) {
    SoundTestFolder folder;
    Write(folder.path() / "file", {'x'});
    // A folder cannot be created below a regular file, so this fails whatever rights the test runs
    // with.
    GameSounds sounds((folder.path() / "file" / "sounds").string());
    EXPECT_TRUE(sounds.GetClip("audioButton"));
    // The second request must come from memory: with no file to load, making the clip again would
    // raise generated to 2.
    EXPECT_TRUE(sounds.GetClip("audioButton"));
    EXPECT_EQ(sounds.stats().generated, 1);
}

// Sets a variable for the length of a scope, or unsets it when value is null, and puts the former
// state back on destruction. The name is kept as a bare pointer, so it must outlive the object, as
// a string literal does.
class EnvironmentVariable {
  public:
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        // Copied before the change, because setenv may invalidate the pointer getenv returned. The
        // optional keeps a variable that was unset apart from one that was empty.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvironmentVariable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SoundCache, TheDefaultFolderIsInThePreferenceFolderUnlessTheCacheHomeIsSet) {
    SoundTestFolder dir;
    const std::string prefFolder = (dir.path() / "data" / "dashvale" / "sounds").string();
    struct Case {
        const char* cacheHome;
        std::string folder;
    };
    // Only an absolute cache home is used; unset, empty and relative values all lead to the
    // preference folder.
    const Case cases[] = {
        {"/var/cache/me", "/var/cache/me/dashvale/sounds"},
        {nullptr, prefFolder},
        {"", prefFolder},
        {"relative/cache", prefFolder},
    };
    EnvironmentVariable dataHome("XDG_DATA_HOME", (dir.path() / "data").c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cacheHome ? c.cacheHome : "(unset)");
        EnvironmentVariable cacheHome("XDG_CACHE_HOME", c.cacheHome);
        EXPECT_EQ(SoundCache::DefaultFolder(), c.folder);
    }
}

}  // namespace
}  // namespace Korvane::Dashvale
