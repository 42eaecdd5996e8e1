/*
 * Turns sound recipes into audio clips and keeps them at two levels, a map in memory and files in
 * a cache folder. GetClip looks in the map, then finds the recipe and passes it to Make, which
 * tries the cache and synthesises only when that gives nothing. A cached file is matched by a key
 * hashed from the recipe's notes and settings, so an edited recipe stops matching its old file.
 * FillModules and ExportAll both go through GetClip, so they share its clips and its counters.
 */
#include "content/sound/GameSounds.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <span>
#include <string>

#include "content/sound/ChaserSoundRecipes.h"
#include "content/sound/InterfaceSoundRecipes.h"
#include "content/sound/MusicRecipes.h"
#include "content/sound/RunSoundRecipes.h"
#include "engine/core/Log.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// Bumped when what a recipe means changes outside its notes (the rendering, the file layout).
// 2: band-limited oscillators, DC-free clips, peaks at most -3 dBFS.
constexpr uint32_t kFormatVersion = 2;

// Order matters if two books use the same name, because Recipe returns the first match. A new book
// needs its own entry here and a larger array size.
std::array<std::span<const SoundRecipe>, 4> Books() {
    return {InterfaceSoundRecipes::List(), RunSoundRecipes::List(), ChaserSoundRecipes::List(),
            MusicRecipes::List()};
}

// Takes the running hash as `h` and returns it updated, so calls can be chained over several
// fields. The bytes are hashed as they lie in memory, which makes number fields depend on the
// machine's byte order.
uint64_t Fnv(uint64_t h, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= bytes[i];
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t Fnv(uint64_t h, std::string_view text) {
    return Fnv(h, text.data(), text.size());
}

// The noise of each sound has its own seed, so changing one recipe leaves the others' alone.
uint32_t SeedFor(std::string_view name) {
    auto h = static_cast<uint32_t>(Fnv(1469598103934665603ull, name));
    // Keeps the low 32 bits of the hash and replaces 0 with 1, so a seed is never zero.
    return h ? h : 1u;
}

// Covers what shapes the rendered clip: format version, sample rate, noise seed, level, clip name
// and the composed notes. The recipe's name enters through its seed. `kind` is left out, so
// changing it alone keeps the cached file in use.
uint64_t KeyFor(const SoundRecipe& recipe, const ToneScript& script) {
    uint64_t h = 1469598103934665603ull;
    const uint32_t format[] = {kFormatVersion, static_cast<uint32_t>(GameSounds::kSampleRate),
                               SeedFor(recipe.name)};
    h = Fnv(h, format, sizeof format);
    h = Fnv(h, &recipe.level, sizeof recipe.level);
    h = Fnv(h, recipe.clipName);
    uint64_t notes = script.Hash();
    return Fnv(h, &notes, sizeof notes);
}

struct ModulesField {
    engine::AudioClipPtr* clip;
    std::string_view name;
};

// Pairs each static clip field of Modules with the recipe that fills it. The count must equal the
// number of rows: with fewer rows the remaining entries would hold null pointers, which
// FillModules would write through.
const std::array<ModulesField, 24>& ModulesFields() {
    static const std::array<ModulesField, 24> fields{{
        {&Modules::audioBackgrond, "audioBackgrond"},
        {&Modules::audioRoadBonus, "audioRoadBonus"},
        {&Modules::audioButton, "audioButton"},
        {&Modules::audioTapPlay, "audioTapPlay"},
        {&Modules::audioOpenBox, "audioOpenBox"},
        {&Modules::audioSwipeMove, "audioSwipeMove"},
        {&Modules::audioSwipeUp, "audioSwipeUp"},
        {&Modules::audioSwipeDown, "audioSwipeDown"},
        {&Modules::audioUpSkis, "audioUpSkis"},
        {&Modules::audioCollider, "audioCollider"},
        {&Modules::audioColliderDie, "audioColliderDie"},
        {&Modules::audioSurprise, "audioSurprise"},
        {&Modules::audioShowMessage, "audioShowMessage"},
        {&Modules::audioRocket, "audioRocket"},
        {&Modules::audioCable, "audioCable"},
        {&Modules::audioTrapoline, "audioTrapoline"},
        {&Modules::audioBrokenGlass, "audioBrokenGlass"},
        {&Modules::audioParReborn, "audioParReborn"},
        {&Modules::audioParColSkis, "audioParColSkis"},
        {&Modules::audioBonusText, "audioBonusText"},
        {&Modules::audioEatBonusBox, "audioEatBonusBox"},
        {&Modules::audioPoStart, "audioPoStart"},
        {&Modules::audioPoNear, "audioPoNear"},
        {&Modules::audioPoFar, "audioPoFar"},
    }};
    return fields;
}

}  // namespace

