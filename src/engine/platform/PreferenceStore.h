#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The persistent key/value preference store: integers, floats and strings under text keys.
// Setters change memory at once; Save() writes every change since the last Save in one SQLite
// transaction (WAL journal, synchronous=FULL), so a value Save() reported as written survives the
// process being killed at any moment.
// Only a file SQLite itself finds damaged or not a database is renamed aside (never
// overwritten) for an empty one. Any other fault (full disk, read-only file, folder or file
// system, a lock held by another program, a folder where the journal goes) leaves the file as
// it is: the store reads what it can (read-only if need be), says once in the log what is wrong
// and what to do, keeps every change in memory and tries again at each Save. A file that exists
// but cannot be read at all is never written in that session, so defaults never replace it.
// Main thread only.
class PreferenceStore {
  public:
    PreferenceStore();  // opens DefaultPath()
    explicit PreferenceStore(const std::string& path);
    ~PreferenceStore();  // saves what is pending
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The process-wide store the game uses, opened at its first use.
    static PreferenceStore& Default();
    // Points the process-wide store at `path` ("--prefs PATH", tests); "" restores DefaultPath().
    static void SetDefaultPath(const std::string& path);
    // prefs.sqlite in the game's preference folder (StoragePaths::PrefFolder, SDL_GetPrefPath):
    // $XDG_DATA_HOME/dashvale/ or ~/.local/share/dashvale/ on Linux, internal storage on Android.
    static std::string DefaultPath();

    // Saves what is pending to the current file, then switches to `path`. False when the file
    // cannot be written now (see above); what could be read is loaded all the same.
    bool Open(const std::string& path);
    const std::string& Path() const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // A missing key, or a value stored with another type, gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // False when the changes could not be written; they stay pending for the next Save, which
    // tries again (reopening the file when it could not be written at its start).
    bool Save();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
