/*
 * Fetches the framebuffer's pixels through the active GraphicsDevice into a caller's vector and
 * writes such a vector as a PNG file. Save chains the two and stops at the first failure; PixelAt
 * looks up single pixels in the same layout.
 */
#include "engine/render/Screenshot.h"

#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace engine {

bool Screenshot::ReadPixels(int width, int height, std::vector<uint8_t>& rgba) {
    if (width < 1 || height < 1 || width > Texture::kMaxSize || height > Texture::kMaxSize) {
        Log::Error("screenshot: bad size " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    return GraphicsDevice::Active().ReadPixels(width, height, rgba.data());
}

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // The size must match exactly, because the PNG writer reads height rows of width * 4 bytes
    // straight from the vector.
    if (path.empty() || width < 1 || height < 1 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("screenshot: nothing valid to write to '" + path + "'");
        return false;
    }
    const std::string temp = path + ".part";
    if (!stbi_write_png(temp.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("screenshot: cannot write '" + temp + "'");
        std::remove(temp.c_str());
        return false;
    }
    // The final name appears only once the picture is complete; on failure the temporary file is
    // removed.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("screenshot: cannot move the picture to '" + path + "'");
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool Screenshot::Save(const std::string& path, int width, int height) {
    std::vector<uint8_t> rgba;
    return ReadPixels(width, height, rgba) && WritePng(path, width, height, rgba);
}

glm::u8vec4 Screenshot::PixelAt(const std::vector<uint8_t>& rgba, int width, int height, int x, int y) {
    // Returns transparent black for a bad position or a short buffer, which looks the same as a
    // real pixel of that value.
    if (x < 0 || y < 0 || x >= width || y >= height ||
        rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return glm::u8vec4(0);
    // Rows are stored top first, so y is flipped: in a 3 x 4 picture, (1, 0) is in row 3 and
    // starts at byte (3 * 3 + 1) * 4 = 40.
    const size_t i =
        (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

}  // namespace engine
