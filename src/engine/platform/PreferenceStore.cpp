#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceFile.h"
#include "engine/platform/StoragePaths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string& ConfiguredDefaultPath() {
    static std::string path;
    return path;
}

std::unique_ptr<PreferenceStore>& DefaultInstance() {
    static std::unique_ptr<PreferenceStore> instance;
    return instance;
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// lstat does not follow links, so a dangling symlink also counts as a taken name.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Local time to the second. Two calls within one second give the same text, which is why MoveAside
// adds a counter.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames a damaged file to a name that is not taken yet, with its WAL beside it, so nothing
// already kept aside is overwritten and the fresh file does not replay a stale WAL.
// Returns the new name, or "" when the file could not be moved.
std::string MoveAside(const std::string& path) {
    if (!IsRegularFile(path)) return "";
    const std::string base = path + ".damaged-" + Timestamp();
    // The first try has no suffix, later ones end in -1 up to -999. A name counts as free only if
    // its "-wal" companion is free too, because both files move together.
    for (int n = 0; n < 1000; ++n) {
        std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
        if (Exists(candidate) || Exists(candidate + "-wal")) continue;
        if (std::rename(path.c_str(), candidate.c_str()) != 0) return "";
        if (Exists(path + "-wal")) std::rename((path + "-wal").c_str(), (candidate + "-wal").c_str());
        // The -shm file is just SQLite's index into the WAL and is rebuilt when needed, so it is
        // dropped rather than kept.
        std::remove((path + "-shm").c_str());
        return candidate;
    }
    return "";
}

// What a failure to open or write the file means for the player, and what they can do about it.
struct Diagnosis {
    std::string reason;
    std::string action;
};

Diagnosis Diagnose(const PreferenceFile::Error& error, const std::string& path) {
    const int primary = error.code & 0xff;
    const int sys = error.systemError;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code ec;
        if (fs::is_directory(path + suffix, ec))
            return {"a folder named " + path + suffix + " stands where the game keeps its journal",
                    "Move or delete that folder"};
    }
    if (primary == SQLITE_FULL || sys == ENOSPC || sys == EDQUOT || sys == EFBIG)
        return {"the disk is full", "Free some space on it"};
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return {"another program is using the file (perhaps a second copy of the game)", "Close it"};
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_AUTH || sys == EROFS ||
        sys == EACCES || sys == EPERM)
        return {"the file, its folder or the disk it is on does not allow writing",
                "Give the game write access to " + fs::path(path).parent_path().string()};
    if (sys == ENOTDIR) return {"a file stands where one of its folders should be", "Move that file away"};
    return {"the system reported \"" + error.text + "\"", "Check the disk"};
}

}  // namespace

struct PreferenceStore::Impl {
    // What the store may do with its file this session.
    enum class Access {
        Writable,   // open for writing
        Retrying,   // read (or absent) but not writable now: every Save tries to reopen it
        Untouched,  // present but unreadable: writing this session's values would replace it
    };

    std::string path;
    PreferenceFile file;
    PreferenceFile::Values values;
    PreferenceFile::Changes pending;
    Access access = Access::Writable;
    bool clearAll = false;
    bool faultReported = false;

    void OpenFile();
    void KeepUnwritable(const PreferenceFile::Error& why);
    std::string Recover(const std::string& why);
    bool Reopen(PreferenceFile::Error& error);
    void ReportSaveFailure(const PreferenceFile::Error& error);
    void MarkChanged(std::string_view key, std::optional<PreferenceFile::Value> value);
    template <class T>
    void Set(std::string_view key, const T& value);
    // Written changes keep their map nodes for the next ones: a save in the middle of a run
    // (a hoverboard spent) then allocates nothing for its keys.
    void RecyclePending();
    static constexpr size_t kSpareNodes = 64;
    std::vector<PreferenceFile::Changes::node_type> spareNodes;
    template <class T>
    const T* Find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : std::get_if<T>(&it->second);
    }
};

