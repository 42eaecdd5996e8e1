/*
 * Opens encrypted request bodies and compresses answers. Open peels the layers from the outside
 * in: Base64, zlib, Base64 again, then AES-CBC with the message key. Each layer stops the work at
 * its first failure and leaves one reason in error, which may be null. Compress is a separate path
 * with zlib and Base64 only, without a key.
 */
#include "sandbox/BodyCodec.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <memory>
#include <vector>

#include "net/Base64.h"

namespace Sandbox {
namespace {

constexpr std::size_t kBlock = 16;

std::optional<std::string> Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return std::nullopt;
}

std::optional<std::string> Inflate(const std::vector<std::uint8_t>& data, std::string* error) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return Fail(error, "zlib is not available");
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        rc = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - stream.avail_out);
        // Checked after each chunk, so a small input that inflates enormously is stopped at most
        // 16384 bytes past the limit. The error code only serves to end the loop.
        if (out.size() > BodyCodec::kMaxOpenedBytes) rc = Z_MEM_ERROR;
        // Room left in the chunk with no input remaining means zlib is waiting for more data. A
        // full chunk proves nothing, as output may still be pending, so the loop runs again.
        if (rc == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) rc = Z_DATA_ERROR;  // cut short
    }
    if (rc == Z_STREAM_END && stream.avail_in != 0) rc = Z_DATA_ERROR;  // trailing bytes
    inflateEnd(&stream);
    if (rc != Z_STREAM_END) return Fail(error, "the body is not one complete zlib stream of a sane size");
    return out;
}

const EVP_CIPHER* CipherFor(std::size_t keyLength) {
    switch (keyLength) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

std::optional<std::string> Decrypt(const std::vector<std::uint8_t>& bytes, std::string_view key,
                                   std::string* error) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (!cipher) return Fail(error, "the message key is not 16, 24 or 32 bytes long");
    // The shortest valid input is 32 bytes, the IV and one block, because padding makes even an
    // empty text fill a block.
    if (bytes.size() < 2 * kBlock || bytes.size() % kBlock != 0)
        return Fail(error, "the ciphertext is not whole blocks after its IV");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    // Sized for the IV too, which leaves a spare block beyond the ciphertext that is decrypted.
    std::vector<unsigned char> plain(bytes.size());
    int written = 0, last = 0;
    bool ok = context &&
              EVP_DecryptInit_ex(context.get(), cipher, nullptr,
                                 reinterpret_cast<const unsigned char*>(key.data()), bytes.data()) == 1 &&
              EVP_DecryptUpdate(context.get(), plain.data(), &written, bytes.data() + kBlock,
                                static_cast<int>(bytes.size() - kBlock)) == 1 &&
              EVP_DecryptFinal_ex(context.get(), plain.data() + written, &last) == 1;
    std::optional<std::string> result;
    if (ok)
        result.emplace(reinterpret_cast<const char*>(plain.data()), static_cast<std::size_t>(written + last));
    // Wipes the working buffer whether or not decryption succeeded, so this must stay ahead of
    // both returns.
    OPENSSL_cleanse(plain.data(), plain.size());
    if (!ok) return Fail(error, "the body does not decrypt with the message key");
    return result;
}

}  // namespace

std::optional<std::string> BodyCodec::Open(std::string_view encrypted, std::string_view key,
                                           std::string* error) {
    auto zipped = NetWork::Base64::Decode(encrypted);
    if (!zipped) return Fail(error, "the encrypted member is not Base64");
    auto inner = Inflate(*zipped, error);
    // Inflate has already written the reason.
    if (!inner) return std::nullopt;
    auto cipherBytes = NetWork::Base64::Decode(*inner);
    if (!cipherBytes) return Fail(error, "the compressed text is not Base64");
    return Decrypt(*cipherBytes, key, error);
}

std::optional<std::string> BodyCodec::Compress(std::string_view text) {
    // compressBound gives the worst case; compress2 then stores the real length in size, and the
    // buffer is cut to it.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), 6) != Z_OK)
        return std::nullopt;
    out.resize(size);
    return NetWork::Base64::Encode(out);
}

}  // namespace Sandbox
