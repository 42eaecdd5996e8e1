#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

// Reads back what was drawn and writes it as PNG. Call after the frame was drawn and before the
// buffers are swapped (the back buffer is undefined after a swap).
class Screenshot {
  public:
    // The bound framebuffer's lower-left width × height pixels, RGBA8, top row first (as in a
    // picture file). False, logged, without a GL context or with a bad size.
    static bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba);
    // Writes through a temporary file beside `path`, so a failed write never leaves half a PNG.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
    static bool Save(const std::string& path, int width, int height);
    // One pixel of a ReadPixels result, addressed like the screen (origin bottom-left).
    static glm::u8vec4 PixelAt(const std::vector<uint8_t>& rgba, int width, int height, int x, int y);
};

}  // namespace engine
