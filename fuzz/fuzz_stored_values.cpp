// Values read back from the preference store: the progress loader over a store filled from the
// input, and the cipher of guarded values. Input lines: "key=value" is saved guarded (with its
// enciphered shadow), "!key=value" written as it stands (a shadow that may not match), "#key=N"
// as an integer.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzQuiet.h"
#include "engine/platform/PreferenceStore.h"
#include "meta/ProgressLoader.h"
#include "meta/SaveLoadData.h"

using Korvane::Dashvale::ProgressLoader;
using Korvane::Dashvale::SaveLoadData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    static const bool inMemory = [] {
        engine::PreferenceStore::SetDefaultPath(":memory:");
        return true;
    }();
    (void)inMemory;
    engine::PreferenceStore& store = engine::PreferenceStore::Default();
    store.DeleteAll();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == text.npos ? std::string_view() : text.substr(end + 1);
        std::size_t eq = line.find('=');
        if (eq == line.npos || eq == 0) continue;
        std::string_view key = line.substr(0, eq);
        std::string_view value = line.substr(eq + 1);
        if (key[0] == '!') {
            store.SetString(key.substr(1), value);
        } else if (key[0] == '#') {
            store.SetInt(key.substr(1),
                         static_cast<int>(std::strtol(std::string(value).c_str(), nullptr, 10)));
        } else {
            SaveLoadData::SaveData(key, value, true);
            // A value of the cipher's alphabet reads back as it was saved (one with other
            // characters never verifies: its shadow drops them, by design).
            const bool inAlphabet = std::all_of(value.begin(), value.end(), [](char c) {
                return std::find(SaveLoadData::banKyTu.begin(), SaveLoadData::banKyTu.end(), c) !=
                       SaveLoadData::banKyTu.end();
            });
            if (inAlphabet && SaveLoadData::LoadData(key, true) != value) std::abort();
        }
    }
    ProgressLoader::Run();
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    (void)SaveLoadData::GiaiMaVigenere(all, SaveLoadData::khoaBiMat);
    (void)SaveLoadData::ViTriPhanTuKhoa(all, "Rk4wQz");
    return 0;
}
