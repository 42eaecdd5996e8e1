/*
 * Builds the text that a request signature covers and checks signatures against it. BaseString
 * turns the parameters into one sorted line, Sign hashes that line followed by the key, and
 * Matches signs again and compares. Nothing is kept between calls.
 */
#include "sandbox/ApiSignature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>

namespace Sandbox {

std::string ApiSignature::BaseString(Params params, bool isGet) {
    // The sort is stable, so parameters that share a key stay in the order given.
    std::stable_sort(params.begin(), params.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string base;
    for (const auto& [key, value] : params) {
        if (key == "file") continue;
        std::string text = value;
        if (isGet && key.find("picture") != std::string::npos) {
            std::string escaped;
            for (char c : text) escaped += c == '&' ? std::string("%26") : std::string(1, c);
            text = escaped;
        }
        // Testing base, not the position, keeps a skipped "file" from leaving a stray "&".
        if (!base.empty()) base += '&';
        base += key + "=" + text;
    }
    return base;
}

std::string ApiSignature::Sign(std::string_view base, std::string_view key) {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    bool ok = context && EVP_DigestInit_ex(context, EVP_sha1(), nullptr) == 1 &&
              EVP_DigestUpdate(context, base.data(), base.size()) == 1 &&
              EVP_DigestUpdate(context, key.data(), key.size()) == 1 &&
              EVP_DigestFinal_ex(context, digest, &length) == 1;
    EVP_MD_CTX_free(context);
    if (!ok) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3A becomes "3a".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

bool ApiSignature::Matches(std::string_view base, std::string_view key, std::string_view signature) {
    const std::string expected = Sign(base, key);
    // Sign gives an empty text on failure, which must match nothing, not even an empty signature.
    return !expected.empty() && expected.size() == signature.size() &&
           CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) == 0;
}

}  // namespace Sandbox
