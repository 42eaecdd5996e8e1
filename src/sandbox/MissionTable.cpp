#include "sandbox/MissionTable.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/AssetReader.h"
#include "net/JsonValue.h"

namespace Sandbox {
namespace {

namespace fs = std::filesystem;
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
constexpr const char* kRelative = "missions/table.json";

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Days since 1970-01-01 of the local calendar date of `now`.
long long LocalDay(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    std::tm midnight{};
    midnight.tm_year = local.tm_year;
    midnight.tm_mon = local.tm_mon;
    midnight.tm_mday = local.tm_mday;
    // As UTC, so the count does not jump with summer time.
    return static_cast<long long>(timegm(&midnight)) / 86400;
}

}  // namespace

std::string MissionTable::DefaultPath() {
    const std::string path = engine::AssetReader::Shipped().PathOf(kRelative);
    return Exists(path) ? path : std::string();
}

bool MissionTable::LoadFile(const std::string& path, std::string* error) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        if (error) *error = ec ? "cannot read " + path : path + " is larger than 1 MiB";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    return LoadText(text.str(), error);
}

bool MissionTable::LoadText(const std::string& json, std::string* error) {
    std::string why;
    std::optional<NetWork::JsonValue> root = NetWork::JsonValue::Parse(json, &why);
    if (!root || !root->IsObject()) {
        if (error)
            *error =
                root ? "the mission table is not a JSON object" : "the mission table is not JSON: " + why;
        return false;
    }
    std::map<std::string, std::vector<std::string>> tables;
    for (size_t i = 0; i < root->Size(); ++i) {
        const NetWork::JsonValue& list = root->At(i);
        if (!list.IsArray()) {
            if (error) *error = "the table \"" + root->KeyAt(i) + "\" is not a list";
            return false;
        }
        std::vector<std::string>& records = tables[root->KeyAt(i)];
        for (size_t r = 0; r < list.Size(); ++r) {
            if (!list.At(r).IsString()) {
                if (error) *error = "the table \"" + root->KeyAt(i) + "\" holds something other than texts";
                return false;
            }
            records.push_back(list.At(r).AsString());
        }
    }
    std::lock_guard lock(mutex_);
    tables_ = std::move(tables);
    return true;
}

void MissionTable::SetTable(const std::string& name, std::vector<std::string> records) {
    std::lock_guard lock(mutex_);
    tables_[name] = std::move(records);
}

void MissionTable::SetClock(Clock clock) {
    std::lock_guard lock(mutex_);
    clock_ = std::move(clock);
}

std::optional<std::string> MissionTable::Today(const std::string& table) const {
    std::lock_guard lock(mutex_);
    auto found = tables_.find(table);
    if (found == tables_.end() || found->second.empty()) return std::nullopt;
    const std::time_t now = clock_ ? clock_() : std::time(nullptr);
    const long long day = LocalDay(now);
    const auto count = static_cast<long long>(found->second.size());
    return found->second[static_cast<size_t>(((day % count) + count) % count)];
}

}  // namespace Sandbox
