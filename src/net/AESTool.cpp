/*
 * Turns text into Base64 ciphertext and back, building a new AESTransform from the stored settings
 * for each call. Every failure passes through Failed, which logs the step and the reason and
 * yields nullopt.
 */
#include "net/AESTool.h"

#include <openssl/crypto.h>

#include "net/Base64.h"
#include "net/DebugLog.h"

namespace NetWork {
namespace {

std::nullopt_t Failed(std::string_view operation, const std::string& reason) {
    DebugLog::LogError("AESTool." + std::string(operation) + " fail " + reason);
    return std::nullopt;
}

}  // namespace

AESTool::AESTool(std::string key, std::string iv, CipherMode model, PaddingMode padding)
    : key_(std::move(key)), iv_(std::move(iv)), model_(model), padding_(padding) {}

AESTool::~AESTool() {
    // The guard also covers an object whose key is empty, where there is nothing to wipe.
    if (!key_.empty()) OPENSSL_cleanse(key_.data(), key_.size());
}

std::optional<AESTransform> AESTool::GetCrypto(bool encrypt) const {
    std::string reason;
    auto transform = AESTransform::Create(encrypt, key_, iv_, model_, padding_, &reason);
    if (!transform) return Failed("GetCrypto", reason);
    return transform;
}

std::optional<std::string> AESTool::Encrypt(std::string_view text) const {
    auto encryptor = GetCrypto(true);
    // GetCrypto has already logged the reason, so no second line is written here.
    if (!encryptor) return std::nullopt;
    std::string reason;
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    auto cipher = encryptor->TransformFinalBlock(bytes, &reason);
    if (!cipher) return Failed("Encrypt", reason);
    return Base64::Encode(*cipher);
}

std::optional<std::string> AESTool::Decipher(std::string_view base64) const {
    std::string reason;
    // Decoding comes first, so malformed Base64 is reported before the key and IV are checked.
    auto cipher = Base64::Decode(base64, &reason);
    if (!cipher) return Failed("Decipher", reason);
    auto decryptor = GetCrypto(false);
    if (!decryptor) return std::nullopt;
    auto plain = decryptor->TransformFinalBlock(*cipher, &reason);
    if (!plain) return Failed("Decipher", reason);
    std::string text(plain->begin(), plain->end());
    // The text is a separate copy, so the intermediate plain bytes are wiped before their buffer
    // is released.
    OPENSSL_cleanse(plain->data(), plain->size());
    return text;
}

}  // namespace NetWork
