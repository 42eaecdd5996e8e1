/*
 * Turns PNG bytes in memory into a width, a height and RGBA pixels, checking in order of rising
 * cost. The chunk walk comes first, then the header's size against maxSide, and only then does
 * stb_image decode. Each failed check leaves through Refuse, which fills the optional error string
 * and returns an empty result.
 */
#include "engine/render/PictureDecoder.h"

#include <climits>
#include <cstdint>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

namespace engine {
namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t BigEndian(const unsigned char* at) {
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

// Whether the file is a PNG whose chunks all fit in it and carry data where the decoder copies
// it: stb_image copies an empty data chunk through a null buffer, which is undefined.
bool PngChunksSound(std::string_view bytes) {
    // Each chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte checksum, so
    // 12 bytes surround the data. A first chunk with 13 data bytes starts at 8 and the next one at
    // 8 + 12 + 13 = 33.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < sizeof kPngSignature || std::memcmp(data, kPngSignature, sizeof kPngSignature) != 0)
        return false;
    for (std::size_t at = sizeof kPngSignature; at < bytes.size();) {
        if (bytes.size() - at < 12) return false;
        const std::uint32_t length = BigEndian(data + at);
        // Subtracting from the size keeps a huge length from wrapping the sum; the check above
        // ensures at least 12 bytes remain.
        if (length > bytes.size() - at - 12) return false;
        if (length == 0 && std::memcmp(data + at + 4, "IDAT", 4) == 0) return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    // The chunks ran out without an IEND, so the file was cut between two of them.
    return false;
}

std::optional<PictureDecoder::Picture> Refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::optional<PictureDecoder::Picture> PictureDecoder::Decode(std::string_view bytes, int maxSide,
                                                              std::string* error) {
    // stb_image takes the length as an int.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return Refuse(error, "no picture data");
    if (!PngChunksSound(bytes)) return Refuse(error, "not a whole PNG picture");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return Refuse(error, "not a PNG picture");
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide)
        return Refuse(error, "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                                 " pixels, more than " + std::to_string(maxSide) + " on a side");
    // The 4 forces RGBA output, whatever channel count the file has.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!pixels) return Refuse(error, std::string("the picture does not decode: ") + stbi_failure_reason());
    Picture picture;
    picture.width = width;
    picture.height = height;
    // The cast makes the product size_t, as an int could overflow for large sides.
    picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return picture;
}

}  // namespace engine
