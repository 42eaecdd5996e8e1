/*
 * Screens the address of a score-board picture and turns the downloaded bytes into a small sprite.
 * The address test looks only at the text and the conversion takes only bytes, so the fetch in
 * between is up to the caller. The bytes pass a length limit, then the decoder, then a crop; a
 * failure at either of the first two is logged and gives an empty result.
 */
#include "meta/AvatarPicture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"

namespace Korvane::Dashvale {
namespace {

// Only `text` is folded to lower case, so `prefix` must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool AvatarPicture::AddressAllowed(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // A host must follow, and nothing in the address may be a blank or a control byte.
    if (rest.empty() || rest.front() == '/' || rest.front() == ':' || rest.front() == '?') return false;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and count
    // as control bytes.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

std::optional<engine::Sprite> AvatarPicture::FromDownload(std::string_view bytes) {
    if (bytes.size() > kMaxBytes) {
        engine::Log::Warning("AvatarPicture: a picture of " + std::to_string(bytes.size()) +
                             " bytes is over the limit and is not shown");
        return std::nullopt;
    }
    std::string error;
    std::optional<engine::PictureDecoder::Picture> picture =
        engine::PictureDecoder::Decode(bytes, kMaxSide, &error);
    if (!picture) {
        engine::Log::Warning("AvatarPicture: the picture is not shown: " + error);
        return std::nullopt;
    }
    // The lower-left square: the first columns of the last rows (rows run top to bottom).
    const int width = std::min(picture->width, kShownSide);
    const int height = std::min(picture->height, kShownSide);
    // Rows to skip: a picture 300 high gives height 128 and top 172, so rows 172 to 299 are
    // copied; one 100 high gives top 0 and keeps all its rows.
    const int top = picture->height - height;
    std::vector<std::uint8_t> shown(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        std::copy_n(picture->rgba.begin() + (static_cast<ptrdiff_t>(top + y) * picture->width) * 4, width * 4,
                    shown.begin() + static_cast<ptrdiff_t>(y) * width * 4);
    engine::Sprite sprite;
    sprite.texture = std::make_shared<engine::Texture>(width, height, shown.data());
    return sprite;
}

}  // namespace Korvane::Dashvale
