#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Sandbox {

// The byte-level body formats of the game-server API, on the server's side and written apart
// from the client's code: opening an encrypted body (Base64 of zlib of the Base64 of AES-CBC
// output whose first 16 bytes are the IV of the rest) and compressing an answer for a client
// that asked for it (Base64 of a zlib stream). Nothing here logs.
class BodyCodec {
  public:
    // Inflated data beyond this is refused.
    static constexpr std::size_t kMaxOpenedBytes = 1u << 20;

    // The plain body inside `encrypted`; nullopt and the reason when it does not open with `key`.
    static std::optional<std::string> Open(std::string_view encrypted, std::string_view key,
                                           std::string* error);
    static std::optional<std::string> Compress(std::string_view text);

    BodyCodec() = delete;
};

}  // namespace Sandbox