void PreferenceStore::Impl::OpenFile() {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    access = Access::Writable;
    faultReported = false;
    PreferenceFile::Error error;
    if (file.Open(path, values, error)) {
        if (file.SkippedRows() > 0)
            Log::Warning("Preferences: " + std::to_string(file.SkippedRows()) +
                         " values of an unknown type in " + path + " were ignored");
        if (file.IsReadOnly()) {
            file.Close();
            KeepUnwritable({SQLITE_READONLY, EROFS, "read-only"});
        }
        return;
    }
    if (error.Damaged()) {
        Log::Error(Recover(error.text));
        if (!file.IsOpen()) access = Access::Retrying;
        return;
    }
    KeepUnwritable(error);
}

// The file cannot be opened for writing for a reason other than damage: it stays as it is and
// the store reads what it can, through a read-only connection if need be.
void PreferenceStore::Impl::KeepUnwritable(const PreferenceFile::Error& why) {
    const Diagnosis d = Diagnose(why, path);
    const std::string retry = "; the game keeps your changes and tries again at every save";
    faultReported = true;
    if (!IsRegularFile(path)) {
        values.clear();
        access = Access::Retrying;
        Log::Error("Preferences: " + path + " cannot be created: " + d.reason + ". " + d.action + retry);
        return;
    }
    // A lock holder may be writing the file right now: only a proper read-only connection
    // (which honours the lock) is safe then; otherwise the main file alone is read.
    const bool busy = (why.code & 0xff) == SQLITE_BUSY || (why.code & 0xff) == SQLITE_LOCKED;
    PreferenceFile::Error readError;
    bool read = file.Open(path, values, readError, PreferenceFile::Mode::ReadOnly) ||
                (!busy && file.Open(path, values, readError, PreferenceFile::Mode::Immutable));
    file.Close();
    if (read) {
        access = Access::Retrying;
        Log::Error("Preferences: your progress in " + path +
                   " was loaded, but it cannot be saved: " + d.reason + ". " + d.action + retry);
        return;
    }
    values.clear();
    access = Access::Untouched;
    Log::Error("Preferences: your saved progress in " + path + " could not be read: " + d.reason +
               ". It is left untouched and changes made now will not be saved. " + d.action +
               ", then restart the game");
}

// Builds the one report of a damaged file and starts over with an empty one.
std::string PreferenceStore::Impl::Recover(const std::string& why) {
    std::string report = "Preferences: " + path + " is damaged (" + why + "); ";
    std::string aside = MoveAside(path);
    PreferenceFile::Error error;
    if (!aside.empty() && file.Open(path, values, error))
        return report + "it was kept as " + aside + " and the game starts with default values";
    if (!aside.empty())
        report += "it was kept as " + aside + ", but a new file could not be made (" + error.text + "); ";
    return report + "values are kept in memory only for this session";
}

// Tries to get a writable connection again, for a store that could not write at its start.
bool PreferenceStore::Impl::Reopen(PreferenceFile::Error& error) {
    PreferenceFile::Values onDisk;
    if (!file.Open(path, onDisk, error)) return false;
    if (!file.IsReadOnly()) return true;
    file.Close();
    error = {SQLITE_READONLY, EROFS, "read-only"};
    return false;
}

void PreferenceStore::Impl::ReportSaveFailure(const PreferenceFile::Error& error) {
    // Once per failure streak: a full disk must not flood the log at every change.
    if (faultReported) return;
    faultReported = true;
    const Diagnosis d = Diagnose(error, path);
    Log::Error("Preferences: your progress could not be saved to " + path + ": " + d.reason + ". " +
               d.action + "; the game keeps your changes and tries again at every save");
}

