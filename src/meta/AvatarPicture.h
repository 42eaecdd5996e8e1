#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace Korvane::Dashvale {

// A player's picture on a score board, as downloaded from the address the board names. Only
// http and https addresses are fetched, an answer longer than kMaxBytes is dropped unread, and
// a picture that does not decode (or claims more than kMaxSide pixels on a side) is ignored:
// the row keeps the picture it had. What is shown is the lower-left part, at most
// kShownSide × kShownSide pixels.
class AvatarPicture {
  public:
    static constexpr std::size_t kMaxBytes = 512u << 10;
    static constexpr int kMaxSide = 2048;
    static constexpr int kShownSide = 128;

    AvatarPicture() = delete;

    // Whether `url` may be fetched: "http://" or "https://" with a host ("Null" and "" are no
    // picture at all).
    static bool AddressAllowed(std::string_view url);
    // The sprite to show for the downloaded `bytes`, or nothing.
    static std::optional<engine::Sprite> FromDownload(std::string_view bytes);
};

}  // namespace Korvane::Dashvale
