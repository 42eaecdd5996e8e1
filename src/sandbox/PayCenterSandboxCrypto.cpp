/*
 * Signs and fingerprints request parameters, draws random identifiers and encrypts text through
 * OpenSSL. Signing and fingerprinting each sort their own copy of the pairs before hashing, so the
 * order of distinct keys does not matter and the caller's list stays as it was. Verification signs
 * again and compares, while encryption takes its IV from the random text helper and its text form
 * from Base64. Nothing is kept between calls.
 */
#include "sandbox/PayCenterSandboxCrypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

namespace Sandbox {
namespace {

std::string Hex(const unsigned char* bytes, unsigned length) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < length; ++i) {
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 0x0F]);
    }
    return out;
}

// Returns an empty string when the digest fails, which Verify must tell apart from a real
// signature.
std::string DigestHex(const EVP_MD* md, std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, md, nullptr) != 1) return {};
    return Hex(digest, length);
}

// The sort is stable, so pairs with the same key keep their given order, and that order changes
// the hash.
void SortByKey(PayCenterSandboxCrypto::Params& params) {
    std::stable_sort(params.begin(), params.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::string RandomFrom(std::string_view alphabet, std::size_t count) {
    // Bytes at or above the limit are dropped to keep the characters equally likely. With 62
    // characters, 256 % 62 = 8 gives a limit of 248; without it the first 8 characters would come
    // up more often. With 16 characters the limit is 256 and no byte is dropped.
    const unsigned limit = 256 - 256 % alphabet.size();
    std::string out;
    while (out.size() < count) {
        unsigned char bytes[64];
        // A failed draw is repeated, so the unfilled buffer is never read.
        if (RAND_bytes(bytes, sizeof bytes) != 1) continue;
        for (unsigned char b : bytes)
            if (b < limit && out.size() < count) out.push_back(alphabet[b % alphabet.size()]);
    }
    return out;
}

}  // namespace

std::string PayCenterSandboxCrypto::Base64(std::string_view bytes) {
    // EVP_EncodeBlock writes 4 characters for every 3 bytes begun, plus a closing NUL: 4 bytes
    // need 4 * 2 + 1 = 9. The resize below cuts the NUL off again.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return out;
}

std::string PayCenterSandboxCrypto::Sign(Params params, std::string_view secret) {
    SortByKey(params);
    std::string base;
    // Base64 never yields '&', so a value containing one cannot pass for the end of a pair. The
    // pair ("a", "b") adds "YQ==Yg==&".
    for (const auto& [key, value] : params) base += Base64(key) + Base64(value) + "&";
    base += secret;
    std::string signature = DigestHex(EVP_md5(), base);
    // The buffer ends with the secret, so it is wiped before its memory is released.
    OPENSSL_cleanse(base.data(), base.size());
    return signature;
}

bool PayCenterSandboxCrypto::Verify(const Params& params, std::string_view secret,
                                    std::string_view signature) {
    std::string expected = Sign(params, secret);
    // The empty check keeps a failed digest from matching an empty signature, and the size check
    // keeps CRYPTO_memcmp within both buffers.
    return !expected.empty() && signature.size() == expected.size() &&
           CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) == 0;
}

std::string PayCenterSandboxCrypto::Fingerprint(std::string_view path, Params params) {
    SortByKey(params);
    // Length prefixes keep ("ab", "c") and ("a", "bc") apart.
    std::string text = std::to_string(path.size()) + ":" + std::string(path);
    for (const auto& [key, value] : params) {
        // The nonce is not skipped, so it is part of the fingerprint like other parameters.
        if (key == "timestamp" || key == "signature") continue;
        text += std::to_string(key.size()) + ":" + key + std::to_string(value.size()) + ":" + value;
    }
    std::string fingerprint = DigestHex(EVP_sha256(), text);
    OPENSSL_cleanse(text.data(), text.size());  // it may hold card data
    return fingerprint;
}

std::string PayCenterSandboxCrypto::RandomHex(std::size_t count) {
    return RandomFrom("0123456789ABCDEF", count);
}

std::string PayCenterSandboxCrypto::RandomAlnum(std::size_t count) {
    return RandomFrom("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", count);
}

std::optional<std::string> PayCenterSandboxCrypto::EncipherHelper(std::string_view key,
                                                                  std::string_view plain) {
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                               : key.size() == 24 ? EVP_aes_192_cbc()
                               : key.size() == 32 ? EVP_aes_256_cbc()
                                                  : nullptr;
    if (!cipher) return std::nullopt;
    // 16 characters fill one AES block, which CBC needs as its IV. Neither they nor Base64 contain
    // '#', so the first '#' in the result ends the IV.
    const std::string iv = RandomAlnum(16);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 32 spare bytes are enough.
    std::string out(plain.size() + 32, '\0');
    int written = 0;
    int tail = 0;
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(iv.data())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), outBytes + written, &tail) != 1)
        return std::nullopt;
    // Both counts are needed: 20 plain bytes give 16 from the update and 16 from the final padded
    // block, 32 in all.
    out.resize(static_cast<std::size_t>(written + tail));
    return iv + "#" + Base64(out);
}

}  // namespace Sandbox
