#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/CipherMode.h"
#include "net/PaddingMode.h"

namespace NetWork {

// One AES encryptor or decryptor with its own copy of key and IV (wiped when it goes).
// Each TransformFinalBlock call is a complete one-shot operation.
class AESTransform {
  public:
    static constexpr std::size_t kBlockSize = 16;

    // Key bytes must be 16, 24 or 32, IV bytes 16; otherwise nullopt and the reason.
    static std::optional<AESTransform> Create(bool encrypt, std::string_view key, std::string_view iv,
                                              CipherMode mode, PaddingMode padding,
                                              std::string* error = nullptr);

    AESTransform(AESTransform&&) noexcept = default;
    AESTransform& operator=(AESTransform&&) = delete;
    AESTransform(const AESTransform&) = delete;
    AESTransform& operator=(const AESTransform&) = delete;
    ~AESTransform();

    bool IsEncryptor() const { return encrypt_; }

    // Encrypts (padding first) or decrypts (checking and removing the padding). Data of a length
    // the mode cannot take, bad padding or a library failure give nullopt and the reason.
    std::optional<std::vector<std::uint8_t>> TransformFinalBlock(std::span<const std::uint8_t> input,
                                                                 std::string* error = nullptr) const;

  private:
    AESTransform(bool encrypt, std::string_view key, std::string_view iv, CipherMode mode,
                 PaddingMode padding);

    std::optional<std::vector<std::uint8_t>> Run(std::span<const std::uint8_t> data,
                                                 std::string* error) const;

    bool encrypt_;
    std::vector<std::uint8_t> key_;
    std::array<std::uint8_t, kBlockSize> iv_{};
    CipherMode mode_;
    PaddingMode padding_;
};

}  // namespace NetWork