// Holds one entry per key, the latest change winning: setting a key to 5 and then deleting it
// leaves a single nullopt, so Save issues just the delete.
void PreferenceStore::Impl::MarkChanged(std::string_view key, std::optional<PreferenceFile::Value> value) {
    auto it = pending.find(key);
    if (it == pending.end())
        pending.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

namespace {
// Stores `value` in `slot`, reusing the string already there when the slot holds one.
template <class T>
void Put(PreferenceFile::Value& slot, const T& value) {
    if constexpr (std::is_same_v<T, std::string_view>) {
        if (auto* text = std::get_if<std::string>(&slot))
            text->assign(value);
        else
            slot = std::string(value);
    } else {
        slot = value;
    }
}
}  // namespace

template <class T>
void PreferenceStore::Impl::Set(std::string_view key, const T& value) {
    if (auto it = values.find(key); it != values.end())
        Put(it->second, value);
    else
        Put(values.try_emplace(std::string(key)).first->second, value);
    auto it = pending.find(key);
    if (it == pending.end() && !spareNodes.empty()) {
        // The node this key had at the last save, else one whose key has the room.
        auto spare =
            std::find_if(spareNodes.begin(), spareNodes.end(), [&](const auto& n) { return n.key() == key; });
        if (spare == spareNodes.end())
            spare = std::find_if(spareNodes.begin(), spareNodes.end(),
                                 [&](const auto& n) { return n.key().capacity() >= key.size(); });
        if (spare == spareNodes.end()) spare = spareNodes.end() - 1;
        PreferenceFile::Changes::node_type node = std::move(*spare);
        if (spare != spareNodes.end() - 1) *spare = std::move(spareNodes.back());
        spareNodes.pop_back();
        node.key().assign(key);
        it = pending.insert(std::move(node)).position;
    }
    if (it == pending.end()) it = pending.try_emplace(std::string(key)).first;
    if (!it->second) it->second.emplace();
    Put(*it->second, value);
}

void PreferenceStore::Impl::RecyclePending() {
    if (spareNodes.capacity() < kSpareNodes) spareNodes.reserve(kSpareNodes);
    while (!pending.empty()) {
        auto node = pending.extract(pending.begin());
        if (spareNodes.size() < kSpareNodes) spareNodes.push_back(std::move(node));
    }
}

PreferenceStore::PreferenceStore() : PreferenceStore(DefaultPath()) {}

PreferenceStore::PreferenceStore(const std::string& path) : impl_(std::make_unique<Impl>()) {
    impl_->path = path;
    impl_->OpenFile();
}

PreferenceStore::~PreferenceStore() {
    Save();
}

PreferenceStore& PreferenceStore::Default() {
    auto& instance = DefaultInstance();
    if (!instance) {
        const std::string& configured = ConfiguredDefaultPath();
        instance = std::make_unique<PreferenceStore>(configured.empty() ? DefaultPath() : configured);
    }
    return *instance;
}

void PreferenceStore::SetDefaultPath(const std::string& path) {
    ConfiguredDefaultPath() = path;
    // Reopens the existing object instead of replacing it, so references handed out by Default()
    // stay valid. Without an instance the path is merely remembered.
    if (DefaultInstance()) DefaultInstance()->Open(path.empty() ? DefaultPath() : path);
}

std::string PreferenceStore::DefaultPath() {
    return StoragePaths::PrefFolder() + "prefs.sqlite";
}

bool PreferenceStore::Open(const std::string& path) {
    Save();
    impl_->file.Close();
    impl_->values.clear();
    impl_->pending.clear();
    impl_->clearAll = false;
    impl_->path = path;
    impl_->OpenFile();
    return impl_->access == Impl::Access::Writable;
}

const std::string& PreferenceStore::Path() const {
    return impl_->path;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    impl_->Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    impl_->Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    impl_->Set(key, value);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* v = impl_->Find<int>(key);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = impl_->Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = impl_->Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return impl_->values.find(key) != impl_->values.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    impl_->MarkChanged(key, std::nullopt);
}

void PreferenceStore::DeleteAll() {
    impl_->values.clear();
    impl_->pending.clear();
    impl_->clearAll = true;
}

bool PreferenceStore::Save() {
    Impl& s = *impl_;
    if (!s.clearAll && s.pending.empty()) return true;
    if (s.access == Impl::Access::Untouched) return false;
    PreferenceFile::Error error;
    if (s.access == Impl::Access::Retrying) {
        if (!s.Reopen(error)) {
            s.ReportSaveFailure(error);
            return false;
        }
        s.access = Impl::Access::Writable;
    }
    if (!s.file.Write(s.clearAll, s.pending, error)) {
        s.ReportSaveFailure(error);
        return false;
    }
    s.RecyclePending();
    s.clearAll = false;
    if (s.faultReported) Log::Info("Preferences: " + s.path + " can be written again; nothing was lost");
    s.faultReported = false;
    return true;
}

}  // namespace engine
