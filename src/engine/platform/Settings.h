#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Deployment settings: a flat JSON object of keys to strings, numbers and booleans, e.g.
//   {"serviceUrl": "https://api.example.com", "useSandbox": false, "secretsFile": "secrets.env"}
// Secrets never live there. GetSecret reads the environment first, then the secrets file named
// by the setting "secretsFile" (relative to the settings file's folder): KEY=VALUE lines, blanks
// and lines starting with '#' ignored, the value taken up to the line end with surrounding
// blanks and one pair of matching quotes removed. Secret values are never logged.
// Main thread only.
class Settings {
  public:
    // The process-wide settings the app loads at start.
    static Settings& Instance();

    // Loads `path` ("--settings FILE"). A missing, unreadable or malformed file is reported once
    // and leaves no settings (every getter gives its default).
    bool Load(const std::string& path);
    // Loads $XDG_CONFIG_HOME/dashvale/settings.json (or ~/.config/...), else the settings the
    // build packaged with the assets (kPackagedFile: the only ones a phone has, with no
    // environment and no home folder); silently nothing when neither exists.
    bool LoadDefault();
    static std::string DefaultPath();
    // The packaged settings among the shipped assets; the secrets file it names is read from
    // beside it, through the same reader.
    static constexpr const char* kPackagedFile = "deploy/settings.json";
    static std::string PackagedPath();
    const std::string& Path() const { return path_; }

    bool Has(std::string_view key) const;
    // A missing key, or a value of another type, gives the default (the latter logged once).
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    long long GetInt(std::string_view key, long long defaultValue = 0) const;
    double GetDouble(std::string_view key, double defaultValue = 0.0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;

    // The value of environment variable `envVar` when set and not empty, else `name` from the
    // secrets file, else "" (the missing secret is logged once, by name).
    std::string GetSecret(std::string_view name, std::string_view envVar) const;

  private:
    using Value = std::variant<bool, long long, double, std::string>;
    bool Parse(const std::string& text);
    void LoadSecrets();
    void ReportWrongType(std::string_view key, const char* wanted) const;
    const Value* Find(std::string_view key) const;

    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::string, std::less<>> secrets_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
