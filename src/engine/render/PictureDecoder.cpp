#include "engine/render/PictureDecoder.h"

#include <climits>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

namespace engine {
namespace {

std::optional<PictureDecoder::Picture> Refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::optional<PictureDecoder::Picture> PictureDecoder::Decode(std::string_view bytes, int maxSide,
                                                              std::string* error) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return Refuse(error, "no picture data");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return Refuse(error, "not a PNG or JPEG picture");
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide)
        return Refuse(error, "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                                 " pixels, more than " + std::to_string(maxSide) + " on a side");
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!pixels) return Refuse(error, std::string("the picture does not decode: ") + stbi_failure_reason());
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return picture;
}

}  // namespace engine
