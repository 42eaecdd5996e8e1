/*
 * Turns a fixed array of voices into 16-bit frames. The control calls only write voice fields and
 * gain targets; the work happens in Mix, which clears a float block, lets MixVoice add the running
 * voices, applies the master gain, limits the sum and rounds it to integers. Current and target
 * gains persist between calls, so a change made between two blocks is spread over the next one.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Counts from i + 1, so the last frame lands on the target and the next block carries on from
// there: 0 to 1 over 4 frames gives 0.25, 0.5, 0.75, 1.
float Ramp(float from, float to, size_t i, size_t frames) {
    return from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(frames);
}

}  // namespace

AudioMixer::AudioMixer(const Settings& settings)
    : settings_(settings),
      voices_(static_cast<size_t>(std::max(1, settings.voices))),
      block_(std::max<size_t>(1, settings.blockFrames) *
             static_cast<size_t>(std::clamp(settings.channels, 1, 2))),
      limiter_(settings.limiter, settings.rate, std::clamp(settings.channels, 1, 2)) {
    // The stored copy needs the same limits as the initialisers used, because Mix takes its block
    // length and channel count from it and would otherwise run past block_.
    settings_.channels = std::clamp(settings_.channels, 1, 2);
    settings_.blockFrames = std::max<size_t>(1, settings_.blockFrames);
    settings_.voices = static_cast<int>(voices_.size());
}

bool AudioMixer::Valid(int voice) const {
    return voice >= 0 && static_cast<size_t>(voice) < voices_.size();
}

void AudioMixer::Play(int voice, const AudioClip& clip, double step, bool loop, float gain) {
    if (!Valid(voice)) return;
    Voice& v = voices_[static_cast<size_t>(voice)];
    v = Voice{};
    v.data = clip.data().data();
    v.frames = clip.samples();
    v.channels = clip.channels();
    v.step = step > 0.0 ? step : 1.0;
    v.loop = loop;
    v.gain = v.target = std::clamp(gain, 0.0f, 1.0f);  // clips start from silence: no ramp needed
    // An empty clip leaves the voice inactive, so MixVoice never reads a frame that is not there
    // or wraps by a length of 0.
    v.active = v.frames > 0;
}

void AudioMixer::Stop(int voice) {
    if (Valid(voice)) voices_[static_cast<size_t>(voice)] = Voice{};
}

void AudioMixer::SetPaused(int voice, bool paused) {
    if (Valid(voice)) voices_[static_cast<size_t>(voice)].paused = paused;
}

void AudioMixer::SetGain(int voice, float gain) {
    if (Valid(voice)) voices_[static_cast<size_t>(voice)].target = std::clamp(gain, 0.0f, 1.0f);
}

void AudioMixer::SetMasterGain(float gain) {
    masterTarget_ = std::clamp(gain, 0.0f, 1.0f);
}

bool AudioMixer::Sounding(int voice) const {
    return Valid(voice) && voices_[static_cast<size_t>(voice)].active;
}

// Adds one voice to the block by linear interpolation between the clip's frames. A mono
// output takes the average of the clip's channels; a stereo one its first two (a mono clip
// on both).
void AudioMixer::MixVoice(Voice& v, float* into, size_t frames) const {
    const auto outChannels = static_cast<size_t>(settings_.channels);
    const auto inChannels = static_cast<size_t>(v.channels);
    const float from = v.gain * settings_.voiceGain;
    const float to = v.target * settings_.voiceGain;
    for (size_t o = 0; o < frames; ++o) {
        auto i0 = static_cast<size_t>(v.position);
        // Position 2.25 blends frame 2 with a quarter of frame 3. On the last frame a loop blends
        // towards frame 0, while a one-shot holds its last value.
        size_t i1 = i0 + 1 < v.frames ? i0 + 1 : (v.loop ? 0 : i0);
        auto f = static_cast<float>(v.position - static_cast<double>(i0));
        const float* a = v.data + i0 * inChannels;
        const float* b = v.data + i1 * inChannels;
        const float gain = Ramp(from, to, o, frames);
        float* frame = into + o * outChannels;
        if (outChannels == 1) {
            float sum = 0.0f;
            for (size_t c = 0; c < inChannels; ++c) sum += a[c] + (b[c] - a[c]) * f;
            frame[0] += gain * sum / static_cast<float>(inChannels);
        } else {
            for (size_t c = 0; c < 2; ++c) {
                size_t k = c % inChannels;
                frame[c] += gain * (a[k] + (b[k] - a[k]) * f);
            }
        }
        v.position += v.step;
        if (v.position >= static_cast<double>(v.frames)) {
            if (!v.loop) {
                v.active = false;
                break;
            }
            // Keeps the overshoot, so a loop stays in time: with 100 frames, 99.5 plus a step of
            // 1.25 gives 100.75 and wraps to 0.75.
            v.position = std::fmod(v.position, static_cast<double>(v.frames));
        }
    }
    v.gain = v.target;
}

void AudioMixer::Mix(int16_t* out, size_t frames) {
    const auto channels = static_cast<size_t>(settings_.channels);
    while (frames > 0) {
        // With 1024-frame blocks, a call for 2500 frames runs as 1024, 1024 and 452, and gain
        // ramps finish within the first.
        const size_t n = std::min(frames, settings_.blockFrames);
        float* block = block_.data();
        std::fill(block, block + n * channels, 0.0f);
        for (Voice& v : voices_)
            if (v.active && !v.paused) MixVoice(v, block, n);
        for (size_t i = 0; i < n; ++i) {
            const float gain = Ramp(master_, masterTarget_, i, n);
            for (size_t c = 0; c < channels; ++c) {
                float& s = block[i * channels + c];
                s *= gain;
                meter_.peakBeforeLimiter = std::max(meter_.peakBeforeLimiter, std::abs(s));
            }
        }
        master_ = masterTarget_;
        limiter_.Process(block, n);
        meter_.lowestGain = limiter_.lowestGain();
        for (size_t i = 0; i < n * channels; ++i) {
            // Scaling by 32767 on both sides keeps the range symmetric: -1 becomes -32767, and
            // -32768 is never written.
            long v = std::lround(std::clamp(block[i], -1.0f, 1.0f) * 32767.0f);
            if (v >= 32767 || v <= -32767) ++meter_.fullScaleSamples;
            out[i] = static_cast<int16_t>(v);
        }
        meter_.frames += n;
        out += n * channels;
        frames -= n;
    }
}

}  // namespace engine
