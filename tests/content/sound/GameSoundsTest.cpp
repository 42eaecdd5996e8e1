/*
 * Holds the generated sounds to measurable limits: names, lengths, level, offset, edges, loop
 * seams, exported files and repeatability. The fixture makes each clip once in SetUpTestSuite and
 * notes the error count on either side, and its tests then read that one shared GameSounds through
 * GetClip. The tests outside the fixture build their own instances, because they compare two
 * generations, write files or count errors themselves. Mean, Peak and Rms reduce sample data to
 * the numbers that are held against the limits below.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SoundTestFolder.h"
#include "Spectrogram.h"
#include "content/sound/GameSounds.h"
#include "engine/core/Log.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using engine::AudioClip;
using engine::AudioClipPtr;

// Both ends are allowed, and the recipe's kind decides which pair a clip is held to.
constexpr float kEffectMin = 0.05f, kEffectMax = 1.2f;
constexpr float kMusicMin = 8.0f, kMusicMax = 16.0f;
// -40 dB: a first or last sample above it is heard as a click.
constexpr float kSilentEdge = 0.01f;
// An offset of half a percent of full scale: inaudible, and no headroom worth speaking of.
constexpr double kMostOffset = 0.005;
// -3 dBFS: the mixer's headroom starts from there.
const float kMostPeak = std::pow(10.0f, -3.0f / 20.0f);

// The data must not be empty: the division by its size would give NaN. Summing in double keeps the
// rounding of many small additions far below the offset being looked for.
double Mean(const std::vector<float>& d) {
    double sum = 0.0;
    for (float v : d) sum += v;
    return sum / static_cast<double>(d.size());
}

// Taken over absolute values, so a deep negative swing counts like a positive one. A clip without
// samples gives 0.
float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.data()) peak = std::max(peak, std::abs(s));
    return peak;
}

// Covers from up to but not including to, which must not exceed the data's size. An empty range
// gives 0 instead of a division by zero. For 0.3 and -0.4 the squares sum to 0.25, their mean is
// 0.125 and the result about 0.354.
float Rms(const std::vector<float>& data, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(data[i]) * data[i];
    return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0.0f;
}

// A file that cannot be opened gives an empty vector, just as an empty file does, so two equal
// results prove nothing until one is known not to be empty.
std::vector<char> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One generation shared by the tests that only look at the clips.
class GameSoundsClips : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Only the difference between the two counts matters: tests that ran earlier in the same
        // process may have logged errors of their own.
        errorsBefore = engine::Log::ErrorCount();
        sounds = std::make_unique<GameSounds>("");
        for (std::string_view name : GameSounds::Names()) sounds->GetClip(name);
        errorsAfter = engine::Log::ErrorCount();
    }
    // Frees the sounds when the suite ends instead of leaving them to static destruction at
    // program exit.
    static void TearDownTestSuite() { sounds.reset(); }

    static inline std::unique_ptr<GameSounds> sounds;
    static inline int errorsBefore = 0, errorsAfter = 0;
};

TEST_F(GameSoundsClips, EveryModulesSoundFieldIsFilledWithItsClip) {
    struct Field {
        AudioClipPtr* clip;
        const char* name;
    };
    const Field fields[] = {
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
    };
    // The fields are global, so a clip left by an earlier test could hide a field that FillModules
    // misses.
    for (const Field& f : fields) f.clip->reset();
    sounds->FillModules();
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(*f.clip);
        EXPECT_EQ((*f.clip)->name, f.name);
        // Compares the pointers, not the samples: the field and a later GetClip must share one
        // object.
        EXPECT_EQ(*f.clip, sounds->GetClip(f.name)) << "the field holds another clip than its name gives";
    }
    // Leaves the globals empty, so no later test finds clips it did not put there.
    for (const Field& f : fields) f.clip->reset();
}

TEST_F(GameSoundsClips, ThePickUpSoundsExistAndTheCoinCarriesTheNameOfTheCoinPitchRule) {
    for (const char* name : {"coin", "key", "powerUp", "horn"}) EXPECT_TRUE(sounds->GetClip(name)) << name;
    EXPECT_EQ(sounds->GetClip("coin")->name, "EatCoin");
}

TEST_F(GameSoundsClips, EveryClipIsMadeWithoutErrorsWithinItsLengthAndHeadroomWithoutOffsetOrEdgeClicks) {
    EXPECT_EQ(errorsAfter, errorsBefore) << "a recipe wrote a tone the synthesiser refused";
    // Keyed by the whole sample data: insert reports false when an earlier clip has exactly the
    // same samples, as two names sharing one recipe could give.
    std::set<std::vector<float>> seen;
    for (std::string_view name : GameSounds::Names()) {
        SCOPED_TRACE(std::string(name));
        AudioClipPtr clip = sounds->GetClip(name);
        ASSERT_TRUE(clip);
        // Has to stop the test for this clip, because Mean divides by the size and front() and
        // back() need at least one sample.
        ASSERT_GT(clip->samples(), 0u);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), GameSounds::kSampleRate);
        bool music = GameSounds::Recipe(name)->kind == SoundKind::Music;
        EXPECT_GE(clip->length(), music ? kMusicMin : kEffectMin);
        EXPECT_LE(clip->length(), music ? kMusicMax : kEffectMax);
        float peak = Peak(*clip);
        EXPECT_LE(peak, kMostPeak) << "leaves the mix less than 3 dB of headroom";
        EXPECT_NEAR(peak, GameSounds::Recipe(name)->level, 1e-3f) << "not normalised to its level";
        EXPECT_LT(std::abs(Mean(clip->data())), kMostOffset) << "carries an offset";
        // Music is left out: a loop may start and end at a loud sample as long as the two ends
        // meet, which the loop test checks.
        if (!music) {
            EXPECT_LT(std::abs(clip->data().front()), kSilentEdge);
            EXPECT_LT(std::abs(clip->data().back()), kSilentEdge);
        }
        EXPECT_TRUE(seen.insert(clip->data()).second) << "sounds exactly like another clip";
    }
}

TEST_F(GameSoundsClips, MusicLoopsJoinWithoutAClickAndPlayOnThroughTheLoopPoint) {
    for (const char* name : {"audioBackgrond", "audioRoadBonus"}) {
        SCOPED_TRACE(name);
        AudioClipPtr clip = sounds->GetClip(name);
        ASSERT_TRUE(clip);
        const std::vector<float>& d = clip->data();
        const size_t n = d.size();
        // The step from the last sample to the first against the clip's typical step (the root
        // mean square of all its steps) and against the steps of the 10 ms either side of the
        // seam: a click stands out from both.
        double squares = 0.0;
        // There are n - 1 steps between n samples; the one across the loop point is not among them
        // and is measured separately as join.
        for (size_t i = 1; i < n; ++i) squares += static_cast<double>(d[i] - d[i - 1]) * (d[i] - d[i - 1]);
        auto typical = static_cast<float>(std::sqrt(squares / static_cast<double>(n - 1)));
        const auto near = static_cast<size_t>(GameSounds::kSampleRate / 100);
        std::vector<float> around;
        // Collects one step from the start and one from the end in each round, so 2 * (near - 1)
        // in all. At 44100 Hz near would be 441, which gives 880 steps.
        for (size_t i = 1; i < near; ++i) {
            around.push_back(std::abs(d[i] - d[i - 1]));
            around.push_back(std::abs(d[n - i] - d[n - i - 1]));
        }
        std::sort(around.begin(), around.end());
        float join = std::abs(d.front() - d.back());
        EXPECT_LE(join, typical) << "the jump from the last sample to the first stands out";
        // The 90th percentile of the sorted steps rather than the largest, so that a single sharp
        // attack near the seam does not excuse a click. Of 880 steps it is the one at index 792,
        // with 87 after it.
        EXPECT_LE(join, around[around.size() * 9 / 10]) << "the seam steps further than the music around it";
        // Sound on both sides of the loop point: a loop that fades out and in again is not seamless.
        const auto quarter = static_cast<size_t>(GameSounds::kSampleRate / 4);
        // The bar is relative to the loop's own loudness, so it holds for any recipe level: each
        // outer quarter of a second must reach 30% of the whole loop's RMS.
        float whole = Rms(d, 0, n);
        EXPECT_GT(Rms(d, 0, quarter), 0.3f * whole);
        EXPECT_GT(Rms(d, n - quarter, n), 0.3f * whole);
    }
}

// Writes <build>/sound/<name>.png for each music loop, to be looked at (Spectrogram.h says how
// to read them); the oscillators' own test shows that no partial folds back.
TEST_F(GameSoundsClips, SpectrogramsOfTheMusicLoopsAreWritten) {
    const std::filesystem::path folder = std::filesystem::path(DASHVALE_BINARY_DIR) / "sound";
    std::filesystem::create_directories(folder);
    for (const char* name : {"audioBackgrond", "audioRoadBonus"}) {
        const std::string path = (folder / (std::string(name) + ".png")).string();
        EXPECT_TRUE(soundtest::WriteSpectrogram(*sounds->GetClip(name), path)) << path;
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
}

TEST(GameSounds, GenerationIsDeterministicToTheByte) {
    SoundTestFolder first, second;
    // Two separate instances, so that equal results come from two runs of the generator and not
    // from one clip handed out twice.
    GameSounds a(""), b("");
    ASSERT_TRUE(a.ExportAll((first.path() / "out").string()));
    ASSERT_TRUE(b.ExportAll((second.path() / "out").string()));
    for (std::string_view name : GameSounds::Names()) {
        std::string file = std::string(name) + ".wav";
        std::vector<char> bytes = Bytes(first.path() / "out" / file);
        // Without this, two files that are both missing would compare as equal.
        EXPECT_FALSE(bytes.empty()) << file;
        EXPECT_EQ(bytes, Bytes(second.path() / "out" / file)) << file;
        // Compares the float samples too, since the files could round away a small difference.
        EXPECT_EQ(a.GetClip(name)->data(), b.GetClip(name)->data()) << file;
    }
}

// DASHVALE_SOUND_EXPORT=<folder> keeps the files there, to be listened to.
TEST(GameSounds, ExportWritesOneListenableFilePerSound) {
    SoundTestFolder temp;
    const char* chosen = std::getenv("DASHVALE_SOUND_EXPORT");
    // A variable that is set but empty counts as unset, so the files then go to the temporary
    // folder.
    std::string folder = chosen && *chosen ? chosen : temp.str();
    GameSounds sounds("");
    ASSERT_TRUE(sounds.ExportAll(folder));
    for (std::string_view name : GameSounds::Names()) {
        AudioClipPtr file = AudioClip::LoadWav(folder + "/" + std::string(name) + ".wav");
        ASSERT_TRUE(file) << name;
        EXPECT_EQ(file->samples(), sounds.GetClip(name)->samples()) << name;
    }
}

TEST(GameSounds, UnknownNameGivesNoClipAndSaysSo) {
    GameSounds sounds("");
    int errors = engine::Log::ErrorCount();
    EXPECT_FALSE(sounds.GetClip("audioNoSuchThing"));
    // Exactly one more error than before. The recipe lookup comes after this count, so whether it
    // logs anything is not tested.
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
    EXPECT_EQ(GameSounds::Recipe("audioNoSuchThing"), nullptr);
}

}  // namespace
}  // namespace Korvane::Dashvale
