/*
 * Checks AESTool against published ciphertexts, against its own inverse and against OpenSSL's EVP
 * functions. A tool is built from key, IV, mode and padding; Encrypt answers Base64 text and
 * Decipher turns such text back into the plain bytes, while the hex helpers put ciphertext into
 * the notation of the published vectors. Failure shows as an empty optional plus an error line in
 * the log, so a LogCapture has to be in place before the call it is meant to observe.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "net/AESTool.h"
#include "net/Base64.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace NetWork {
namespace {

// These two lists span the round-trip test below: a mode or padding left out of them is not
// exercised there.
const CipherMode kModes[] = {CipherMode::CBC, CipherMode::ECB, CipherMode::OFB, CipherMode::CFB,
                             CipherMode::CTS};
const PaddingMode kPaddings[] = {PaddingMode::None, PaddingMode::PKCS7, PaddingMode::Zeros,
                                 PaddingMode::ANSIX923, PaddingMode::ISO10126};

// Two digits make one byte, so "7649" gives 0x76 0x49. An odd last digit is dropped by the loop
// condition, and a pair such as "zz" makes std::stoi throw.
std::string Hex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// The digits are lower case because the result is compared as text with the cipherHex literals.
// The elements are unsigned, so b >> 4 stays within 0 to 15: 0x7f gives "7f".
std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (auto b : bytes) {
        hex.push_back(digits[b >> 4]);
        hex.push_back(digits[b & 15]);
    }
    return hex;
}

// "failed" can't equal a hex string, so a refused encryption shows up as an ordinary mismatch
// instead of a dereferenced empty optional.
std::string EncryptedHex(const AESTool& tool, const std::string& plain) {
    auto base64 = tool.Encrypt(plain);
    return base64 ? ToHex(*Base64::Decode(*base64)) : "failed";
}

// Known answers: NIST SP 800-38A (first block of each mode) and RFC 3962 (ciphertext stealing).
TEST(AESTool, MatchesPublishedVectors) {
    const std::string nistKey = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string nistIv = Hex("000102030405060708090a0b0c0d0e0f");
    const std::string nistPlain = Hex("6bc1bee22e409f96e93d7e117393172a");
    struct Case {
        CipherMode mode;
        std::string key, iv, plain, cipherHex;
    };
    const std::string ctsKey = "chicken teriyaki";
    // The count constructor is needed here: a string built from a plain literal would end at its
    // first NUL.
    const std::string zeroIv(16, '\0');
    // The OFB and CFB rows share a ciphertext because both XOR the first block with the encrypted
    // IV; they part only from the second block on, so these rows can't tell the two modes apart.
    // The CTS rows show the swapped last blocks: for 17 bytes the output ends in 97, the first
    // byte of the 97687268... block that ends the 32-byte row.
    const Case cases[] = {
        {CipherMode::CBC, nistKey, nistIv, nistPlain, "7649abac8119b246cee98e9b12e9197d"},
        {CipherMode::ECB, nistKey, nistIv, nistPlain, "3ad77bb40d7a3660a89ecaf32466ef97"},
        {CipherMode::OFB, nistKey, nistIv, nistPlain, "3b3fd92eb72dad20333449f8e83cfb4a"},
        {CipherMode::CFB, nistKey, nistIv, nistPlain, "3b3fd92eb72dad20333449f8e83cfb4a"},
        {CipherMode::CTS, ctsKey, zeroIv, Hex("4920776f756c64206c696b652074686520"),
         "c6353568f2bf8cb4d8a580362da7ff7f97"},
        {CipherMode::CTS, ctsKey, zeroIv,
         Hex("4920776f756c64206c696b65207468652047656e6572616c2047617527732043"),
         "39312523a78662d5be7fcbcc98ebf5a897687268d6ecccc0c07b25e25ecfe584"},
    };
    for (const auto& c : cases) {
        // No padding, since PKCS#7 would append a further block to the 16-byte vectors and break
        // the match.
        AESTool tool(c.key, c.iv, c.mode, PaddingMode::None);
        EXPECT_EQ(EncryptedHex(tool, c.plain), c.cipherHex) << static_cast<int>(c.mode);
        auto back = tool.Decipher(Base64::Encode(Hex(c.cipherHex)));
        EXPECT_EQ(back, c.plain) << static_cast<int>(c.mode);
    }
}

// Zeros only rounds up, so 0 stays 0, 16 stays 16 and 17 becomes 32. The counted paddings add
// between 1 and 16 bytes: 0 becomes 16, 15 becomes 16 and 16 becomes 32.
std::size_t PaddedLength(std::size_t n, PaddingMode padding) {
    if (padding == PaddingMode::None) return n;
    if (padding == PaddingMode::Zeros) return (n + 15) / 16 * 16;
    return n / 16 * 16 + 16;
}

// Every mode with every padding: round trip where the combination can carry the length, a clean
// refusal (no result, an error line) where it cannot.
TEST(AESTool, EveryModeAndPaddingRoundTripsOrRefuses) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    const std::string iv = "abcdefghijklmnop";
    for (CipherMode mode : kModes) {
        for (PaddingMode padding : kPaddings) {
            for (std::size_t n : {0, 1, 15, 16, 17, 33}) {
                std::string plain;
                // Letters only: a plain text ending in a zero byte could not be told from Zeros
                // padding after deciphering.
                for (std::size_t i = 0; i < n; ++i) plain.push_back(static_cast<char>('a' + i % 26));
                std::size_t length = PaddedLength(n, padding);
                bool blockMode = mode == CipherMode::CBC || mode == CipherMode::ECB;
                // CBC and ECB need whole blocks, CTS needs at least one block, OFB and CFB take
                // any length. CBC without padding at 17 bytes is refused (17 % 16 is 1), as is CTS
                // with Zeros at 0 bytes, while CBC with Zeros at 0 bytes fits and yields an empty
                // ciphertext.
                bool fits = (!blockMode || length % 16 == 0) && (mode != CipherMode::CTS || length >= 16);
                AESTool tool(key, iv, mode, padding);
                // A fresh capture per combination keeps the error of an expected refusal out of
                // the next one's zero-error check.
                LogCapture log;
                auto encrypted = tool.Encrypt(plain);
                SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << " padding "
                                                << static_cast<int>(padding) << " length " << n);
                if (!fits) {
                    EXPECT_FALSE(encrypted);
                    EXPECT_TRUE(log.HasError("AESTool.Encrypt fail"));
                    continue;
                }
                ASSERT_TRUE(encrypted);
                EXPECT_EQ(Base64::Decode(*encrypted)->size(), length);
                EXPECT_EQ(tool.Decipher(*encrypted), plain);
                EXPECT_EQ(log.ErrorCount(), 0u);
            }
        }
    }
}

// The padding is made visible by deciphering with a second tool that has the same key but strips
// nothing. "abc" leaves 13 bytes to fill, hence the 0x0d.
TEST(AESTool, PaddingBytesFollowTheirScheme) {
    const std::string key = "0123456789abcdef";
    const std::string iv = "abcdefghijklmnop";
    AESTool raw(key, iv, CipherMode::ECB, PaddingMode::None);
    auto padded = [&](PaddingMode padding) {
        auto cipher = AESTool(key, iv, CipherMode::ECB, padding).Encrypt("abc");
        return *raw.Decipher(*cipher);
    };
    EXPECT_EQ(padded(PaddingMode::PKCS7), "abc" + std::string(13, '\x0d'));
    EXPECT_EQ(padded(PaddingMode::Zeros), "abc" + std::string(13, '\0'));
    EXPECT_EQ(padded(PaddingMode::ANSIX923), "abc" + std::string(12, '\0') + "\x0d");
    // ISO 10126 fills with random bytes, so only the total length and the final count byte can be
    // checked.
    std::string iso = padded(PaddingMode::ISO10126);
    ASSERT_EQ(iso.size(), 16u);
    EXPECT_EQ(iso.back(), '\x0d');
    // PKCS#7 always adds a block to whole blocks.
    EXPECT_EQ(
        Base64::Decode(*AESTool(key, iv, CipherMode::CBC, PaddingMode::PKCS7).Encrypt(std::string(16, 'x')))
            ->size(),
        32u);
}

// The pay center's script snippets: AES-CBC with PKCS#7 made by any standard implementation.
TEST(AESTool, DeciphersStandardCbcPkcs7) {
    const std::string key = "secret-key-16byt";
    const std::string iv = "iv-text-16-bytes";
    const std::string script = "document.getElementById('pay').click(); // ✓";
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // PKCS#7 adds at most 16 bytes. The script is 46 bytes in UTF-8, so 48 are written into a
    // buffer of 62.
    std::vector<std::uint8_t> cipher(script.size() + 16);
    int n1 = 0, n2 = 0;
    ASSERT_EQ(EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr,
                                 reinterpret_cast<const unsigned char*>(key.data()),
                                 reinterpret_cast<const unsigned char*>(iv.data())),
              1);
    EVP_EncryptUpdate(ctx, cipher.data(), &n1, reinterpret_cast<const unsigned char*>(script.data()),
                      static_cast<int>(script.size()));
    // The last padded block goes right behind the n1 bytes already written. The true length is n1
    // + n2, and the resize below cuts the unused tail, which would otherwise be encoded as
    // ciphertext.
    EVP_EncryptFinal_ex(ctx, cipher.data() + n1, &n2);
    EVP_CIPHER_CTX_free(ctx);
    cipher.resize(static_cast<std::size_t>(n1 + n2));

    AESTool tool(key, iv, CipherMode::CBC, PaddingMode::PKCS7);
    EXPECT_EQ(tool.Decipher(Base64::Encode(cipher)), script);
    EXPECT_EQ(tool.Encrypt(script), Base64::Encode(cipher));
}

// A tool with a wrong key or IV length can still be constructed; the refusal comes from Decipher
// or Encrypt. That is why the table can hold ready-made tools.
TEST(AESTool, BadInputGivesNothingAndAnErrorLine) {
    const std::string key = "0123456789abcdef";
    const std::string iv = "abcdefghijklmnop";
    const std::string good = *AESTool(key, iv, CipherMode::CBC, PaddingMode::PKCS7).Encrypt("hello");
    struct Case {
        const char* what;
        AESTool tool;
        std::string base64;
    };
    // Each row spoils one thing. The "bad padding" row uses a key of valid length that differs
    // from the one behind `good`, so the data deciphers to noise; with key, IV and text fixed, the
    // outcome is the same on each run. The last row is refused because PKCS#7 output is at least
    // one block long.
    const Case cases[] = {
        {"15-byte IV", AESTool(key, "abcdefghijklmno", CipherMode::CBC, PaddingMode::PKCS7), good},
        {"10-byte key", AESTool("0123456789", iv, CipherMode::CBC, PaddingMode::PKCS7), good},
        {"malformed Base64", AESTool(key, iv, CipherMode::CBC, PaddingMode::PKCS7), "abc$"},
        {"not whole blocks", AESTool(key, iv, CipherMode::CBC, PaddingMode::PKCS7),
         Base64::Encode("0123456789")},
        {"bad padding", AESTool("fedcba9876543210", iv, CipherMode::CBC, PaddingMode::PKCS7), good},
        {"empty padded data", AESTool(key, iv, CipherMode::CBC, PaddingMode::PKCS7), ""},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(c.tool.Decipher(c.base64)) << c.what;
        EXPECT_GE(log.ErrorCount(), 1u) << c.what;
    }
    LogCapture log;
    EXPECT_FALSE(AESTool(key, "abcdefghijklmno", CipherMode::CBC, PaddingMode::PKCS7).Encrypt("hello"));
    EXPECT_TRUE(log.HasError("IV must be 16 bytes"));
}

// In CBC, chaining state left over from the first call would act as a different IV for the second,
// and `once` and `twice` would differ.
TEST(AESTool, GetCryptoGivesIndependentTransforms) {
    AESTool tool("0123456789abcdef", "abcdefghijklmnop", CipherMode::CBC, PaddingMode::PKCS7);
    auto encryptor = tool.GetCrypto(true);
    auto decryptor = tool.GetCrypto(false);
    ASSERT_TRUE(encryptor && decryptor);
    EXPECT_TRUE(encryptor->IsEncryptor());
    EXPECT_FALSE(decryptor->IsEncryptor());
    std::vector<std::uint8_t> plain = {1, 2, 3};
    auto once = encryptor->TransformFinalBlock(plain);
    auto twice = encryptor->TransformFinalBlock(plain);  // each call starts afresh
    ASSERT_TRUE(once && twice);
    EXPECT_EQ(*once, *twice);
    EXPECT_EQ(decryptor->TransformFinalBlock(*once), plain);
}

}  // namespace
}  // namespace NetWork
