#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound as PCM samples: interleaved floats in [-1, 1] at its own rate and channel count.
// Made from memory (16-bit or float samples), from a WAV file or by SoundSynth. Immutable once
// made, so any number of sources may play it. The factories answer null, with a log line,
// for input they cannot use.
class AudioClip {
  public:
    static constexpr int kMinRate = 1000;
    static constexpr int kMaxRate = 384000;
    static constexpr int kMaxChannels = 8;

    static AudioClipPtr FromFloat(std::string name, int sampleRate, int channels,
                                  std::vector<float> interleaved);
    static AudioClipPtr FromFloat(std::string name, int sampleRate, int channels, const float* interleaved,
                                  size_t count);
    static AudioClipPtr FromPcm16(std::string name, int sampleRate, int channels, const int16_t* interleaved,
                                  size_t count);
    // Any format SDL reads (PCM 8/16/24/32, float, ADPCM); the clip is named after the file.
    static AudioClipPtr LoadWav(const std::string& path);
    static AudioClipPtr FromWavMemory(std::string name, const void* data, size_t size);
    // Writes 16-bit PCM through a temporary file renamed into place, so a failed write never
    // leaves a truncated file behind. False, with a log line, on failure.
    bool SaveWav(const std::string& path) const;

    std::string name;
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Sample frames per channel.
    size_t samples() const { return channels_ ? data_.size() / static_cast<size_t>(channels_) : 0; }
    // Seconds at pitch 1.
    float length() const {
        return frequency_ ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0.0f;
    }
    const std::vector<float>& data() const { return data_; }

  private:
    struct Token {};

  public:
    AudioClip(Token, std::string name, int sampleRate, int channels, std::vector<float> data);

  private:
    static bool CheckFormat(const std::string& name, int sampleRate, int channels, size_t count);
    int frequency_;
    int channels_;
    std::vector<float> data_;
};

}  // namespace engine
