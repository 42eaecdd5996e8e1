/*
 * Keeps rendered clips on disk as WAV files and gives one back only after its size, header and
 * format have been checked. Load and Store reach the same file through PathFor, which builds the
 * path from folder, sound name and recipe key, so a changed key looks for a different file. Store
 * clears out the sound's other files once the new one is written. The folder name is the only
 * state, and it never changes in the code here.
 */
#include "content/sound/SoundCache.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/StoragePaths.h"

namespace Korvane::Dashvale {
namespace {

namespace fs = std::filesystem;

// The layout AudioClip::SaveWav writes: a 44-byte header, then 16-bit samples.
constexpr size_t kWavHeader = 44;
constexpr size_t kBytesPerFrame = 2;

// Sixteen zero-padded digits and the terminator fill the 17 bytes exactly: key 255 gives
// "00000000000000ff".
std::string Hex(uint64_t key) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(key));
    return text;
}

bool ReadAll(const std::string& path, std::vector<char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The size test comes first because it guarantees the bytes that the two tag checks read. For 1000
// frames the file must hold exactly 2044 bytes, so a truncated one fails here.
bool LooksWhole(const std::vector<char>& bytes, size_t frames) {
    return bytes.size() == kWavHeader + frames * kBytesPerFrame &&
           std::string_view(bytes.data(), 4) == "RIFF" && std::string_view(bytes.data() + 8, 4) == "WAVE";
}

}  // namespace

SoundCache::SoundCache(std::string folder) : folder_(std::move(folder)) {}

std::string SoundCache::DefaultFolder() {
    // An absolute $XDG_CACHE_HOME keeps the desktop's cache convention (and lets tests point
    // the cache at a folder of their own); relative values are to be ignored, as the XDG rules
    // say. Otherwise the cache lives with everything else the game writes.
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && *cacheHome == '/') return (fs::path(cacheHome) / "dashvale" / "sounds").string();
    return engine::StoragePaths::PrefFolder() + "sounds";
}

std::string SoundCache::PathFor(std::string_view name, uint64_t key) const {
    return (fs::path(folder_) / (std::string(name) + "-" + Hex(key) + ".wav")).string();
}

engine::AudioClipPtr SoundCache::Load(std::string_view name, uint64_t key, const std::string& clipName,
                                      int sampleRate, size_t frames, Lookup& result) const {
    result = Lookup::Missing;
    if (folder_.empty()) return nullptr;
    std::string path = PathFor(name, key);
    std::error_code error;
    if (!fs::exists(path, error)) return nullptr;
    // From here a file is known to exist, so each failing check below returns null with Damaged
    // still set.
    result = Lookup::Damaged;
    std::vector<char> bytes;
    if (!ReadAll(path, bytes) || !LooksWhole(bytes, frames)) return nullptr;
    engine::AudioClipPtr clip = engine::AudioClip::FromWavMemory(clipName, bytes.data(), bytes.size());
    // The byte count alone cannot prove the format: 1000 mono frames take as many bytes as 500
    // stereo ones.
    if (!clip || clip->channels() != 1 || clip->frequency() != sampleRate || clip->samples() != frames)
        return nullptr;
    result = Lookup::Hit;
    return clip;
}

bool SoundCache::Store(std::string_view name, uint64_t key, const engine::AudioClip& clip) const {
    if (folder_.empty()) return false;
    std::error_code error;
    fs::create_directories(folder_, error);
    // The error code is tested, not the return value, which is also false when the folder already
    // exists.
    if (error) {
        engine::Log::Warning("SoundCache: cannot create '" + folder_ + "': " + error.message());
        return false;
    }
    std::string path = PathFor(name, key);
    if (!clip.SaveWav(path)) return false;
    // Runs only after a successful save, so a failed one leaves the older files in place.
    RemoveOtherVersions(name, path);
    return true;
}

void SoundCache::RemoveOtherVersions(std::string_view name, const std::string& keep) const {
    // Sound names hold no '-', so "<name>-" starts this sound's files and no other's.
    const std::string prefix = std::string(name) + "-";
    const std::string kept = fs::path(keep).filename().string();
    // Paths are gathered first and deleted afterwards, so the folder does not change under the
    // iterator. Failed removals are ignored.
    std::vector<fs::path> stale;
    std::error_code error;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        std::string file = it->path().filename().string();
        bool ours = file.starts_with(prefix) && (file.ends_with(".wav") || file.ends_with(".wav.tmp"));
        if (ours && file != kept) stale.push_back(it->path());
    }
    for (const fs::path& path : stale) fs::remove(path, error);
}

}  // namespace Korvane::Dashvale
