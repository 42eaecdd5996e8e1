/*
 * Runs the SDL audio device and hands sounds to the mixer's voices. Open starts a driver, opens
 * the device and builds the mixer and one slot per voice; Close undoes this in reverse. Start
 * picks a slot, sets the mixer voice of the same index going and answers a channel with a serial,
 * which Owns checks before later calls touch that voice. Slots are bookkeeping by the engine clock
 * and are not read by the callback, while the mixer is shared with the audio thread and so is
 * changed under the device lock.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

}  // namespace

AudioSystem& AudioSystem::Instance() {
    static AudioSystem instance;
    return instance;
}

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
    Close();
}

// Keeps its own copy of the device id, so the unlock matches the lock. SDL counts nested locks
// from one thread, so this also works while HoldMixing has the device locked.
AudioSystem::DeviceLock::DeviceLock(const AudioSystem& system) : device_(system.device_) {
    if (device_) SDL_LockAudioDevice(device_);
}

AudioSystem::DeviceLock::~DeviceLock() {
    if (device_) SDL_UnlockAudioDevice(device_);
}

// --- opening ------------------------------------------------------------------------------

bool AudioSystem::StartDriver(const std::string& driver) {
    // Override priority lets a named driver win over the SDL_AUDIODRIVER environment variable. The
    // hint is reset after the attempt so it does not steer a later start that names no driver.
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ok) {
        Log::Warning("Audio: driver '" + (driver.empty() ? std::string("default") : driver) +
                     "' did not start: " + SDL_GetError());
        return false;
    }
    // Records the successful init, so StopDriver gives back exactly one reference to SDL's counted
    // subsystem and does nothing when called again.
    subsystem_ = true;
    const char* current = SDL_GetCurrentAudioDriver();
    driver_ = current ? current : "";
    return true;
}

// SDL calls this on its audio thread with the device locked, which is what makes DeviceLock keep
// the mixer's state still. The size arrives in bytes: 4096 bytes of 16-bit stereo, at 4 bytes a
// frame, are 1024 frames.
void AudioSystem::Callback(void* self, uint8_t* stream, int bytes) {
    auto* system = static_cast<AudioSystem*>(self);
    const auto frameBytes = static_cast<size_t>(system->channels_) * sizeof(int16_t);
    system->mixer_->Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / frameBytes);
}

bool AudioSystem::OpenDevice(const Options& options) {
    SDL_AudioSpec want{};
    want.freq = options.frequency;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(options.channels);
    want.samples = static_cast<Uint16>(options.bufferFrames);
    want.callback = &AudioSystem::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes, and the callback always
    // gets the format asked for.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Warning("Audio: driver '" + driver_ + "' cannot open a device: " + SDL_GetError());
        return false;
    }
    frequency_ = have.freq;
    channels_ = have.channels;
    AudioMixer::Settings mix;
    mix.rate = frequency_;
    mix.channels = channels_;
    mix.voices = options.voices;
    mix.blockFrames = std::max<size_t>(have.samples, 256);
    // The callback uses mixer_ unchecked. SDL opens a device paused, so there is time to build the
    // mixer before Open unpauses it.
    mixer_ = std::make_unique<AudioMixer>(mix);
    device_ = device;
    return true;
}

void AudioSystem::StopDriver() {
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    driver_.clear();
}

AudioMode AudioSystem::Open(const Options& requested) {
    // Starting from a closed state means the early returns below answer Silent, and a second Open
    // cannot leave the former device running.
    Close();
    Options options = requested;
    Options defaults;
    // One bad value resets all four: 48000 Hz with 6 channels becomes 44100 Hz stereo. The driver
    // names and openDevice are kept.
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
    bool open = StartDriver(options.driver) && OpenDevice(options);
    if (!open) {
        // The preferred driver may have started and failed only at the device, so it is shut down
        // before the fallback is tried.
        StopDriver();
        open = !options.fallbackDriver.empty() && StartDriver(options.fallbackDriver) && OpenDevice(options);
    }
    if (!open) {
        StopDriver();
        Log::Warning("Audio: no driver could open a device; sound is silent");
        return mode_;
    }
    mode_ = driver_ == "dummy" ? AudioMode::Dummy : AudioMode::Device;
    // Slot i describes mixer voice i, so both arrays must have the same length.
    slots_.assign(static_cast<size_t>(options.voices), Slot{});
    // A volume or mute set before opening lives only in the members; the new mixer starts at full
    // gain and learns of it here.
    ApplyMaster();
    SDL_PauseAudioDevice(device_, 0);
    Log::Info("Audio: driver '" + driver_ + "', " + std::to_string(frequency_) + " Hz, " +
              std::to_string(channels_) + " channels, " + std::to_string(options.voices) + " voices");
    return mode_;
}

void AudioSystem::Close() {
    if (device_) {
        // Closing waits for the audio thread, which may itself be waiting for a held lock, so
        // outstanding holds are released first. The mixer and then the slots' clips go after the
        // thread has ended, as it reads both.
        for (; holds_ > 0; --holds_) SDL_UnlockAudioDevice(device_);
        SDL_CloseAudioDevice(device_);  // waits for the audio thread to end
        device_ = 0;
    }
    holds_ = 0;
    mixer_.reset();
    slots_.clear();
    StopDriver();
    mode_ = AudioMode::Silent;
}

// --- volume ---------------------------------------------------------------------------------

void AudioSystem::SetMasterVolume(float volume) {
    // Written as a negated range test so that NaN is refused too.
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
    if (!mixer_) return;
    DeviceLock lock(*this);
    mixer_->SetMasterGain(mute_ ? 0.0f : masterVolume_);
}

AudioMixer::Meter AudioSystem::mixMeter() const {
    // The meter is copied under the lock, so its fields all come from the same moment between
    // callbacks.
    if (!mixer_) return {};
    DeviceLock lock(*this);
    return mixer_->meter();
}

// Each hold is one more SDL lock, so holding and releasing must happen on the same thread. A
// release without a hold is ignored.
void AudioSystem::HoldMixing(bool hold) {
    if (!device_) return;
    if (hold) {
        SDL_LockAudioDevice(device_);
        ++holds_;
    } else if (holds_ > 0) {
        --holds_;
        SDL_UnlockAudioDevice(device_);
    }
}

// --- voices ---------------------------------------------------------------------------------

int AudioSystem::activeVoices() const {
    double now = Time::realtimeSinceStartup;
    int count = 0;
    for (auto& s : slots_)
        if (s.serial != 0 && (s.loop || s.paused || s.end > now)) ++count;
    return count;
}

// Takes the first free or finished slot, otherwise the one-shot that ends soonest. With ends at
// 12.0 and 10.5 and a loop in the third slot, at time 10.0 the second gives way. Answers -1 when
// loops and paused sounds hold every slot.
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

// A reused slot carries a new serial, so a handle to the sound it replaced fails here and cannot
// stop or alter the newcomer. Serial 0 marks a free slot and an empty handle, so it never counts
// as owned.
bool AudioSystem::Owns(Voice voice) const {
    return voice.serial != 0 && voice.channel >= 0 && static_cast<size_t>(voice.channel) < slots_.size() &&
           slots_[static_cast<size_t>(voice.channel)].serial == voice.serial;
}

AudioSystem::Voice AudioSystem::Start(const AudioClipPtr& clip, float pitch, bool loop, float volume,
                                      double now, double end) {
    if (mode_ == AudioMode::Silent || !mixer_ || !clip || clip->samples() == 0) return {};
    int channel = PickChannel(now);
    if (channel < 0) return {};
    // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz device steps 0.5 at pitch 1 and
    // 1.0 at pitch 2.
    const double step = clip->frequency() * static_cast<double>(pitch) / frequency_;
    {
        DeviceLock lock(*this);
        mixer_->Play(channel, *clip, step, loop, volume);
    }
    uint32_t serial = nextSerial_++;
    // Skips 0 when the counter wraps, since that value means no voice.
    if (nextSerial_ == 0) nextSerial_ = 1;
    // The clip the voice played before is let go only now, after the mixer stopped reading it.
    slots_[static_cast<size_t>(channel)] = Slot{serial, loop, false, end, clip};
    return Voice{channel, serial};
}

void AudioSystem::Stop(Voice voice) {
    if (!Owns(voice)) return;
    {
        DeviceLock lock(*this);
        mixer_->Stop(voice.channel);
    }
    // Clearing the slot drops its hold on the clip, so it must follow the mixer's stop.
    slots_[static_cast<size_t>(voice.channel)] = Slot{};
}

void AudioSystem::Pause(Voice voice) {
    if (!Owns(voice)) return;
    {
        DeviceLock lock(*this);
        mixer_->SetPaused(voice.channel, true);
    }
    // Shields the slot from PickChannel, which would otherwise treat it as finished once its old
    // end time passes.
    slots_[static_cast<size_t>(voice.channel)].paused = true;
}

void AudioSystem::Resume(Voice voice, double end) {
    if (!Owns(voice)) return;
    {
        DeviceLock lock(*this);
        mixer_->SetPaused(voice.channel, false);
    }
    Slot& s = slots_[static_cast<size_t>(voice.channel)];
    s.paused = false;
    // The pause pushed the end back, so the caller supplies a new one; with the old time the slot
    // could be reused while still sounding.
    s.end = end;
}

void AudioSystem::SetVolume(Voice voice, float volume) {
    if (!Owns(voice)) return;
    DeviceLock lock(*this);
    mixer_->SetGain(voice.channel, volume);
}

}  // namespace engine
