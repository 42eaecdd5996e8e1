/*
 * Reads a flat JSON object into a map of typed values and, when a setting names one, a KEY=VALUE
 * file into a separate map of secrets. Load resets the object, parses the JSON and only then looks
 * for the secrets file, because its name is itself a setting and a relative name is resolved
 * against the settings path. The getters look keys up in the first map and fall back to the
 * caller's default; GetSecret asks the environment before the second map. A shared set of reported
 * names keeps repeated lookups from repeating their warnings.
 */
#include "engine/platform/Settings.h"

#include <SDL.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/AssetReader.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Through the asset reader: a phone's settings and secrets files are packaged assets.
bool ReadFile(const std::string& path, std::string& text) {
    std::optional<std::string> read = AssetReader::ReadFile(path);
    if (!read) return false;
    text = std::move(*read);
    return true;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) return true;
    // A packaged asset on Android is not visible to std::filesystem, but SDL can open it, so a
    // successful open counts as existing.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw) SDL_RWclose(rw);
    return rw != nullptr;
}

// Where a parse error is, without quoting the text (which could hold anything).
std::string Position(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string_view Unquote(std::string_view value) {
    // The size check stops a lone quote from serving as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// KEY=VALUE lines. Only line numbers are ever reported, never what a line holds.
void ReadSecretLines(const std::string& path, const std::string& text,
                     std::map<std::string, std::string, std::less<>>& out) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        // The first '=' splits the line, so a value may hold more of them: KEY = "a=b" gives the
        // key KEY and the value a=b. Blanks are trimmed before the quotes come off, so blanks
        // inside quotes survive. When a key is repeated, the last line wins.
        size_t equals = trimmed.find('=');
        std::string_view key = equals == trimmed.npos ? std::string_view() : Trim(trimmed.substr(0, equals));
        // A line without '=' ends here too, so equals + 1 below is not computed from npos.
        if (key.empty()) {
            Log::Warning("Settings: line " + std::to_string(number) + " of the secrets file " + path +
                         " is not KEY=VALUE; it was ignored");
            continue;
        }
        out.insert_or_assign(std::string(key), std::string(Unquote(Trim(trimmed.substr(equals + 1)))));
    }
}

}  // namespace

Settings& Settings::Instance() {
    static Settings settings;
    return settings;
}

std::string Settings::DefaultPath() {
#if defined(__ANDROID__)
    return PackagedPath();
#else
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    fs::path base;
    // As the XDG base directory rules ask, a relative value is ignored just like an unset one.
    // With no HOME either, the path starts at the current folder.
    if (configHome && *configHome == '/') {
        base = configHome;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : ".") / ".config";
    }
    return (base / "dashvale" / "settings.json").string();
#endif
}

std::string Settings::PackagedPath() {
    return AssetReader::Shipped().PathOf(kPackagedFile);
}

bool Settings::LoadDefault() {
    // The first file that exists decides: if it is malformed, Load reports it and returns false,
    // and the packaged settings are not tried. Testing for existence first also avoids Load's
    // error line for a file that is simply absent.
    for (const std::string& path : {DefaultPath(), PackagedPath()})
        if (Exists(path)) return Load(path);
    *this = Settings();
    return false;
}

bool Settings::Load(const std::string& path) {
    *this = Settings();
    // The reset above drops the old values, secrets and reported names together, so a reload can
    // warn again. path_ must be set before Parse and LoadSecrets, which both use it. A secrets
    // file that cannot be read is logged but does not make Load fail.
    path_ = path;
    std::string text;
    if (!ReadFile(path, text)) {
        const char* why = Exists(path) ? "could not be read" : "does not exist";
        Log::Error("Settings: the settings file " + path + " " + why + "; defaults are used");
        return false;
    }
    if (!Parse(text)) {
        values_.clear();
        return false;
    }
    LoadSecrets();
    return true;
}

bool Settings::Parse(const std::string& text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        Log::Error("Settings: " + path_ + " is not valid JSON (" + Position(text, error.byte) +
                   "); defaults are used");
        return false;
    } catch (const Json::exception&) {
        // A number too large for a double ("1e999") is out of range, not a syntax error.
        Log::Error("Settings: " + path_ + " holds a number out of range; defaults are used");
        return false;
    }
    if (!root.is_object()) {
        Log::Error("Settings: " + path_ + " must hold one JSON object of settings; defaults are used");
        return false;
    }
    // Integers are tested before is_number, which is true for them as well. An unsigned value
    // above LLONG_MAX does not fit long long and is kept as a double, for instance
    // 9223372036854775808. Null, arrays and objects are skipped with a warning that names the key
    // but not the content.
    for (const auto& [key, value] : root.items()) {
        if (value.is_boolean())
            values_.emplace(key, value.get<bool>());
        else if (value.is_number_integer() &&
                 !(value.is_number_unsigned() && value.get<unsigned long long>() > LLONG_MAX))
            values_.emplace(key, value.get<long long>());
        else if (value.is_number())
            values_.emplace(key, value.get<double>());
        else if (value.is_string())
            values_.emplace(key, value.get<std::string>());
        else
            Log::Warning("Settings: \"" + key + "\" in " + path_ +
                         " is not a string, number or boolean; it was ignored");
    }
    return true;
}

