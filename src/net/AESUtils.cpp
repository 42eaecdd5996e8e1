/*
 * Encrypts message bodies into a self-contained Base64 text and reverses it. Both directions use
 * AESTransform with the same mode and PKCS7 padding, and both must agree on the layout, IV first
 * and ciphertext after it. Each failure is logged under its operation name and returned as
 * nullopt.
 */
#include "net/AESUtils.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <array>

#include "net/AESTransform.h"
#include "net/Base64.h"
#include "net/DebugLog.h"
#include "net/PaddingMode.h"

namespace NetWork {
namespace {

constexpr std::size_t kBlock = AESTransform::kBlockSize;

std::nullopt_t Failed(std::string_view operation, const std::string& reason) {
    DebugLog::LogError(std::string(operation) + " fail " + reason);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AESUtils::AESEncrypt(std::string_view key, std::string_view plainText) {
    return AESEncrypt(key,
                      std::span(reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size()));
}

std::optional<std::string> AESUtils::AESEncrypt(std::string_view key,
                                                std::span<const std::uint8_t> plainBytes) {
    std::array<std::uint8_t, kBlock> iv{};
    // A failed generator stops the encryption, since the array would otherwise not hold random
    // bytes.
    if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1)
        return Failed("AESEncrypt", "the secure random generator failed");
    std::string reason;
    // Create takes the IV as text, so this views the raw bytes with an explicit length; they may
    // include zeros.
    std::string_view ivText(reinterpret_cast<const char*>(iv.data()), iv.size());
    auto encryptor = AESTransform::Create(true, key, ivText, cipherMode, PaddingMode::PKCS7, &reason);
    if (!encryptor) return Failed("AESEncrypt", reason);
    auto cipher = encryptor->TransformFinalBlock(plainBytes, &reason);
    if (!cipher) return Failed("AESEncrypt", reason);
    // The IV travels in the clear ahead of the ciphertext, so every message gets its own.
    cipher->insert(cipher->begin(), iv.begin(), iv.end());
    return Base64::Encode(*cipher);
}

std::optional<std::string> AESUtils::AESDecrypt(std::string_view key, std::string_view encrypted) {
    std::string reason;
    auto bytes = Base64::Decode(encrypted, &reason);
    if (!bytes) return Failed("AESDecrypt", reason);
    // The minimum is the IV plus one cipher block, because PKCS7 pads even an empty text to 16
    // bytes. Five plain bytes give 32 in total, and sixteen give 48.
    if (bytes->size() < 2 * kBlock) return Failed("AESDecrypt", "fewer than two blocks");
    if (bytes->size() % kBlock != 0) return Failed("AESDecrypt", "the data is not a whole number of blocks");
    // This view points into the decoded bytes; the transform copies it on creation.
    std::string_view iv(reinterpret_cast<const char*>(bytes->data()), kBlock);
    auto decryptor = AESTransform::Create(false, key, iv, cipherMode, PaddingMode::PKCS7, &reason);
    if (!decryptor) return Failed("AESDecrypt", reason);
    // The IV block is skipped, as it isn't part of the ciphertext.
    auto plain = decryptor->TransformFinalBlock(std::span(*bytes).subspan(kBlock), &reason);
    if (!plain) return Failed("AESDecrypt", reason);
    std::string text(plain->begin(), plain->end());
    // The caller gets its own copy, so the plain bytes left in this buffer are wiped.
    OPENSSL_cleanse(plain->data(), plain->size());
    return text;
}

}  // namespace NetWork
