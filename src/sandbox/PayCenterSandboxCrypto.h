#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Sandbox {

// The sandbox pay center's cryptography, written from the signing rules without the client's
// code so that a fault on one side shows up as a refused request: the signature check, the
// request fingerprint behind nonce idempotency, random identifiers and the cipher of the card
// page helper scripts. Thread-safe.
class PayCenterSandboxCrypto {
  public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    // For each pair sorted by key: Base64(key) Base64(value) "&"; then the secret. MD5, lower-case hex.
    static std::string Sign(Params params, std::string_view secret);
    // Compares in constant time; "signature" itself must not be among params.
    static bool Verify(const Params& params, std::string_view secret, std::string_view signature);
    // SHA-256 over the path and every pair except timestamp and signature: equal for the sends of
    // one request object, which refresh only those two.
    static std::string Fingerprint(std::string_view path, Params params);
    // count random characters of [0-9A-F] (hex) or [A-Za-z0-9] (alnum).
    static std::string RandomHex(std::size_t count);
    static std::string RandomAlnum(std::size_t count);
    // "<iv>#<Base64 of AES-CBC/PKCS#7 ciphertext>" with the key's bytes (16, 24 or 32 of them) and
    // a fresh 16-character IV; nullopt for a key of another length.
    static std::optional<std::string> EncipherHelper(std::string_view key, std::string_view plain);
    static std::string Base64(std::string_view bytes);
    static bool IsAesKey(std::string_view key) {
        return key.size() == 16 || key.size() == 24 || key.size() == 32;
    }

    PayCenterSandboxCrypto() = delete;
};

}  // namespace Sandbox
