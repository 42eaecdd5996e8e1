// A score board as the score service answers it, and the pictures its rows name: the lines
// read from it keep their place and always carry three fields; a downloaded picture is shown
// only as a square of at most 128 pixels cut from its lower-left corner. The first byte picks
// the reader.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzQuiet.h"
#include "engine/render/Texture.h"
#include "meta/AvatarPicture.h"
#include "meta/ScoreBoardAnswer.h"

using namespace Korvane::Dashvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1) {
        if (const auto sprite = AvatarPicture::FromDownload(text)) {
            const engine::Texture* shown = sprite->texture.get();
            if (!shown || shown->width() < 1 || shown->height() < 1 ||
                shown->width() > AvatarPicture::kShownSide || shown->height() > AvatarPicture::kShownSide)
                std::abort();
        }
        AvatarPicture::AddressAllowed(text);
        return 0;
    }
    int skipped = 0;
    int previous = -1;
    for (const ScoreBoardAnswer::Line& line : ScoreBoardAnswer::Read(text, &skipped)) {
        if (line.index <= previous) std::abort();
        for (const std::string_view field : {std::string_view(line.name), std::string_view(line.avatar)})
            if (field.find_first_of(";\n") != std::string_view::npos) std::abort();
        if (line.score.find('\n') != std::string::npos) std::abort();
        previous = line.index;
    }
    if (skipped < 0) std::abort();
    return 0;
}
