/*
 * Makes clips of interleaved float samples and reads and writes them as WAV. LoadWav reads a file
 * and hands its bytes to FromWavMemory, which decodes them with SDL and ends in FromFloat, where
 * the format is checked and the samples are limited to -1..1. FromPcm16 runs the same format check
 * but builds the clip itself. The factories log and return null on failure. SaveWav goes the other
 * way, through a 16-bit WAV image built in memory.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// "sounds/hit.wav" gives "hit". The folder is cut first, so a dot in a folder name does not count;
// a name whose only dot comes first, such as ".wav", is kept whole.
std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

std::vector<uint8_t> WavBytes(const AudioClip& clip) {
    const auto& data = clip.data();
    uint32_t payload = static_cast<uint32_t>(data.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + payload);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The header written here is 44 bytes long; this size field leaves out the tag before it and
    // itself, 8 bytes, hence 36 + payload.
    PutLE(out, 36 + payload, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);  // integer PCM
    PutLE(out, static_cast<uint32_t>(clip.channels()), 2);
    PutLE(out, static_cast<uint32_t>(clip.frequency()), 4);
    PutLE(out, static_cast<uint32_t>(clip.frequency() * clip.channels() * 2), 4);
    PutLE(out, static_cast<uint32_t>(clip.channels() * 2), 2);
    PutLE(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLE(out, payload, 4);
    for (float s : data) {
        // 0.5 becomes 16383.5 and rounds to 16384; -1 becomes -32767, so the lowest 16-bit value
        // is not used. The clamp keeps the cast in range.
        auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutLE(out, static_cast<uint16_t>(v), 2);
    }
    return out;
}

}  // namespace

AudioClip::AudioClip(Token, std::string name, int sampleRate, int channels, std::vector<float> data)
    : name(std::move(name)), frequency_(sampleRate), channels_(channels), data_(std::move(data)) {}

bool AudioClip::CheckFormat(const std::string& name, int sampleRate, int channels, size_t count) {
    if (sampleRate < kMinRate || sampleRate > kMaxRate) {
        Log::Error("AudioClip '" + name + "': sample rate " + std::to_string(sampleRate) +
                   " is out of range");
        return false;
    }
    if (channels < 1 || channels > kMaxChannels) {
        Log::Error("AudioClip '" + name + "': " + std::to_string(channels) + " channels is not supported");
        return false;
    }
    // Comes after the channel check, which rules out a division by 0. With 2 channels, 6 samples
    // make 3 frames and 5 are refused.
    if (count % static_cast<size_t>(channels) != 0) {
        Log::Error("AudioClip '" + name + "': " + std::to_string(count) + " samples do not split into " +
                   std::to_string(channels) + " channels");
        return false;
    }
    return true;
}

AudioClipPtr AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                                  std::vector<float> interleaved) {
    if (!CheckFormat(name, sampleRate, channels, interleaved.size())) return nullptr;
    // NaN and infinities turn into silence; the clamp alone would not remove a NaN.
    for (float& s : interleaved) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    return std::make_shared<const AudioClip>(Token{}, std::move(name), sampleRate, channels,
                                             std::move(interleaved));
}

AudioClipPtr AudioClip::FromFloat(std::string name, int sampleRate, int channels, const float* interleaved,
                                  size_t count) {
    if (!interleaved && count > 0) {
        Log::Error("AudioClip '" + name + "': no sample data");
        return nullptr;
    }
    return FromFloat(std::move(name), sampleRate, channels,
                     std::vector<float>(interleaved, interleaved + count));
}

AudioClipPtr AudioClip::FromPcm16(std::string name, int sampleRate, int channels, const int16_t* interleaved,
                                  size_t count) {
    if (!interleaved && count > 0) {
        Log::Error("AudioClip '" + name + "': no sample data");
        return nullptr;
    }
    if (!CheckFormat(name, sampleRate, channels, count)) return nullptr;
    std::vector<float> data(count);
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1, so no clamp is
    // needed.
    for (size_t i = 0; i < count; ++i) data[i] = static_cast<float>(interleaved[i]) / 32768.0f;
    return std::make_shared<const AudioClip>(Token{}, std::move(name), sampleRate, channels, std::move(data));
}

AudioClipPtr AudioClip::LoadWav(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        Log::Error("AudioClip: cannot open '" + path + "': " + SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    Sint64 size = SDL_RWsize(rw);
    // SDL_RWsize reports a failure as a negative number. The upper bound matches FromWavMemory,
    // whose size must fit an int.
    if (size > 0 && size < (Sint64{1} << 31)) {
        bytes.resize(static_cast<size_t>(size));
        if (SDL_RWread(rw, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
    }
    SDL_RWclose(rw);
    if (bytes.empty()) {
        Log::Error("AudioClip: cannot read '" + path + "'");
        return nullptr;
    }
    return FromWavMemory(BaseName(path), bytes.data(), bytes.size());
}

AudioClipPtr AudioClip::FromWavMemory(std::string name, const void* data, size_t size) {
    if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        Log::Error("AudioClip '" + name + "': no WAV data");
        return nullptr;
    }
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes SDL close rw, on failure too. After a success buffer has to be released with
    // SDL_FreeWAV, on the error path below as well.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length)) {
        Log::Error("AudioClip '" + name + "': not a readable WAV file: " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, format.channels,
                          format.freq) < 0) {
        Log::Error("AudioClip '" + name + "': cannot convert its samples: " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place and the data may grow on the way, so the buffer is len_mult times the
    // input: 1000 bytes of 16-bit samples end as 2000 bytes of floats.
    std::vector<uint8_t> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error("AudioClip '" + name + "': cannot convert its samples: " + SDL_GetError());
        return nullptr;
    }
    // len_cvt is the size after conversion. Samples that are already 32-bit floats need none and
    // keep their length.
    size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return FromFloat(std::move(name), format.freq, format.channels, std::move(samples));
}

bool AudioClip::SaveWav(const std::string& path) const {
    // The payload takes 2 bytes a sample, and it must still fit the 32-bit size fields once
    // WavBytes has added the header bytes.
    if (data_.size() > (UINT32_MAX - 64) / 2) {
        Log::Error("AudioClip '" + name + "': too long for a WAV file");
        return false;
    }
    std::vector<uint8_t> bytes = WavBytes(*this);
    // The bytes go to a neighbouring file that is renamed at the end, so a failed write leaves
    // whatever was at path as it was.
    std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        Log::Error("AudioClip '" + name + "': cannot write '" + temp + "'");
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The call stands before "&& ok" so that it runs even after an earlier failure; fclose below
    // must run in any case to release the file.
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        Log::Error("AudioClip '" + name + "': cannot write '" + path + "'");
        return false;
    }
    return true;
}

}  // namespace engine
