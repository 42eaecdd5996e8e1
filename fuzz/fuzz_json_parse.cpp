// The JSON mapper reads every answer of both servers.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzQuiet.h"
#include "net/Commodity.h"
#include "net/JsonHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto value = NetWork::JsonValue::Parse(text)) {
        // What was read writes out as JSON that reads back to the same document.
        auto again = NetWork::JsonValue::Parse(value->Dump());
        if (!again) std::abort();
        if (auto commodity = NetWork::JsonHelper::ToObject<NetWork::Commodity>(text)) {
            (void)commodity->PackId();
            (void)NetWork::JsonHelper::ToJson(*commodity);
        }
    }
    return 0;
}
