#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "net/AESTransform.h"
#include "net/CipherMode.h"
#include "net/PaddingMode.h"

namespace NetWork {

// AES with an explicit key, IV, mode and padding, all given as text (their UTF-8 bytes are used).
// The values are fixed at creation. Failures (a key of other than 16, 24 or 32 bytes, an IV of
// other than 16, malformed Base64, bad padding) give nullopt and an error line; nothing throws.
class AESTool {
  public:
    AESTool(std::string key, std::string iv, CipherMode model, PaddingMode padding);
    AESTool(const AESTool&) = default;
    AESTool& operator=(const AESTool&) = delete;
    ~AESTool();

    const std::string& Key() const { return key_; }
    const std::string& IV() const { return iv_; }
    CipherMode Model() const { return model_; }
    PaddingMode Padding() const { return padding_; }

    // A fresh encryptor (flag set) or decryptor with its own copy of key and IV.
    std::optional<AESTransform> GetCrypto(bool encrypt) const;
    // Base64 of the ciphertext of the text's bytes.
    std::optional<std::string> Encrypt(std::string_view text) const;
    // The text whose ciphertext the Base64 holds.
    std::optional<std::string> Decipher(std::string_view base64) const;

  private:
    std::string key_;
    std::string iv_;
    CipherMode model_;
    PaddingMode padding_;
};

}  // namespace NetWork
