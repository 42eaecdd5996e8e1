/*
 * Runs AES over a whole buffer with OpenSSL, while doing the padding itself so that each mode can
 * be combined with each padding. Create checks the key and IV sizes, and the later steps rely on
 * that. TransformFinalBlock pads a copy when encrypting, checks the length, hands the bytes to Run
 * and, when decrypting, strips the padding from the result. Errors travel as nullopt plus a reason
 * written to an optional string.
 */
#include "net/AESTransform.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace NetWork {
namespace {

constexpr std::size_t kBlock = AESTransform::kBlockSize;

// The error pointer may be null; the reason is then dropped.
std::nullopt_t Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

std::string LibraryError(const char* what) {
    unsigned long code = ERR_get_error();
    // Only the oldest queued error is reported. The rest are cleared so that they can't be
    // mistaken for the cause of a later failure.
    ERR_clear_error();
    if (code == 0) return what;
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return std::string(what) + ": " + text;
}

// Wipes a buffer that held plain data or key material before it is released.
struct Wiped {
    std::vector<std::uint8_t> bytes;
    ~Wiped() {
        if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
    }
};

// These deleters let unique_ptr release the OpenSSL objects on every return path of Run.
struct CipherDeleter {
    void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

const char* CipherName(CipherMode mode, std::size_t keyBytes) {
    // The numeric value of the mode selects the row, so CipherMode must run from 0 to 4 in this
    // order.
    static constexpr const char* kNames[5][3] = {
        {"AES-128-CBC", "AES-192-CBC", "AES-256-CBC"},
        {"AES-128-ECB", "AES-192-ECB", "AES-256-ECB"},
        {"AES-128-OFB", "AES-192-OFB", "AES-256-OFB"},
        {"AES-128-CFB", "AES-192-CFB", "AES-256-CFB"},
        {"AES-128-CBC-CTS", "AES-192-CBC-CTS", "AES-256-CBC-CTS"},
    };
    // The last column stands for 32 bytes, since Create admits no other remaining size.
    std::size_t column = keyBytes == 16 ? 0 : keyBytes == 24 ? 1 : 2;
    return kNames[static_cast<int>(mode)][column];
}

bool IsBlockMode(CipherMode mode) {
    // CTS is left out because it accepts a partial last block, and OFB and CFB work on any length.
    return mode == CipherMode::CBC || mode == CipherMode::ECB;
}

std::size_t PadLength(std::size_t size, PaddingMode padding) {
    std::size_t rest = size % kBlock;
    switch (padding) {
        case PaddingMode::None:
            return 0;
        case PaddingMode::Zeros:
            // Whole blocks get no zeros: 20 bytes need 12, but 32 bytes need none.
            return rest == 0 ? 0 : kBlock - rest;
        default:
            // Whole blocks get a full extra block, 16 more for 32 bytes, so that the last byte is
            // a padding count in every case.
            return kBlock - rest;  // 1..16
    }
}

bool Pad(std::vector<std::uint8_t>& data, PaddingMode padding) {
    std::size_t n = PadLength(data.size(), padding);
    if (n == 0) return true;
    std::size_t start = data.size();
    data.resize(start + n, 0);
    auto count = static_cast<std::uint8_t>(n);
    // For 13 bytes n is 3: PKCS7 appends 3 3 3, ANSIX923 appends 0 0 3, ISO10126 appends two
    // random bytes and 3, and Zeros keeps the zeros from the resize.
    switch (padding) {
        case PaddingMode::PKCS7:
            std::fill(data.begin() + static_cast<std::ptrdiff_t>(start), data.end(), count);
            break;
        case PaddingMode::ANSIX923:
            data.back() = count;
            break;
        case PaddingMode::ISO10126:
            if (n > 1 && RAND_bytes(data.data() + start, static_cast<int>(n - 1)) != 1) return false;
            data.back() = count;
            break;
        default:
            break;
    }
    return true;
}

// Answers the number of padding bytes at the end of data, or nullopt when they are not valid.
std::optional<std::size_t> PaddingOf(const std::vector<std::uint8_t>& data, PaddingMode padding) {
    if (padding == PaddingMode::None) return 0;
    if (padding == PaddingMode::Zeros) {
        // Zero padding stores no count, so every trailing zero counts as padding, including those
        // the data itself ended with.
        std::size_t n = 0;
        while (n < data.size() && data[data.size() - 1 - n] == 0) ++n;
        return n;
    }
    if (data.empty()) return std::nullopt;
    std::size_t n = data.back();
    // The count must be within 1 to 16 and no larger than the data, or the iterator below would
    // point before the buffer.
    if (n < 1 || n > kBlock || n > data.size()) return std::nullopt;
    auto first = data.end() - static_cast<std::ptrdiff_t>(n);
    if (padding == PaddingMode::PKCS7)
        return std::all_of(first, data.end(), [&](std::uint8_t b) { return b == n; }) ? std::optional(n)
                                                                                      : std::nullopt;
    // The final byte is the count, so only the bytes before it must be zero.
    if (padding == PaddingMode::ANSIX923)
        return std::all_of(first, data.end() - 1, [](std::uint8_t b) { return b == 0; }) ? std::optional(n)
                                                                                         : std::nullopt;
    return n;  // ISO 10126: the filler is random
}

// What the mode and padding accept as the data handed to the cipher (after padding when
// encrypting, as received when decrypting); empty when fine.
std::string LengthProblem(std::size_t size, CipherMode mode, PaddingMode padding, bool encrypt) {
    // Padding has already filled the last block when encrypting, so there this can only fail with
    // PaddingMode::None.
    if (IsBlockMode(mode) && size % kBlock != 0)
        return encrypt ? "the data is not a whole number of blocks and no padding was chosen"
                       : "the data is not a whole number of blocks";
    if (mode == CipherMode::CTS && size < kBlock) return "ciphertext stealing needs at least one block";
    // Padding is applied in the stream modes too, so a padded CFB message of 20 bytes can't be
    // complete.
    if (!encrypt && padding != PaddingMode::None && size % kBlock != 0)
        return "padded data must be whole blocks";
    // Zero passes the whole-block test above, yet these paddings always add at least one byte.
    // Zeros is exempt because it turns empty data into empty data.
    if (!encrypt && padding != PaddingMode::None && padding != PaddingMode::Zeros && size == 0)
        return "padded data cannot be empty";
    return {};
}

}  // namespace

std::optional<AESTransform> AESTransform::Create(bool encrypt, std::string_view key, std::string_view iv,
                                                 CipherMode mode, PaddingMode padding, std::string* error) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32)
        return Fail(error, "the AES key must be 16, 24 or 32 bytes, not " + std::to_string(key.size()));
    // The IV is required even for ECB, where Run doesn't use it.
    if (iv.size() != kBlock)
        return Fail(error, "the AES IV must be 16 bytes, not " + std::to_string(iv.size()));
    return AESTransform(encrypt, key, iv, mode, padding);
}