void Settings::LoadSecrets() {
    // A missing, non-string or empty "secretsFile" means no secrets file, without a log line.
    const std::string* name = Find("secretsFile") ? std::get_if<std::string>(Find("secretsFile")) : nullptr;
    if (!name || name->empty()) return;
    fs::path secretsPath(*name);
    // With path_ "deploy/settings.json", the name "secrets.env" gives "deploy/secrets.env".
    if (secretsPath.is_relative()) secretsPath = fs::path(path_).parent_path() / secretsPath;
    std::string text;
    if (!ReadFile(secretsPath.string(), text)) {
        Log::Error("Settings: the secrets file " + secretsPath.string() +
                   " could not be read; secrets come from the environment only");
        return;
    }
    ReadSecretLines(secretsPath.string(), text, secrets_);
}

const Settings::Value* Settings::Find(std::string_view key) const {
    // The map's transparent comparator looks the view up without building a string. The pointer
    // returned holds until the next load replaces the map.
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void Settings::ReportWrongType(std::string_view key, const char* wanted) const {
    // emplace reports false in .second for a key already in the set, which limits the warning to
    // one per key between loads. The set is mutable, so even const getters may write to the
    // object.
    if (!reported_.emplace(key).second) return;
    Log::Warning("Settings: \"" + std::string(key) + "\" is not " + wanted + "; the default is used");
}

bool Settings::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    if (!value) return std::string(defaultValue);
    if (const auto* s = std::get_if<std::string>(value)) return *s;
    ReportWrongType(key, "a string");
    return std::string(defaultValue);
}

long long Settings::GetInt(std::string_view key, long long defaultValue) const {
    const Value* value = Find(key);
    if (!value) return defaultValue;
    if (const auto* i = std::get_if<long long>(value)) return *i;
    const auto* d = std::get_if<double>(value);
    // A double is accepted only when it is whole: 1e3 gives 1000, while 2.5 is reported and gives
    // the default. The bound lies below LLONG_MAX (about 9.22e18), because casting a double
    // outside the range of long long is undefined.
    if (d && std::trunc(*d) == *d && std::fabs(*d) < 9.0e18) return static_cast<long long>(*d);
    ReportWrongType(key, "a whole number");
    return defaultValue;
}

double Settings::GetDouble(std::string_view key, double defaultValue) const {
    const Value* value = Find(key);
    if (!value) return defaultValue;
    if (const auto* d = std::get_if<double>(value)) return *d;
    if (const auto* i = std::get_if<long long>(value)) return static_cast<double>(*i);
    ReportWrongType(key, "a number");
    return defaultValue;
}

bool Settings::GetBool(std::string_view key, bool defaultValue) const {
    const Value* value = Find(key);
    if (!value) return defaultValue;
    // Numbers are not converted: 1 or 0 counts as a wrong type here.
    if (const auto* b = std::get_if<bool>(value)) return *b;
    ReportWrongType(key, "true or false");
    return defaultValue;
}

std::string Settings::GetSecret(std::string_view name, std::string_view envVar) const {
    if (!envVar.empty()) {
        // The view is copied because getenv needs a terminated string. The environment is read
        // again on each call, and a variable set to nothing falls through to the secrets file.
        const char* fromEnv = std::getenv(std::string(envVar).c_str());
        if (fromEnv && *fromEnv) return fromEnv;
    }
    auto it = secrets_.find(name);
    if (it != secrets_.end()) return it->second;
    // The "secret:" prefix keeps this entry apart from a setting of the same name in the shared
    // set. A secret present with an empty value was already returned above, without a warning.
    if (reported_.emplace("secret:" + std::string(name)).second) {
        std::string where = envVar.empty() ? std::string() : "set " + std::string(envVar) + " or ";
        std::string misplaced =
            Has(name) ? " (it is in the settings file, which is never read for secrets)" : "";
        Log::Warning("Settings: the secret \"" + std::string(name) + "\" is not configured" + misplaced +
                     "; " + where + "add it to the secrets file");
    }
    return {};
}

}  // namespace engine
