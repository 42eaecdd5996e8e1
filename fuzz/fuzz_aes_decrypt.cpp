// AESDecrypt takes the Base64 text of an encrypted body. Half of the inputs are wrapped in Base64
// here so that the block checks, the cipher and the padding check get raw bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzQuiet.h"
#include "net/AESUtils.h"
#include "net/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    if (size == 0) return 0;
    static const std::string keys[] = {"0123456789abcdef", "0123456789abcdef01234567",
                                       "0123456789abcdef0123456789abcdef", "short"};
    const std::string& key = keys[(data[0] >> 1) % 4];
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string text = (data[0] & 1) ? NetWork::Base64::Encode(rest) : std::string(rest);
    auto plain = NetWork::AESUtils::AESDecrypt(key, text);
    if (plain) {
        auto again = NetWork::AESUtils::AESEncrypt(key, *plain);
        if (!again || NetWork::AESUtils::AESDecrypt(key, *again) != *plain) std::abort();
    }
    return 0;
}