AESTransform::AESTransform(bool encrypt, std::string_view key, std::string_view iv, CipherMode mode,
                           PaddingMode padding)
    : encrypt_(encrypt), key_(key.begin(), key.end()), mode_(mode), padding_(padding) {
    // The copy fits iv_ because Create, which calls this constructor, has checked the size.
    std::copy(iv.begin(), iv.end(), iv_.begin());
}

AESTransform::~AESTransform() {
    // A moved-from transform has given its key away and has nothing to wipe.
    if (!key_.empty()) OPENSSL_cleanse(key_.data(), key_.size());
}

std::optional<std::vector<std::uint8_t>> AESTransform::TransformFinalBlock(
    std::span<const std::uint8_t> input, std::string* error) const {
    // The input is a read-only view, so padding is appended to a private copy.
    Wiped data{std::vector<std::uint8_t>(input.begin(), input.end())};
    if (encrypt_ && !Pad(data.bytes, padding_))
        return Fail(error, LibraryError("no random bytes for the padding"));
    if (std::string problem = LengthProblem(data.bytes.size(), mode_, padding_, encrypt_); !problem.empty())
        return Fail(error, problem);
    auto result = Run(data.bytes, error);
    if (!result || encrypt_) return result;
    // Held in Wiped so that the plain bytes are cleared if the padding turns out bad.
    Wiped plain{std::move(*result)};
    auto padding = PaddingOf(plain.bytes, padding_);
    if (!padding) return Fail(error, "bad padding");
    plain.bytes.resize(plain.bytes.size() - *padding);
    return std::move(plain.bytes);
}

std::optional<std::vector<std::uint8_t>> AESTransform::Run(std::span<const std::uint8_t> data,
                                                           std::string* error) const {
    // OpenSSL takes lengths as int, and the output may need a block more than the input.
    if (data.size() > static_cast<std::size_t>(INT32_MAX) - 2 * kBlock)
        return Fail(error, "the data is too long");
    std::unique_ptr<EVP_CIPHER, CipherDeleter> cipher(
        EVP_CIPHER_fetch(nullptr, CipherName(mode_, key_.size()), nullptr));
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!cipher || !context) return Fail(error, LibraryError("cannot set up the AES cipher"));
    // CS3 is the ciphertext stealing variant that always swaps the last two blocks. The parameter
    // points at this array, so it must live until the init call.
    char cts[] = "CS3";
    OSSL_PARAM ctsParams[] = {OSSL_PARAM_construct_utf8_string(OSSL_CIPHER_PARAM_CTS_MODE, cts, 0),
                              OSSL_PARAM_construct_end()};
    const OSSL_PARAM* params = mode_ == CipherMode::CTS ? ctsParams : nullptr;
    const unsigned char* iv = mode_ == CipherMode::ECB ? nullptr : iv_.data();
    if (EVP_CipherInit_ex2(context.get(), cipher.get(), key_.data(), iv, encrypt_ ? 1 : 0, params) != 1)
        return Fail(error, LibraryError("cannot start the AES cipher"));
    // Left on, OpenSSL would add its own padding on top of Pad's when encrypting and try to remove
    // it when decrypting.
    if (mode_ != CipherMode::CTS) EVP_CIPHER_CTX_set_padding(context.get(), 0);  // padding is ours
    std::vector<std::uint8_t> out(data.size() + kBlock);
    int written = 0;
    int last = 0;
    // All data goes in with one update, which ciphertext stealing requires.
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) !=
            1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1) {
        // When decrypting, the buffer may already hold some plain bytes.
        OPENSSL_cleanse(out.data(), out.size());
        return Fail(error, LibraryError("AES failed"));
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace NetWork
