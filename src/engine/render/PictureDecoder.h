#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decodes PNG files held in memory into RGBA8 pixels, first row at the top. The file's chunks
// are walked first and the picture's declared size checked before any pixel is decoded, so a
// cut-off file or a small one that claims a huge picture costs nothing.
class PictureDecoder {
  public:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // width × height × 4 bytes
    };

    PictureDecoder() = delete;

    // Nothing (with the reason in `error`) for bytes that are no picture, a damaged one, or a
    // picture wider or taller than `maxSide`.
    static std::optional<Picture> Decode(std::string_view bytes, int maxSide, std::string* error = nullptr);
};

}  // namespace engine
