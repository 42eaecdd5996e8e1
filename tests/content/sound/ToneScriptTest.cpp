/*
 * Checks the rules a tone recipe has to keep: its hash follows its content, the frame count it
 * predicts is the one it renders, and silence gives no clip. The recipes share one full note,
 * kBase, which each test copies and alters before adding it to a fresh ToneScript.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "content/sound/ToneScript.h"

namespace Korvane::Dashvale {
namespace {

using engine::Tone;
using engine::Waveform;

// The edits below change one value of this note at a time. exponentialSweep stays at its default,
// so the "glide shape" edit to false can move the hash only while that default is true.
const Tone kBase{.wave = Waveform::Square,
                 .frequency = 440,
                 .endFrequency = 660,
                 .duration = 0.2f,
                 .volume = 0.5f,
                 .envelope = {0.01f, 0.05f, 0.6f, 0.05f},
                 .duty = 0.4f,
                 .vibratoHz = 5.0f,
                 .vibratoDepth = 0.01f};

// The cache trusts the hash to notice any edit of a recipe: each setting must move it.
TEST(ToneScript, AnyChangeToANoteChangesTheHash) {
    // The start time is passed beside the tone because it is an argument of Add, not a field of
    // Tone.
    struct Edit {
        const char* what;
        std::function<void(float& at, Tone& t)> apply;
    };
    const std::vector<Edit> edits = {
        {"start", [](float& at, Tone&) { at += 0.01f; }},
        {"wave", [](float&, Tone& t) { t.wave = Waveform::Saw; }},
        {"frequency", [](float&, Tone& t) { t.frequency = 441; }},
        {"glide", [](float&, Tone& t) { t.endFrequency = 661; }},
        {"glide shape", [](float&, Tone& t) { t.exponentialSweep = false; }},
        {"duration", [](float&, Tone& t) { t.duration = 0.21f; }},
        {"volume", [](float&, Tone& t) { t.volume = 0.51f; }},
        {"attack", [](float&, Tone& t) { t.envelope.attack = 0.02f; }},
        {"decay", [](float&, Tone& t) { t.envelope.decay = 0.06f; }},
        {"sustain", [](float&, Tone& t) { t.envelope.sustain = 0.61f; }},
        {"release", [](float&, Tone& t) { t.envelope.release = 0.06f; }},
        {"duty", [](float&, Tone& t) { t.duty = 0.41f; }},
        {"vibrato rate", [](float&, Tone& t) { t.vibratoHz = 6.0f; }},
        {"vibrato depth", [](float&, Tone& t) { t.vibratoDepth = 0.02f; }},
    };
    ToneScript base;
    base.Add(0.1f, kBase);
    // Equal content in a second object must hash alike, or the inequalities below would prove
    // nothing.
    ToneScript same;
    same.Add(0.1f, kBase);
    EXPECT_EQ(base.Hash(), same.Hash());
    for (const Edit& edit : edits) {
        float at = 0.1f;
        Tone tone = kBase;
        edit.apply(at, tone);
        ToneScript changed;
        changed.Add(at, tone);
        EXPECT_NE(changed.Hash(), base.Hash()) << edit.what;
    }
    ToneScript longer;
    longer.Add(0.1f, kBase);
    longer.SetLength(2.0f);
    EXPECT_NE(longer.Hash(), base.Hash()) << "fixed length";
}

TEST(ToneScript, PredictsTheFramesItRendersAndFadesHardEdges) {
    Tone hard = kBase;
    hard.envelope = {0.0f, 0.0f, 1.0f, 0.0f};  // would start and stop at full level
    // 0 keeps the natural end at 0.0125 + 0.2 s, 0.5 runs past it and 0.0375 cuts both notes.
    // 0.0375 s is 826.875 frames at 22050, so prediction and render must round alike.
    for (float length : {0.0f, 0.5f, 0.0375f}) {
        SCOPED_TRACE(length);
        ToneScript script;
        script.Add(0.0f, hard);
        script.Add(0.0125f, hard);
        if (length > 0.0f) script.SetLength(length);
        engine::AudioClipPtr clip = script.Render("probe", 22050, 7u, 0.8f);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->samples(), script.FrameCount(22050));
        if (length == 0.0f) {
            EXPECT_LT(std::abs(clip->data().front()), 0.01f);
            EXPECT_LT(std::abs(clip->data().back()), 0.01f);
        }
    }
}

TEST(ToneScript, SilenceRendersNoClip) {
    ToneScript script;
    EXPECT_FALSE(script.Render("nothing", 44100, 1u, 0.8f));
    // A script with a note in it still counts as silent when that note has no volume.
    script.Add(0.0f, Tone{.volume = 0.0f});
    EXPECT_FALSE(script.Render("nothing", 44100, 1u, 0.8f));
}

}  // namespace
}  // namespace Korvane::Dashvale
