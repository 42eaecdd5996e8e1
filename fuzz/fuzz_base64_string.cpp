// Base64StringToString decodes page scripts handed over by the pay center.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzQuiet.h"
#include "net/HelperFuncs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto decoded = NetWork::HelperFuncs::Base64StringToString(text);
    if (decoded && NetWork::HelperFuncs::Base64StringToString(
                       NetWork::HelperFuncs::StringToBase64String(*decoded)) != *decoded)
        std::abort();
    // Any text encodes, and decodes back to itself.
    if (NetWork::HelperFuncs::Base64StringToString(NetWork::HelperFuncs::StringToBase64String(text)) != text)
        std::abort();
    return 0;
}
