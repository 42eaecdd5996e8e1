// ZipDecompress takes the Base64 text of a game-server answer. Half of the inputs are wrapped in
// Base64 here so that the inflater itself gets raw bytes to chew on.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzQuiet.h"
#include "net/Base64.h"
#include "net/HelperFuncs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    if (size == 0) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string text = (data[0] & 1) ? NetWork::Base64::Encode(rest) : std::string(rest);
    std::string plain = NetWork::HelperFuncs::ZipDecompress(text);
    if (plain.size() > NetWork::HelperFuncs::kMaxInflatedBytes) std::abort();
    // Whatever came out must survive a round trip.
    if (!plain.empty() &&
        NetWork::HelperFuncs::ZipDecompress(NetWork::HelperFuncs::ZipCompress(plain)) != plain)
        std::abort();
    return 0;
}
