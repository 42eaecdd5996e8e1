#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Korvane::Dashvale {

// Generated sounds kept as WAV files so later starts only read them. A file is named after
// its sound and a key of its recipe ("audioButton-0123456789abcdef.wav"); a changed recipe has
// a new key, so its old file is never read again and is removed when the new one is written.
class SoundCache {
  public:
    enum class Lookup : unsigned char { Missing, Hit, Damaged };

    // An empty folder keeps nothing (every lookup misses, every store is skipped).
    explicit SoundCache(std::string folder);
    // $XDG_CACHE_HOME/dashvale/sounds when that is an absolute path, else "sounds" in the
    // game's preference folder (engine::StoragePaths).
    static std::string DefaultFolder();

    const std::string& folder() const { return folder_; }
    std::string PathFor(std::string_view name, uint64_t key) const;

    // The stored clip when its file is whole and of the expected shape (mono, this rate, this
    // many frames), named `clipName`; otherwise null and `result` says whether a file was there.
    engine::AudioClipPtr Load(std::string_view name, uint64_t key, const std::string& clipName,
                              int sampleRate, size_t frames, Lookup& result) const;
    // Writes the clip and removes the sound's files of other keys. False when it cannot.
    bool Store(std::string_view name, uint64_t key, const engine::AudioClip& clip) const;

  private:
    void RemoveOtherVersions(std::string_view name, const std::string& keep) const;

    std::string folder_;
};

}  // namespace Korvane::Dashvale
