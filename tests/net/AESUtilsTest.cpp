#include <gtest/gtest.h>

#include "net/AESTool.h"
#include "net/AESUtils.h"
#include "net/Base64.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace NetWork {
namespace {

const std::string kKey16 = "0123456789abcdef";
const std::string kKey24 = "0123456789abcdef01234567";
const std::string kKey32 = "0123456789abcdef0123456789abcdef";

std::size_t DecodedSize(const std::string& base64) {
    return Base64::Decode(base64)->size();
}

TEST(AESUtils, CiphertextIsTwoBlocksPlusOnePerWholePlainBlock) {
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 32},  {1, 32},  {15, 32},
                                                         {16, 48}, {17, 48}, {32, 64}};
    for (auto [plain, expected] : cases) {
        auto encrypted = AESUtils::AESEncrypt(kKey16, std::string(plain, 'x'));
        ASSERT_TRUE(encrypted) << plain;
        EXPECT_EQ(DecodedSize(*encrypted), expected) << plain << " plain bytes";
    }
}

TEST(AESUtils, RoundTripsTextUnderEveryKeySize) {
    const std::string texts[] = {"", "a", "{\"charge_id\":\"12\",\"name\":\"paypal\"}",
                                 "Zahlung für Grüße — 支付 ✓", std::string(1000, 'z')};
    for (const auto& key : {kKey16, kKey24, kKey32}) {
        for (const auto& text : texts) {
            auto encrypted = AESUtils::AESEncrypt(key, text);
            ASSERT_TRUE(encrypted);
            EXPECT_EQ(AESUtils::AESDecrypt(key, *encrypted), text) << key.size() << "-byte key";
        }
    }
}

TEST(AESUtils, BytesAndTextFormsAgree) {
    const std::string text = "same bytes";
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    auto fromBytes = AESUtils::AESEncrypt(kKey16, std::span<const std::uint8_t>(bytes));
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(AESUtils::AESDecrypt(kKey16, *fromBytes), text);
}

// Every message gets its own IV, carried in the clear as the first block: equal plain texts do
// not give equal ciphertexts, and a receiver that takes the first 16 bytes as the IV of the rest
// (AES-CBC, PKCS#7) recovers the text.
TEST(AESUtils, FreshIvPerMessageReadableByFirstBlockAsIv) {
    auto first = AESUtils::AESEncrypt(kKey16, "same text");
    auto second = AESUtils::AESEncrypt(kKey16, "same text");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);

    auto bytes = *Base64::Decode(*first);
    std::string iv(bytes.begin(), bytes.begin() + 16);
    std::string rest = Base64::Encode(std::span(bytes).subspan(16));
    AESTool receiver(kKey16, iv, CipherMode::CBC, PaddingMode::PKCS7);
    EXPECT_EQ(receiver.Decipher(rest), "same text");
}

// A ciphertext whose first block is the encrypted IV itself (the IV fed through the cipher ahead
// of the text) decrypts the same way.
TEST(AESUtils, DecryptsIvBlockFedThroughTheCipher) {
    const std::string iv = "fedcba9876543210";
    AESTool sender(kKey16, iv, CipherMode::CBC, PaddingMode::PKCS7);
    auto encrypted = sender.Encrypt(iv + "legacy body");
    ASSERT_TRUE(encrypted);
    EXPECT_EQ(AESUtils::AESDecrypt(kKey16, *encrypted), "legacy body");
}

// The last byte names how many padding bytes to cut: never more than one block.
TEST(AESUtils, PaddingLongerThanABlockIsRefused) {
    const std::string iv = "fedcba9876543210";
    const AESTool raw(kKey16, iv, CipherMode::CBC, PaddingMode::None);
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {std::string(16, '\x10'), ""},
        {"body" + std::string(12, '\x0c'), "body"},
        {std::string(16, 'x') + std::string(16, '\x11'), std::nullopt},
        {std::string(32, '\x20'), std::nullopt},
        {std::string(16, 'x') + std::string(16, '\x00'), std::nullopt},
    };
    for (const auto& [plain, expected] : cases) {
        // The first block deciphers to the IV itself: what follows is the message as sent.
        auto encrypted = raw.Encrypt(iv + plain);
        ASSERT_TRUE(encrypted);
        LogCapture log;
        EXPECT_EQ(AESUtils::AESDecrypt(kKey16, *encrypted), expected) << plain.size() << " bytes";
        EXPECT_EQ(log.HasError("AESDecrypt fail"), !expected);
    }
}

TEST(AESUtils, KeyOfWrongLengthGivesNothingAndLogs) {
    LogCapture log;
    EXPECT_FALSE(AESUtils::AESEncrypt("0123456789", "body"));
    EXPECT_TRUE(log.HasError("AESEncrypt fail"));
    EXPECT_FALSE(log.HasError("0123456789")) << "the key must never reach the log";
}

TEST(AESUtils, MalformedCiphertextGivesNothingAndLogs) {
    // A fixed IV keeps the wrong-key case deterministic (its padding check fails for these bytes).
    auto good = *AESTool(kKey16, "fedcba9876543210", CipherMode::CBC, PaddingMode::PKCS7)
                     .Encrypt("fedcba9876543210payload");
    auto bytes = *Base64::Decode(good);
    ASSERT_EQ(bytes.size(), 32u);
    auto twoAndAHalfBlocks = bytes;
    twoAndAHalfBlocks.resize(40, 0x5a);
    const std::pair<const char*, std::string> cases[] = {
        {"not Base64", "@@@@"},
        {"one block only", Base64::Encode(std::span(bytes).first(16))},
        {"not whole blocks", Base64::Encode(twoAndAHalfBlocks)},
        {"wrong key", good},
    };
    for (const auto& [what, text] : cases) {
        LogCapture log;
        std::string key = std::string(what) == "wrong key" ? "fedcba9876543210" : kKey16;
        EXPECT_FALSE(AESUtils::AESDecrypt(key, text)) << what;
        EXPECT_TRUE(log.HasError("AESDecrypt fail")) << what;
    }
}

}  // namespace
}  // namespace NetWork
