/*
 * Turns clips into 16-bit copies at the device's rate and plays them on SDL_mixer channels, with
 * slots_[i] recording what channel i holds. Start picks a channel by the engine clock, finds or
 * renders the copy, plays it and answers a voice made of the channel and a serial number. Stop,
 * Pause, Resume and SetVolume act only while that serial is still in the slot, so a voice that was
 * taken over goes quietly stale. The mixer reads the copies in place, so a channel is halted
 * before its bytes are freed. Open starts by closing, since cached copies fit only the format they
 * were rendered for.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Device-format copies of the clips kept for replay; past this the least recently used go.
constexpr size_t kCacheBytes = 48u << 20;

// Maps 0..1 to the mixer's whole steps of 0..128, so 0.5 becomes 64.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Resamples to the device rate and the pitch at once (step: clip frames per device frame), by
// linear interpolation; a looped copy interpolates its last frame towards its first so the seam
// is not heard. Mono output mixes every channel; stereo output takes the first two.
void Render(const AudioClip& clip, double step, bool loop, int channels, size_t frames, int16_t* out) {
    // The clip must have at least one frame, or inFrames - 1 would wrap round; Start turns empty
    // clips away before they get here.
    const std::vector<float>& in = clip.data();
    size_t inFrames = clip.samples();
    auto inChannels = static_cast<size_t>(clip.channels());
    for (size_t o = 0; o < frames; ++o) {
        // A 22050 Hz clip at pitch 1 on a 44100 Hz device has step 0.5, so output frame 3 reads
        // position 1.5: halfway between clip frames 1 and 2.
        double pos = static_cast<double>(o) * step;
        size_t i0 = std::min(static_cast<size_t>(pos), inFrames - 1);
        // Past the last frame a once-played sound has no neighbour, so it holds that frame's
        // value.
        size_t i1 = i0 + 1 < inFrames ? i0 + 1 : (loop ? 0 : i0);
        auto f = static_cast<float>(pos - static_cast<double>(i0));
        for (int c = 0; c < channels; ++c) {
            // The remainder lets a mono clip feed both stereo sides from its single channel.
            size_t from = channels == 1 ? 0 : static_cast<size_t>(c) % inChannels;
            size_t count = channels == 1 ? inChannels : 1;
            float v = 0.0f;
            for (size_t k = from; k < from + count; ++k) {
                float a = in[i0 * inChannels + k];
                float b = in[i1 * inChannels + k];
                v += a + (b - a) * f;
            }
            // Dividing by the number of channels summed makes the mono mix an average, so it gets
            // no louder with more channels.
            v /= static_cast<float>(count);
            *out++ = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        }
    }
}

}  // namespace

// One clip rendered at one pitch in the device's format: the mixer plays these bytes as they are.
struct AudioSystem::Chunk {
    // Weak, so that the cache does not keep a clip alive after its users let go.
    std::weak_ptr<const AudioClip> clip;
    // Used only to compare addresses, together with the expiry of the weak pointer; it is not read
    // through.
    const AudioClip* raw = nullptr;
    // Pitch in thousandths, which makes it an exact key to compare.
    long pitchKey = 0;
    bool loop = false;
    uint64_t lastUse = 0;
    // Must not be resized once mix points into it.
    std::vector<uint8_t> pcm;
    Mix_Chunk mix{};
};

AudioSystem& AudioSystem::Instance() {
    static AudioSystem instance;
    return instance;
}

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
    Close();
}

// --- opening ------------------------------------------------------------------------------

bool AudioSystem::StartDriver(const std::string& driver) {
    // Override priority makes the named driver win over the SDL_AUDIODRIVER environment variable.
    // The hint is reset right after the start, so a later start without a name gets SDL's own
    // choice again.
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ok) {
        Log::Warning("Audio: driver '" + (driver.empty() ? std::string("default") : driver) +
                     "' did not start: " + SDL_GetError());
        return false;
    }
    // Remembered so that StopDriver balances each successful start with one quit and can be called
    // at any time.
    subsystem_ = true;
    const char* current = SDL_GetCurrentAudioDriver();
    driver_ = current ? current : "";
    return true;
}

bool AudioSystem::OpenMixer(const Options& options) {
    // The final 0 allows no changes to the requested format, leaving SDL to convert where the
    // hardware differs.
    if (Mix_OpenAudioDevice(options.frequency, AUDIO_S16SYS, options.channels, options.bufferFrames, nullptr,
                            0) < 0) {
        Log::Warning("Audio: driver '" + driver_ + "' cannot open a device: " + SDL_GetError());
        return false;
    }
    Uint16 format = 0;
    // The rate and channel count read back here steer all later rendering. Render writes native
    // 16-bit samples, so any other format has to be given up, closing the mixer just opened.
    if (!Mix_QuerySpec(&frequency_, &format, &channels_) || format != AUDIO_S16SYS) {
        Log::Warning("Audio: the device did not take 16-bit output");
        Mix_CloseAudio();
        return false;
    }
    return true;
}

void AudioSystem::StopDriver() {
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    driver_.clear();
}

AudioMode AudioSystem::Open(const Options& requested) {
    // Drops the old mixer, voices and copies, and leaves mode_ Silent, which is what the early
    // returns below answer.
    Close();
    Options options = requested;
    Options defaults;
    // One bad number resets all four; the driver names and openDevice stay as requested.
    if (!InRange(options.frequency, 8000, 192000) || !InRange(options.channels, 1, 2) ||
        !InRange(options.bufferFrames, 128, 16384) || !InRange(options.voices, 1, 256)) {
        Log::Error(
            "Audio: options out of range (8000-192000 Hz, 1-2 channels, 128-16384 frames, 1-256 voices); "
            "defaults used");
        options.frequency = defaults.frequency;
        options.channels = defaults.channels;
        options.bufferFrames = defaults.bufferFrames;
        options.voices = defaults.voices;
    }
    if (!options.openDevice) {
        Log::Info("Audio: silent (no device asked for)");
        return mode_;
    }
    bool open = StartDriver(options.driver) && OpenMixer(options);
    if (!open) {
        // The first driver may have started without opening a device, so it is shut down before
        // the fallback is tried.
        StopDriver();
        open = !options.fallbackDriver.empty() && StartDriver(options.fallbackDriver) && OpenMixer(options);
    }
    if (!open) {
        StopDriver();
        Log::Warning("Audio: no driver could open a device; sound is silent");
        return mode_;
    }
    mode_ = driver_ == "dummy" ? AudioMode::Dummy : AudioMode::Device;
    // As many slots as mixer channels, so one index serves both.
    slots_.assign(static_cast<size_t>(options.voices), Slot{});
    Mix_AllocateChannels(options.voices);
    // Brings in a master volume or mute that was set while there was no mixer.
    ApplyMaster();
    Log::Info("Audio: driver '" + driver_ + "', " + std::to_string(frequency_) + " Hz, " +
              std::to_string(channels_) + " channels, " + std::to_string(options.voices) + " voices");
    return mode_;
}

// The mixer stops before the chunks are cleared, since it may be reading their bytes. nextSerial_
// is not reset, so voices handed out earlier do not match new sounds after a reopen.
void AudioSystem::Close() {
    if (mode_ != AudioMode::Silent) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    slots_.clear();
    chunks_.clear();
    chunkBytes_ = 0;
    StopDriver();
    mode_ = AudioMode::Silent;
}

// --- volume ---------------------------------------------------------------------------------

void AudioSystem::SetMasterVolume(float volume) {
    // The negated test also refuses NaN, and the previous volume stays.
    if (!(volume >= 0.0f && volume <= 1.0f)) {
        Log::Error("Audio: master volume must be in 0..1");
        return;
    }
    masterVolume_ = volume;
    ApplyMaster();
}

void AudioSystem::SetMute(bool mute) {
    mute_ = mute;
    ApplyMaster();
}

void AudioSystem::ApplyMaster() {
    // Without a mixer the stored values simply wait for the next Open.
    if (mode_ != AudioMode::Silent) Mix_MasterVolume(MixerVolume(mute_ ? 0.0f : masterVolume_));
}

// --- voices ---------------------------------------------------------------------------------

int AudioSystem::activeVoices() const {
    double now = Time::realtimeSinceStartup;
    int count = 0;
    for (auto& s : slots_)
        if (s.serial != 0 && (s.loop || s.paused || s.end > now)) ++count;
    return count;
}

// The first pass takes any free or finished channel. The second picks the once-played sound with
// the earliest end: with ends at 5 and 3 and one loop, the channel ending at 3 goes. The answer is
// -1 when loops and paused sounds hold everything.
int AudioSystem::PickChannel(double now) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        // By the engine clock alone, like the sources: the device's own progress never decides.
        bool over = !s.loop && !s.paused && s.end <= now;
        if (s.serial == 0 || over) return static_cast<int>(i);
    }
    int best = -1;
    double bestEnd = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (!s.loop && !s.paused && s.end < bestEnd) {
            best = static_cast<int>(i);
            bestEnd = s.end;
        }
    }
    return best;
}

// Serial 0 marks an empty voice or slot, so it must never count as a match. The bounds test covers
// voices kept from before a Close or a reopen with fewer slots.
bool AudioSystem::Owns(Voice voice) const {
    return voice.serial != 0 && voice.channel >= 0 && static_cast<size_t>(voice.channel) < slots_.size() &&
           slots_[static_cast<size_t>(voice.channel)].serial == voice.serial;
}

AudioSystem::Voice AudioSystem::Start(const AudioClipPtr& clip, float pitch, bool loop, float volume,
                                      double now, double end) {
    if (mode_ == AudioMode::Silent || !clip || clip->samples() == 0) return {};
    int channel = PickChannel(now);
    if (channel < 0) return {};
    // The copy is obtained before the channel is halted, so if it cannot be made, the sound that
    // was to give way plays on.
    Chunk* chunk = ChunkFor(clip, pitch, loop);
    if (!chunk) return {};
    Mix_HaltChannel(channel);
    if (Mix_PlayChannel(channel, &chunk->mix, loop ? -1 : 0) < 0) {
        Log::Warning("Audio: cannot play '" + clip->name + "': " + Mix_GetError());
        // The channel was already halted, so its previous sound must lose ownership too.
        slots_[static_cast<size_t>(channel)] = Slot{};
        return {};
    }
    // A mixer channel keeps its volume from one sound to the next, so it is set for every start.
    Mix_Volume(channel, MixerVolume(volume));
    uint32_t serial = nextSerial_++;
    // After wrapping round the counter skips 0, which means empty.
    if (nextSerial_ == 0) nextSerial_ = 1;
    slots_[static_cast<size_t>(channel)] = Slot{serial, loop, false, end, chunk};
    return Voice{channel, serial};
}

void AudioSystem::Stop(Voice voice) {
    if (!Owns(voice)) return;
    Mix_HaltChannel(voice.channel);
    slots_[static_cast<size_t>(voice.channel)] = Slot{};
}

void AudioSystem::Pause(Voice voice) {
    if (!Owns(voice)) return;
    Mix_Pause(voice.channel);
    // Marks the channel as not to be taken, however far the clock moves past its recorded end.
    slots_[static_cast<size_t>(voice.channel)].paused = true;
}

void AudioSystem::Resume(Voice voice, double end) {
    if (!Owns(voice)) return;
    Mix_Resume(voice.channel);
    Slot& s = slots_[static_cast<size_t>(voice.channel)];
    s.paused = false;
    // The recorded end dates from before the pause; left alone, the channel could be taken while
    // the sound still plays.
    s.end = end;
}

void AudioSystem::SetVolume(Voice voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

// --- device copies of clips -----------------------------------------------------------------

AudioSystem::Chunk* AudioSystem::ChunkFor(const AudioClipPtr& clip, float pitch, bool loop) {
    // Pitches 1.2341 and 1.2344 both give 1234 and share one copy. The lower bound of 1 keeps the
    // step above zero.
    long key = std::max(1L, std::lround(static_cast<double>(pitch) * 1000.0));
    // The expiry test matters because a new clip can be allocated at a dead one's address. The
    // loop flag is part of the match because the two kinds end on different samples.
    for (auto& c : chunks_)
        if (c->raw == clip.get() && c->pitchKey == key && c->loop == loop && !c->clip.expired()) {
            c->lastUse = ++useCounter_;
            return c.get();
        }
    // Uses the rounded key, not the exact pitch, so the copy suits every pitch that shares it. A
    // 22050 Hz clip at pitch 2 on a 44100 Hz device gives step 1.
    double step = clip->frequency() * (static_cast<double>(key) / 1000.0) / frequency_;
    // Rounded up to cover the clip's end: 1000 clip frames at step 0.5 make 2000 device frames.
    auto frames =
        std::max<size_t>(1, static_cast<size_t>(std::ceil(static_cast<double>(clip->samples()) / step)));
    size_t bytes = frames * static_cast<size_t>(channels_) * sizeof(int16_t);
    // One copy may not exceed the whole cache, which is about 285 seconds of stereo at 44100 Hz.
    if (bytes > kCacheBytes) {
        Log::Warning("Audio: '" + clip->name + "' is too long to play at that pitch; it stays unheard");
        return nullptr;
    }
    auto chunk = std::make_unique<Chunk>();
    chunk->clip = clip;
    chunk->raw = clip.get();
    chunk->pitchKey = key;
    chunk->loop = loop;
    chunk->lastUse = ++useCounter_;
    chunk->pcm.resize(bytes);
    Render(*clip, step, loop, channels_, frames, reinterpret_cast<int16_t*>(chunk->pcm.data()));
    chunk->mix.allocated = 0;  // the bytes are ours; the mixer never frees them
    // Moving the owning pointer into chunks_ leaves the byte buffer where it is, so this address
    // stays good.
    chunk->mix.abuf = chunk->pcm.data();
    chunk->mix.alen = static_cast<Uint32>(bytes);
    chunk->mix.volume = MIX_MAX_VOLUME;
    chunkBytes_ += bytes;
    chunks_.push_back(std::move(chunk));
    Chunk* made = chunks_.back().get();
    // The new chunk survives this: its clip is held by the caller, and the size pass skips the
    // last entry.
    Evict();
    return made;
}

// First drops copies whose clips are gone, then the least recently used until the total fits.
// Copies still sounding by the engine clock are kept in both passes, so the total can stay above
// the limit for a while.
void AudioSystem::Evict() {
    double now = Time::realtimeSinceStartup;
    auto inUse = [&](const Chunk* c) {
        for (size_t i = 0; i < slots_.size(); ++i) {
            const Slot& s = slots_[i];
            if (s.chunk == c && s.serial != 0 && (s.loop || s.paused || s.end > now)) return true;
        }
        return false;
    };
    auto drop = [&](size_t index) {
        Chunk* c = chunks_[index].get();
        // A slot that is over by the engine clock may still be sounding on the device, so its
        // channel is halted and the slot emptied before the bytes go.
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].chunk == c) {
                Mix_HaltChannel(static_cast<int>(i));
                slots_[i] = Slot{};
            }
        chunkBytes_ -= c->pcm.size();
        chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(index));
    };
    // Runs backwards because drop erases the entry and shifts those after it.
    for (size_t i = chunks_.size(); i-- > 0;)
        if (chunks_[i]->clip.expired() && !inUse(chunks_[i].get())) drop(i);
    while (chunkBytes_ > kCacheBytes && chunks_.size() > 1) {
        // The size of the list stands for none found yet.
        size_t oldest = chunks_.size();
        for (size_t i = 0; i + 1 < chunks_.size(); ++i)  // never the one just made (the last)
            if (!inUse(chunks_[i].get()) &&
                (oldest == chunks_.size() || chunks_[i]->lastUse < chunks_[oldest]->lastUse))
                oldest = i;
        // Everything but the newest is in use, so nothing more can go now.
        if (oldest == chunks_.size()) break;
        drop(oldest);
    }
}

}  // namespace engine
