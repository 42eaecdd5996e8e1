#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/sound/SoundCache.h"
#include "content/sound/SoundRecipe.h"
#include "engine/audio/AudioClip.h"

namespace Korvane::Dashvale {

// Every sound the game plays, synthesised from its recipe the first time it is asked for and
// kept in the cache folder, so later starts read files instead of synthesising.
//
// Names are the clip fields of Modules ("audioButton", "audioBackgrond", ...) plus "coin" (its
// clip is named "EatCoin", the name the coin-pitch rule looks for), "key", "powerUp" and
// "horn". Nothing here throws; a cache that cannot be read or written only costs time. Use it
// from the game's thread.
class GameSounds {
  public:
    static constexpr int kSampleRate = 44100;

    struct Stats {
        int generated = 0;  // synthesised (no usable cached file)
        int loaded = 0;     // read from the cache
        int replaced = 0;   // cached files found damaged and written again
    };

    // The user's cache folder; an empty folder keeps nothing on disk.
    GameSounds();
    explicit GameSounds(std::string cacheFolder);
    // The game's instance, caching in the user's cache folder.
    static GameSounds& Shared();

    // Null, with a log line, for a name without a recipe.
    engine::AudioClipPtr GetClip(std::string_view name);
    static std::vector<std::string_view> Names();
    static const SoundRecipe* Recipe(std::string_view name);

    // Puts a clip in every sound field of Modules (making them now if need be).
    void FillModules();
    // Writes every sound as "<name>.wav" into `folder` (made if missing), for listening.
    // False when a file could not be written.
    bool ExportAll(const std::string& folder);

    const Stats& stats() const { return stats_; }
    const std::string& cacheFolder() const { return cache_.folder(); }

  private:
    engine::AudioClipPtr Make(const SoundRecipe& recipe);

    SoundCache cache_;
    Stats stats_;
    std::map<std::string, engine::AudioClipPtr, std::less<>> clips_;
};

}  // namespace Korvane::Dashvale