GameSounds::GameSounds() : GameSounds(SoundCache::DefaultFolder()) {}

GameSounds::GameSounds(std::string cacheFolder) : cache_(std::move(cacheFolder)) {}

GameSounds& GameSounds::Shared() {
    static GameSounds instance;
    return instance;
}

std::vector<std::string_view> GameSounds::Names() {
    std::vector<std::string_view> names;
    for (std::span<const SoundRecipe> book : Books())
        for (const SoundRecipe& recipe : book) names.push_back(recipe.name);
    return names;
}

const SoundRecipe* GameSounds::Recipe(std::string_view name) {
    for (std::span<const SoundRecipe> book : Books())
        for (const SoundRecipe& recipe : book)
            if (recipe.name == name) return &recipe;
    return nullptr;
}

engine::AudioClipPtr GameSounds::GetClip(std::string_view name) {
    // The map compares with std::less<>, so a string_view is looked up without building a string.
    if (auto found = clips_.find(name); found != clips_.end()) return found->second;
    const SoundRecipe* recipe = Recipe(name);
    if (!recipe) {
        engine::Log::Error("GameSounds: no sound is called '" + std::string(name) + "'");
        return nullptr;
    }
    engine::AudioClipPtr clip = Make(*recipe);
    // Failures are not remembered, so asking again for a sound that could not be made tries again.
    if (clip) clips_.emplace(std::string(name), clip);
    return clip;
}

engine::AudioClipPtr GameSounds::Make(const SoundRecipe& recipe) {
    ToneScript script;
    // Composing happens even when the file is cached, since both the key and the expected frame
    // count come from the notes. Only the rendering is saved.
    recipe.compose(script);
    const uint64_t key = KeyFor(recipe, script);
    const std::string clipName(recipe.clipName);
    SoundCache::Lookup lookup = SoundCache::Lookup::Missing;
    engine::AudioClipPtr clip =
        cache_.Load(recipe.name, key, clipName, kSampleRate, script.FrameCount(kSampleRate), lookup);
    if (clip) {
        ++stats_.loaded;
        return clip;
    }
    // A merely missing file is the normal first run and passes silently; only a damaged one is
    // logged and counted. The count rises before rendering, so it includes a replacement that then
    // fails.
    if (lookup == SoundCache::Lookup::Damaged) {
        engine::Log::Warning("GameSounds: the cached '" + std::string(recipe.name) +
                             "' is damaged; making it again");
        ++stats_.replaced;
    }
    clip = script.Render(clipName, kSampleRate, SeedFor(recipe.name), recipe.level);
    if (!clip) {
        engine::Log::Error("GameSounds: '" + std::string(recipe.name) + "' made no sound");
        return nullptr;
    }
    ++stats_.generated;
    cache_.Store(recipe.name, key, *clip);
    return clip;
}

void GameSounds::FillModules() {
    auto started = std::chrono::steady_clock::now();
    Stats before = stats_;
    // A sound that cannot be made leaves null in its field, overwriting any earlier clip.
    for (const ModulesField& field : ModulesFields()) *field.clip = GetClip(field.name);
    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    // Comparing with the counters saved at the start limits the log to this call's work, and a run
    // served wholly from memory or cache logs nothing.
    if (stats_.generated > before.generated)
        engine::Log::Info("GameSounds: " + std::to_string(stats_.generated - before.generated) + " made, " +
                          std::to_string(stats_.loaded - before.loaded) + " read from the cache in " +
                          std::to_string(ms.count()) + " ms");
}

bool GameSounds::ExportAll(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = !error;
    for (std::string_view name : Names()) {
        engine::AudioClipPtr clip = GetClip(name);
        std::string path = (std::filesystem::path(folder) / (std::string(name) + ".wav")).string();
        // `ok` stands last so that one failure does not stop the remaining files from being saved.
        // A clip that could not be made also turns the result false.
        ok = clip && clip->SaveWav(path) && ok;
    }
    return ok;
}

}  // namespace Korvane::Dashvale
