/*
 * Keeps typed key/value pairs in memory and writes their changes to a SQLite file on request.
 * Reads are answered from a map filled when the file opens; setters and deletes update that map
 * and record the change in a pending set, which Save hands to PreferenceFile::Write in one call. A
 * file that cannot be opened is moved aside and replaced by a fresh one, and if that fails too the
 * store carries on in memory. The process-wide instance is built on first use, so a path
 * configured before then decides which file it opens.
 */
#include "engine/platform/PreferenceStore.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceFile.h"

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

}  // namespace

// `values` is what the getters see; `clearAll` plus `pending` are the steps that bring the file in
// line with it. Code that changes one side must change the other, or memory and file drift apart.
struct PreferenceStore::Impl {
    std::string path;
    PreferenceFile file;
    PreferenceFile::Values values;
    PreferenceFile::Changes pending;
    bool clearAll = false;
    bool saveFailureReported = false;

    bool OpenFile();
    std::string Recover(const std::string& why);
    void MarkChanged(std::string_view key, std::optional<PreferenceFile::Value> value);
    // Gives nullptr both for a missing key and for a value of another type. The pointer refers
    // into `values`, so use it before the map changes.
    template <class T>
    const T* Find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : std::get_if<T>(&it->second);
    }
};

bool PreferenceStore::Impl::OpenFile() {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    // The error code keeps a failed mkdir from throwing; the problem then surfaces as a failure of
    // file.Open.
    if (!parent.empty()) fs::create_directories(parent, ec);
    std::string error;
    if (file.Open(path, values, error)) {
        if (file.SkippedRows() > 0)
            Log::Warning("Preferences: " + std::to_string(file.SkippedRows()) +
                         " values of an unknown type in " + path + " were ignored");
        if (file.IsReadOnly())
            Log::Error("Preferences: " + path + " is read-only; changes will not be kept after this session");
        // A read-only file still supplies its values, but the result is false. Setting the flag
        // here stops Save from logging the same problem again.
        saveFailureReported = file.IsReadOnly();
        return !file.IsReadOnly();
    }
    Log::Error(Recover(error));
    // The report above already says that nothing will be saved.
    saveFailureReported = !file.IsOpen();
    // True when Recover managed to open a fresh file, even though the old one was damaged.
    return file.IsOpen();
}

// Builds the one report of a damaged or unreadable file and starts over with an empty one.
std::string PreferenceStore::Impl::Recover(const std::string& why) {
    std::string report = "Preferences: " + path + " could not be read (" + why + "); ";
    std::string aside = MoveAside(path);
    std::string error;
    // The second Open works on the same path, now vacant after the rename. When nothing could be
    // moved it is not tried, and the report ends with the memory-only message.
    if (!aside.empty() && file.Open(path, values, error))
        return report + "it was kept as " + aside + " and the game starts with default values";
    if (!aside.empty())
        report += "it was kept as " + aside + ", but a new file could not be made (" + error + "); ";
    return report + "values are kept in memory only for this session";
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

PreferenceStore::PreferenceStore() : PreferenceStore(DefaultPath()) {}

PreferenceStore::PreferenceStore(const std::string& path) : _impl(std::make_unique<Impl>()) {
    _impl->path = path;
    _impl->OpenFile();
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
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    fs::path base;
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks. With HOME=/home/u the
    // result is /home/u/.local/share/dashvale/prefs.sqlite; an unset or empty HOME falls back to
    // the working directory.
    if (dataHome && *dataHome == '/') {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return (base / "dashvale" / "prefs.sqlite").string();
}

bool PreferenceStore::Open(const std::string& path) {
    // Must run before anything is reset, while path, file and pending changes still belong
    // together. The pending set is then emptied, so changes meant for the old file cannot reach
    // the new one.
    Save();
    _impl->file.Close();
    _impl->values.clear();
    _impl->pending.clear();
    _impl->clearAll = false;
    _impl->saveFailureReported = false;
    _impl->path = path;
    return _impl->OpenFile();
}

const std::string& PreferenceStore::Path() const {
    return _impl->path;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    // Replaces the type along with the value: after SetInt on a key that held a float, GetFloat
    // gives its default.
    _impl->values.insert_or_assign(std::string(key), value);
    _impl->MarkChanged(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    _impl->values.insert_or_assign(std::string(key), value);
    _impl->MarkChanged(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    _impl->values.insert_or_assign(std::string(key), std::string(value));
    _impl->MarkChanged(key, std::string(value));
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* v = _impl->Find<int>(key);
    return v ? *v : defaultValue;
}

// No conversion takes place: a key stored as the integer 3 yields the default here, not 3.0.
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = _impl->Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = _impl->Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _impl->values.find(key) != _impl->values.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = _impl->values.find(key);
    // Deleting an absent key records nothing, so it does not cause a write at the next Save.
    if (it == _impl->values.end()) return;
    _impl->values.erase(it);
    _impl->MarkChanged(key, std::nullopt);
}

void PreferenceStore::DeleteAll() {
    _impl->values.clear();
    // Earlier changes are moot once the table is cleared. Later ones gather in `pending` again and
    // survive, because Write clears first and applies changes afterwards.
    _impl->pending.clear();
    _impl->clearAll = true;
}

bool PreferenceStore::Save() {
    Impl& s = *_impl;
    if (!s.clearAll && s.pending.empty()) return true;
    std::string error;
    if (!s.file.Write(s.clearAll, s.pending, error)) {
        // Once per failure streak: a full disk must not flood the log at every change.
        if (!s.saveFailureReported)
            Log::Error("Preferences: saving to " + s.path + " failed (" + error + ")");
        s.saveFailureReported = true;
        return false;
    }
    // Reached only after a successful write; on failure both the clear and the changes stay for
    // the next try.
    s.pending.clear();
    s.clearAll = false;
    // Ends the failure streak, so a later failure is logged again.
    s.saveFailureReported = false;
    return true;
}

}  // namespace engine
