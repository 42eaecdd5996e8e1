#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The persistent key/value preference store: integers, floats and strings under text keys.
// Setters change memory at once; Save() writes every change since the last Save in one SQLite
// transaction (WAL journal, synchronous=FULL), so a value Save() reported as written survives the
// process being killed at any moment. A corrupt or unreadable file is reported once, renamed
// aside (never overwritten) and the store starts empty. Main thread only.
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
    // $XDG_DATA_HOME/dashvale/prefs.sqlite, else ~/.local/share/dashvale/prefs.sqlite.
    static std::string DefaultPath();

    // Saves what is pending to the current file, then switches to `path`. False when the file
    // cannot be used: the store then keeps values in memory only and Save() fails.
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
    // False when the changes could not be written; they stay pending for the next Save.
    bool Save();

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
