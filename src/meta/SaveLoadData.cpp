/*
 * Stores progress values in the clear and, for guarded ones, adds a shadow enciphered with a
 * repeating-key shift over banKyTu. Loading deciphers the shadow and returns the value only if the
 * two agree. Both directions share Shift, and both first make sure that khoaBiMat belongs to the
 * current store file.
 */
#include "meta/SaveLoadData.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/PreferenceStore.h"

namespace Korvane::Dashvale {
namespace {

constexpr int kAlphabetSize = static_cast<int>(SaveLoadData::banKyTu.size());
constexpr size_t kDeviceKeyLength = 5;

// Equal sizes plus exactly one hit per expected character prove that banKyTu is a permutation, so
// PositionOf is unambiguous and every shift can be undone.
constexpr bool IsAlphabetComplete() {
    constexpr std::string_view expected =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-/;,.";
    if (expected.size() != SaveLoadData::banKyTu.size()) return false;
    for (char wanted : expected) {
        int seen = 0;
        for (char c : SaveLoadData::banKyTu) seen += c == wanted;
        if (seen != 1) return false;
    }
    return true;
}
static_assert(IsAlphabetComplete(), "the cipher alphabet must hold each of its 67 characters once");

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Default();
}

std::string ShadowKey(std::string_view varName) {
    std::string key(varName);
    key += SaveLoadData::kShadowSuffix;
    return key;
}

}  // namespace

void SaveLoadData::UseDeviceKey() {
    // Recorded before the identifier is checked, so a failure is logged once per store file rather
    // than on every guarded access.
    keyedStore_ = Store().Path();
    std::string id = engine::Device::Instance().UniqueIdentifier();
    if (id.size() < kDeviceKeyLength) {
        engine::Log::Error(
            "SaveLoadData: the device gave no usable identifier; saved values keep the built-in key");
        return;
    }
    khoaBiMat = id.substr(0, kDeviceKeyLength);
}

void SaveLoadData::EnsureDeviceKey() {
    if (keyedStore_ != Store().Path()) UseDeviceKey();
}

void SaveLoadData::SaveData(std::string_view varName, std::string_view data, bool MaHoa) {
    auto& store = Store();
    store.SetString(varName, data);
    if (MaHoa) {
        EnsureDeviceKey();
        store.SetString(ShadowKey(varName), MaHoaVigenere(data, khoaBiMat));
    }
    // One save covers both the value and its shadow.
    store.Save();
}

std::string SaveLoadData::LoadData(std::string_view varName, bool MaHoa) {
    auto& store = Store();
    std::string value = store.GetString(varName, "");
    if (!MaHoa) return value;
    EnsureDeviceKey();
    std::string shadow = store.GetString(ShadowKey(varName), "");
    if (value.empty() || shadow.empty()) return "";
    // Shift drops characters outside the alphabet, so a guarded value containing a space, for
    // instance, never matches its shadow and reads as missing. An empty result therefore means
    // absent, empty or unverified alike.
    return GiaiMaVigenere(shadow, khoaBiMat) == value ? value : "";
}

void SaveLoadData::DeleteVar(std::string_view varName) {
    auto& store = Store();
    store.DeleteKey(varName);
    // The shadow goes with its value, so no stale copy stays behind.
    store.DeleteKey(ShadowKey(varName));
    store.Save();
}

void SaveLoadData::DeleteAllVar(std::string_view /*varName*/) {
    auto& store = Store();
    store.DeleteAll();
    store.Save();
}

int SaveLoadData::PositionOf(char c) {
    for (int i = 0; i < kAlphabetSize; ++i)
        if (banKyTu[static_cast<size_t>(i)] == c) return i;
    return -1;
}

std::vector<int> SaveLoadData::ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa) {
    const size_t length = chuoi.size();
    std::vector<int> shifts(length, 0);
    // An empty key shifts nothing (there is nothing to repeat).
    if (khoa.empty()) return shifts;
    size_t filled = 0;
    for (size_t i = 0; i < length; ++i) {
        int position = PositionOf(khoa[i % khoa.size()]);
        // Usable shifts are packed to the front: key "M 7" over three characters gives 1, 2, 0,
        // because the space has no position.
        if (position >= 0) shifts[filled++] = position;
    }
    return shifts;
}

std::string SaveLoadData::Shift(std::string_view text, std::string_view khoa, int direction) {
    std::string out;
    out.reserve(text.size());
    // The shifts of ViTriPhanTuKhoa, drawn one by one instead of into a list: the key's
    // characters outside the alphabet are skipped, and past the last usable one a shift is 0.
    size_t keyAt = 0;
    auto nextShift = [&]() {
        // The key is read for at most text.size() characters, skipped ones included, which gives
        // the same shifts as ViTriPhanTuKhoa.
        while (!khoa.empty() && keyAt < text.size()) {
            const int position = PositionOf(khoa[keyAt++ % khoa.size()]);
            if (position >= 0) return position;
        }
        return 0;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        // A shift is used up even when the text character is then dropped.
        const int shift = nextShift();
        int position = PositionOf(text[i]);
        if (position < 0) continue;
        int shifted = (position + direction * shift) % kAlphabetSize;
        // In C++ the remainder of a negative number is negative. Enciphering 't' (66) with shift 1
        // gives 67 % 67 = 0, 'q'; deciphering gives -1, which becomes 66 again.
        if (shifted < 0) shifted += kAlphabetSize;
        out += banKyTu[static_cast<size_t>(shifted)];
    }
    return out;
}

std::string SaveLoadData::MaHoaVigenere(std::string_view banro, std::string_view khoa) {
    return Shift(banro, khoa, +1);
}

std::string SaveLoadData::GiaiMaVigenere(std::string_view banma, std::string_view khoa) {
    return Shift(banma, khoa, -1);
}

int SaveLoadData::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void SaveLoadData::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

void SaveLoadData::Flush() {
    Store().Save();
}

}  // namespace Korvane::Dashvale
