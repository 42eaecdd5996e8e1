/*
 * Puts the preference store through reopening, a killed writer, damaged files and an unusable
 * folder. The usual path is to write through one store, call Save, and open another store on the
 * same path to see what really reached the file. Where messages matter, a LogCapture is made
 * before the store it watches, because opening alone may already log. Each test works in a
 * temporary folder of its own.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "AllocCounter.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {
namespace {

using platformtest::LogCapture;
using platformtest::ReadFile;
using platformtest::TempDir;
using platformtest::WriteFile;

// Lists the damaged databases that were set aside next to prefs.sqlite.
std::vector<std::string> FilesAside(const TempDir& dir) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        std::string name = entry.path().filename().string();
        // A -wal companion is skipped, so that one damaged database counts once.
        if (name.rfind("prefs.sqlite.damaged-", 0) == 0 && name.find("-wal") == std::string::npos)
            found.push_back(entry.path().string());
    }
    return found;
}

TEST(PreferenceStore, KeepsTypedValuesAcrossReopeningAndGivesDefaultsForOtherTypes) {
    TempDir dir;
    {
        // The block closes this store, so the values read below come from the file and not from
        // its memory.
        PreferenceStore store(dir.File("prefs.sqlite"));
        store.SetInt("launches", 1000);
        store.SetInt("negative", -5);
        store.SetFloat("volume", 0.75f);
        store.SetString("unlocked", "001;002");
        store.SetString("unicode", "Zoë 日本 \n 'quoted'");
        store.SetString("empty", "");
        store.SetInt("retyped", 3);
        // The later write changes the type as well as the value: after reopening, the key is text
        // and no longer a number.
        store.SetString("retyped", "now text");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(dir.File("prefs.sqlite"));
    EXPECT_EQ(store.GetInt("launches"), 1000);
    EXPECT_EQ(store.GetInt("negative"), -5);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.75f);
    EXPECT_EQ(store.GetString("unlocked"), "001;002");
    EXPECT_EQ(store.GetString("unicode"), "Zoë 日本 \n 'quoted'");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("retyped"), "now text");
    // A getter of another type, or a missing key, gives the default.
    EXPECT_EQ(store.GetInt("retyped", 7), 7);
    // Values are not converted between types: launches holds the integer 1000, yet asking for a
    // float gives the default 2.5.
    EXPECT_FLOAT_EQ(store.GetFloat("launches", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("volume", "none"), "none");
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    EXPECT_FALSE(store.HasKey("missing"));
}

TEST(PreferenceStore, ChangesReachTheFileOnlyAtSaveAndInOrder) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    PreferenceStore writer(path);
    writer.SetInt("saved", 1);
    ASSERT_TRUE(writer.Save());
    writer.SetInt("pending", 2);
    // The writer sees its own change at once; the reader below, opened before the next Save, must
    // not.
    EXPECT_TRUE(writer.HasKey("pending"));
    {
        PreferenceStore reader(path);
        EXPECT_EQ(reader.GetInt("saved"), 1);
        EXPECT_FALSE(reader.HasKey("pending"));
    }
    // Delete-all followed by a write in the same Save: the write must survive the clearing.
    writer.DeleteAll();
    writer.SetString("after", "x");
    writer.SetInt("gone", 5);
    // Set and deleted between two saves, so the key must not turn up in the file.
    writer.DeleteKey("gone");
    ASSERT_TRUE(writer.Save());
    PreferenceStore reader(path);
    EXPECT_FALSE(reader.HasKey("saved"));
    // Never saved before DeleteAll, so the clearing has to drop waiting changes as well as stored
    // keys.
    EXPECT_FALSE(reader.HasKey("pending"));
    EXPECT_FALSE(reader.HasKey("gone"));
    EXPECT_EQ(reader.GetString("after"), "x");
}

// A value spent in the middle of a run (a hoverboard) is saved at once, with its shadow: once
// its keys were saved before, setting and saving them again allocates nothing, whatever the
// order of the keys, and the file holds the last values.
TEST(PreferenceStore, SavingKnownKeysAgainAllocatesNothing) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    // At 32 and 34 characters these keys are too long for the inline buffer of the common
    // std::string implementations, so a copy made of either would show up in the count.
    const std::string longKey = "totalHoverboardsOwnedByThePlayer",
                      shadow = "totalHoverboardsOwnedByThePlayermh";
    PreferenceStore store(path);
    auto save = [&](int count) {
        store.SetString(longKey, std::to_string(count));  // short values: no string of the caller's
        store.SetString(shadow, "x" + std::to_string(count));
        // Set after the long keys although it sorts before them, so the saving cannot count on
        // sorted input.
        store.SetInt("a", count);
        store.SetFloat("volume", 0.5f);
        return store.Save();
    };
    // The first save may allocate, since it creates the entries; counting starts after it.
    ASSERT_TRUE(save(40));
    const long before = alloc_counter::Count();
    // Nine saves, from 39 down to 31. The count stays at two digits, so the values keep their
    // length.
    for (int count = 39; count > 30; --count) ASSERT_TRUE(save(count));
    EXPECT_EQ(alloc_counter::Count() - before, 0);
    // Opened only after the count is compared, because loading a store allocates.
    PreferenceStore reader(path);
    EXPECT_EQ(reader.GetString(longKey), "31");
    EXPECT_EQ(reader.GetString(shadow), "x31");
    EXPECT_EQ(reader.GetInt("a"), 31);
}

// The child writes a burst, saving after each write and reporting through the pipe what it saved;
// it is killed mid-burst. Every reported value must be in the file, intact.
TEST(PreferenceStore, SavedValuesSurviveSigkillMidBurst) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    constexpr int kKeys = 50;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Forks before any store is open here: an SQLite connection must not be carried across a fork.
    // The parent opens its own store once the child is dead.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        PreferenceStore store(path);
        // The limit only keeps the child from running for ever if the kill never comes.
        for (int i = 0; i < 1000000; ++i) {
            // The values go round 50 keys: 437 is stored under n37, replacing 387.
            store.SetInt("n" + std::to_string(i % kKeys), i);
            store.SetString("last", "value " + std::to_string(i));
            // The report follows a successful Save, so a number in the pipe stands for a value
            // already saved. A failure exits with a code of its own, which the parent notices
            // because the child was then not ended by a signal.
            if (!store.Save()) ::_exit(2);
            // A write this small to a pipe is atomic, so the parent reads whole numbers even from
            // a child that is killed.
            if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::map<int, int> lastReported;  // key index → last value reported as saved
    int highest = -1, value = 0, reports = 0;
    // Ends when the last write end closes, which is why the parent has closed its own copy above.
    while (::read(fds[0], &value, sizeof value) == sizeof value) {
        lastReported[value % kKeys] = value;
        highest = value;
        // Sent once, at report 400. Reading goes on afterwards, since reports still in the pipe
        // count as saved too.
        if (++reports == 400) ::kill(child, SIGKILL);
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
    ASSERT_GE(reports, 400);

    LogCapture log;
    PreferenceStore store(path);
    // Opening after a kill must not log anything: an interrupted write is not damage.
    EXPECT_TRUE(log.lines.empty());
    // One more Save may have completed between the last report and the kill.
    for (const auto& [key, reported] : lastReported) {
        // If the last report was 437, n38 was last reported as 388, but a Save of 438 may have
        // finished without its report. Both values are right, hence the range from reported to
        // highest + 1; the remainder check rejects a number belonging to another key.
        int stored = store.GetInt("n" + std::to_string(key), -1);
        EXPECT_EQ(stored % kKeys, key);
        EXPECT_GE(stored, reported);
        EXPECT_LE(stored, highest + 1);
    }
    std::string last = store.GetString("last");
    // Saved together with the numbered key, so it may be ahead of the last report by one step as
    // well.
    EXPECT_TRUE(last == "value " + std::to_string(highest) || last == "value " + std::to_string(highest + 1))
        << last;
}

// Has no database header at all, unlike the file made by the next function.
void WriteGarbage(const std::string& path) {
    WriteFile(path, std::string(8192, 'x'));
}

// A real store whose b-tree pages are then overwritten: the header still says "SQLite".
void WriteDamagedPages(const std::string& path) {
    {
        // Closed at the end of the block, so the file is read and patched with no connection open
        // on it.
        PreferenceStore store(path);
        // 400 values of 200 bytes make about 80,000 bytes, enough to spread over many pages.
        for (int i = 0; i < 400; ++i)
            store.SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
        store.Save();
    }
    std::string bytes = ReadFile(path);
    ASSERT_GT(bytes.size(), 16384u);
    // Starts at 4096 to leave the header intact, then overwrites every seventh byte up to the end.
    for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
    WriteFile(path, bytes);
}

TEST(PreferenceStore, DamagedFileIsReportedOnceKeptAsideAndReplacedByAnEmptyOne) {
    const std::vector<std::pair<const char*, void (*)(const std::string&)>> damages = {
        {"not a database", &WriteGarbage}, {"damaged pages", &WriteDamagedPages}};
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        // The second round damages the replacement file at the same path, which shows that the
        // first file set aside is not overwritten.
        for (size_t round = 1; round <= 2; ++round) {
            damage(path);
            // Taken before the store opens, since opening moves the file away; the copy set aside
            // must match it byte for byte.
            const std::string damagedBytes = ReadFile(path);
            LogCapture log;
            PreferenceStore store(path);
            // Opening the store is enough to report the damage; no read or Save is needed.
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_EQ(log.lines[0].level, LogLevel::Error);
            EXPECT_TRUE(log.AnyContains(path));
            EXPECT_FALSE(store.HasKey("key1"));
            // Each damaged file is kept under a name of its own, never over an earlier one.
            std::vector<std::string> aside = FilesAside(dir);
            ASSERT_EQ(aside.size(), round);
            EXPECT_TRUE(std::any_of(aside.begin(), aside.end(),
                                    [&](const std::string& file) { return ReadFile(file) == damagedBytes; }));
            // The replacement must be usable at once. The last check expects 2, the value written
            // in the second round.
            store.SetInt("fresh", static_cast<int>(round));
            EXPECT_TRUE(store.Save());
        }
        LogCapture log;
        PreferenceStore reopened(path);
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(reopened.GetInt("fresh"), 2);
    }
}

TEST(PreferenceStore, UnusableFolderKeepsValuesInMemoryAndSaysSoOnce) {
    TempDir dir;
    // A plain file where the folder should be cannot be opened through, even by root, whom folder
    // permissions would not stop.
    WriteFile(dir.File("not-a-folder"), "plain file");
    LogCapture log;
    PreferenceStore store(dir.File("not-a-folder/prefs.sqlite"));
    store.SetInt("coins", 3);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    // A failed Save must not throw away the value held in memory.
    EXPECT_EQ(store.GetInt("coins"), 3);
    // One line covers the opening and both failed saves.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(PreferenceStore, DefaultStoreFollowsTheConfiguredPath) {
    TempDir dir;
    {
        // Holds for this block only; the variable gets its earlier value back at the end.
        platformtest::ScopedEnv dataHome("XDG_DATA_HOME", dir.File("data"));
        EXPECT_EQ(PreferenceStore::DefaultPath(), dir.File("data/dashvale/prefs.sqlite"));
        EXPECT_TRUE(std::filesystem::is_directory(dir.File("data/dashvale"))) << "SDL makes the folder";
    }
    PreferenceStore::SetDefaultPath(dir.File("a.sqlite"));
    PreferenceStore::Default().SetInt("x", 1);
    ASSERT_TRUE(PreferenceStore::Default().Save());
    // Changing the path must also change the store that Default returns: it now points at b.sqlite
    // and does not know x.
    PreferenceStore::SetDefaultPath(dir.File("b.sqlite"));
    EXPECT_EQ(PreferenceStore::Default().Path(), dir.File("b.sqlite"));
    EXPECT_FALSE(PreferenceStore::Default().HasKey("x"));
    PreferenceStore::SetDefaultPath(dir.File("a.sqlite"));
    // Going back finds x again because it was saved to a.sqlite before the switch.
    EXPECT_EQ(PreferenceStore::Default().GetInt("x"), 1);
}

}  // namespace
}  // namespace engine
