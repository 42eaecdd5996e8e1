// dashvale-store-trial: the two halves of one trial of tools/kill-trials.sh.
//   dashvale-store-trial write PATH [MAX]   saves progress the way the game does (guarded coin and
//       key counts, a plain launch count), printing each value once its save has returned; it
//       stops after MAX saves (default 100000) unless it is killed first.
//   dashvale-store-trial check PATH REPORTED   opens the store as the next launch would and
//       prints "coins C keys K launches L". Exit 0: all values there and none below REPORTED;
//       1: a value went backwards or lost its guard; 2: the store was damaged (reported or moved
//       aside); 3: bad usage.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/CommandLineNumber.h"
#include "engine/platform/PreferenceStore.h"
#include "meta/SaveLoadData.h"

namespace {

using Korvane::Dashvale::SaveLoadData;

constexpr int kLost = 1, kDamaged = 2, kUsage = 3;

// A guarded count as the game reads it: nullopt when missing or when its shadow does not match.
std::optional<long long> Guarded(const char* key) {
    const std::string text = SaveLoadData::LoadData(key, true);
    if (text.empty()) return std::nullopt;
    return std::atoll(text.c_str());
}

int Write(long long max) {
    engine::PreferenceStore& store = engine::PreferenceStore::Default();
    long long n = Guarded("SaveCoin").value_or(0);
    for (long long i = 0; i < max; ++i) {
        ++n;
        SaveLoadData::SaveData("SaveCoin", std::to_string(n), true);
        SaveLoadData::SaveData("SaveKey", std::to_string(n), true);
        store.SetInt("SaveTotalUseGame", static_cast<int>(n % 1000000000));
        if (!store.Save()) return kDamaged;
        std::printf("%lld\n", n);
        std::fflush(stdout);
    }
    return 0;
}

bool AnythingAside(const std::string& path) {
    const std::filesystem::path file(path);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec))
        if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged-")) return true;
    return false;
}

int Check(const std::string& path, long long reported) {
    int errors = 0;
    engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) {
            ++errors;
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        }
    });
    engine::PreferenceStore& store = engine::PreferenceStore::Default();
    const std::optional<long long> coins = Guarded("SaveCoin"), keys = Guarded("SaveKey");
    const long long launches = store.GetInt("SaveTotalUseGame", 0);
    std::printf("coins %lld keys %lld launches %lld\n", coins.value_or(-1), keys.value_or(-1), launches);
    if (errors > 0 || AnythingAside(path)) return kDamaged;
    const long long floor = reported % 1000000000;
    if (reported > 0 && (!coins || !keys || *coins < reported || *keys < reported || launches < floor))
        return kLost;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if ((mode != "write" && mode != "check") || argc < 3 || argc > 4 || (mode == "check" && argc != 4)) {
        std::fprintf(stderr, "usage: dashvale-store-trial write PATH [MAX] | check PATH REPORTED\n");
        return kUsage;
    }
    const std::string path = argv[2];
    std::string error;
    std::optional<std::int64_t> number = 100000;
    if (argc == 4)
        number = engine::CommandLineNumber::Integer(mode == "write" ? "MAX" : "REPORTED", argv[3], 0,
                                                    INT64_MAX / 2, error);
    if (!number) {
        std::fprintf(stderr, "dashvale-store-trial: %s\n", error.c_str());
        return kUsage;
    }
    engine::PreferenceStore::SetDefaultPath(path);
    return mode == "write" ? Write(*number) : Check(path, *number);
}
