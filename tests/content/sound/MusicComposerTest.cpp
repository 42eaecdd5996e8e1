/*
 * Checks that a composed song lasts exactly as long as its bars, and that a melody which does not
 * fit them leaves the script empty and logs one error.
 */
#include <gtest/gtest.h>

#include "content/sound/MusicComposer.h"
#include "engine/core/Log.h"

namespace Korvane::Dashvale {
namespace {

SongStyle TwoBars(std::string_view melody) {
    SongStyle style;
    style.bpm = 120.0f;
    style.bars = 2;
    style.chords = {1, 5};
    style.melody = melody;
    return style;
}

TEST(MusicComposer, TheLoopIsExactlyItsBarsLong) {
    ToneScript script;
    MusicComposer composer(TwoBars("1 - 3 - 5 - 3 - | 2 - 7, - 5, - . ."));
    ASSERT_TRUE(composer.Compose(script));
    // Two bars of four beats at 120 bpm are 8 beats of 0.5 s, so 4 s.
    EXPECT_FLOAT_EQ(composer.LoopSeconds(), 4.0f);
    EXPECT_EQ(script.FrameCount(44100), 4u * 44100u);
}

TEST(MusicComposer, AMelodyThatDoesNotFillTheBarsIsRefused) {
    // Sixteen steps are needed: these have 15, 17, and 16 with an unknown symbol.
    for (std::string_view melody :
         {"1 - 3 - 5 - 3 - | 2 - 7, - 5, - .", "1 - 3 - 5 - 3 - | 2 - 7, - 5, - . . 1",
          "1 - 3 - 5 - 3 - | 2 - 7, - 5, - . x"}) {
        SCOPED_TRACE(melody);
        int errors = engine::Log::ErrorCount();
        ToneScript script;
        EXPECT_FALSE(MusicComposer(TwoBars(melody)).Compose(script));
        EXPECT_TRUE(script.empty());
        EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
    }
}

}  // namespace
}  // namespace Korvane::Dashvale
