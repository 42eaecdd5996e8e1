#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "net/CipherMode.h"

namespace NetWork {

// AES-CBC (PKCS#7) encryption of game-server bodies under a configured key text (16, 24 or 32
// UTF-8 bytes). The Base64 result carries a fresh random IV in its first 16 bytes followed by the
// ciphertext: 16 × (2 + ⌊n / 16⌋) bytes for n plain bytes. A receiver decrypts by taking the first
// 16 bytes as the IV of the rest. Failures give nullopt and an error line (never the key).
class AESUtils {
  public:
    static constexpr CipherMode cipherMode = CipherMode::CBC;

    static std::optional<std::string> AESEncrypt(std::string_view key, std::string_view plainText);
    static std::optional<std::string> AESEncrypt(std::string_view key,
                                                 std::span<const std::uint8_t> plainBytes);
    // encrypted: the bytes of a Base64 text made by AESEncrypt. Malformed Base64, fewer than two
    // blocks, a length that is not whole blocks, or padding that does not check out (a wrong key)
    // give nullopt.
    static std::optional<std::string> AESDecrypt(std::string_view key, std::string_view encrypted);

    AESUtils() = delete;
};

}  // namespace NetWork
