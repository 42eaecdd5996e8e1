// The preference store under faults that are not damage: the file must stay where it is, what
// can be read must load, one log line must say what to do, and the changes made meanwhile must
// reach the file once the fault is gone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/PreferenceFile.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {
namespace {

using platformtest::LogCapture;
using platformtest::TempDir;
namespace fs = std::filesystem;

// The default VFS as a read-only file system shows it: existing files open read-only, nothing
// can be created, deleted or written.
class ReadOnlyFileSystem {
  public:
    static constexpr const char* kName = "dv-test-read-only";
    static void Register() {
        static bool registered = false;
        if (registered) return;
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = kName;
        vfs_.pNext = nullptr;
        vfs_.xOpen = &Open;
        vfs_.xDelete = &Delete;
        vfs_.xAccess = &Access;
        vfs_.xGetLastError = &LastError;
        sqlite3_vfs_register(&vfs_, 0);
        registered = true;
    }

  private:
    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        file->pMethods = nullptr;
        if (!(flags & SQLITE_OPEN_MAIN_DB) && name && !fs::exists(name)) return SQLITE_CANTOPEN;
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        return real_->xOpen(real_, name, file, flags, outFlags);
    }
    static int Delete(sqlite3_vfs*, const char*, int) { return SQLITE_IOERR_DELETE; }
    static int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
        if (flags == SQLITE_ACCESS_READWRITE) {
            *result = 0;
            return SQLITE_OK;
        }
        return real_->xAccess(real_, name, flags, result);
    }
    static int LastError(sqlite3_vfs*, int, char*) { return EROFS; }

    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs vfs_{};
};

// A second SQLite connection to the same file, as another copy of the game would hold it.
class OtherConnection {
  public:
    void Lock(const std::string& path, bool exclusive) {
        ASSERT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
        if (exclusive) Exec("PRAGMA locking_mode=EXCLUSIVE");
        Exec("BEGIN IMMEDIATE");
        Exec("INSERT OR REPLACE INTO prefs(key, value) VALUES('other', 1)");
    }
    void Release() {
        Exec("ROLLBACK");
        sqlite3_close(db_);
        db_ = nullptr;
    }

  private:
    void Exec(const char* sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3* db_ = nullptr;
};

void SetFileSizeLimit(rlim_t bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
}

struct Fault {
    const char* name;
    const char* words;  // what the one message must say
    bool readable;      // the values load while the fault lasts
    std::function<void(const std::string&path)> inject, lift;
};

std::vector<Fault> Faults() {
    auto other = std::make_shared<OtherConnection>();
    std::vector<Fault> faults = {
        {"full disk", "the disk is full", true,
         [](const std::string&) {
             ::signal(SIGXFSZ, SIG_IGN);
             SetFileSizeLimit(0);
         },
         [](const std::string&) { SetFileSizeLimit(RLIM_INFINITY); }},
        {"read-only file system", "does not allow writing", true,
         [](const std::string&) {
             ReadOnlyFileSystem::Register();
             PreferenceFile::vfsName = ReadOnlyFileSystem::kName;
         },
         [](const std::string&) { PreferenceFile::vfsName.clear(); }},
        {"folder where the journal goes", "stands where the game keeps its journal", true,
         [](const std::string& path) { fs::create_directory(path + "-wal"); },
         [](const std::string& path) { fs::remove(path + "-wal"); }},
        {"lock held while saving", "another program is using the file", true,
         [other](const std::string& path) { other->Lock(path, false); },
         [other](const std::string&) { other->Release(); }},
        {"lock held from the start", "another program is using the file", false,
         [other](const std::string& path) { other->Lock(path, true); },
         [other](const std::string&) { other->Release(); }},
    };
    // chmod does not stop root: there the read-only file system above stands in for it.
    if (::geteuid() != 0)
        faults.push_back(
            {"read-only folder", "does not allow writing", true,
             [](const std::string& path) { ::chmod(fs::path(path).parent_path().c_str(), 0555); },
             [](const std::string& path) { ::chmod(fs::path(path).parent_path().c_str(), 0755); }});
    return faults;
}

// Runs `body` in a child process (a file-size limit or a held lock must not outlive the case)
// and fails when any expectation in it failed.
void InChild(const std::function<void()>& body) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST(PreferenceFault, KeepsTheFileLoadsWhatItCanSaysWhatToDoAndSavesOnceTheFaultIsGone) {
    for (const Fault& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        {
            PreferenceStore store(path);
            store.SetInt("SaveCoin", 250);
            store.SetString("SaveBodyHero", "007");
            ASSERT_TRUE(store.Save());
        }
        InChild([&] {
            fault.inject(path);
            LogCapture log;
            {
                PreferenceStore store(path);
                EXPECT_EQ(store.GetInt("SaveCoin", -1), fault.readable ? 250 : -1);
                EXPECT_EQ(store.GetString("SaveBodyHero"), fault.readable ? "007" : "");
                store.SetInt("SaveCoin", 300);
                EXPECT_FALSE(store.Save());
                EXPECT_FALSE(store.Save());
                ASSERT_EQ(log.Count(LogLevel::Error), 1);
                EXPECT_TRUE(log.AnyContains(fault.words)) << log.lines[0].text;
                EXPECT_TRUE(log.AnyContains(path));
                fault.lift(path);
                // A store that could read its values writes them now; one that could not never
                // replaces the file with what it holds.
                EXPECT_EQ(store.Save(), fault.readable);
            }
            EXPECT_EQ(log.Count(LogLevel::Error), 1);
        });
        LogCapture log;
        PreferenceStore reopened(path);
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(reopened.GetInt("SaveCoin"), fault.readable ? 300 : 250);
        EXPECT_EQ(reopened.GetString("SaveBodyHero"), "007");
        EXPECT_FALSE(reopened.HasKey("other"));
        for (const auto& entry : fs::directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace engine
