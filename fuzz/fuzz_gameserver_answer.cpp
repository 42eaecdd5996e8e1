// The game server's answers as the transport reads them: compressed or not, mapped onto the
// answer class of the API path (the first byte picks the path), and the records they hold.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzQuiet.h"
#include "net/ChargeApiParsers.h"
#include "net/Commodity.h"
#include "net/DepositChargeData.h"
#include "net/HelperFuncs.h"
#include "net/HttpNotification.h"
#include "net/JavaScript.h"
#include "net/JsonHelper.h"
#include "net/KycInfo.h"
#include "net/PopupNotice.h"
#include "net/ResponseParser.h"

namespace {

template <class T>
void Record(std::string_view text) {
    if (auto record = NetWork::JsonHelper::ToObject<T>(text)) {
        const std::string json = NetWork::JsonHelper::ToJson(*record);
        // What was read writes out as JSON that reads back.
        if (!NetWork::JsonHelper::ToObject<T>(json)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    static const std::vector<std::string> apis = [] {
        NetWork::ChargeApiParsers::Fill();
        std::vector<std::string> names;
        for (const auto& [api, parser] : NetWork::ResponseParser::responseParsers) names.push_back(api);
        names.push_back("no/such/api");
        return names;
    }();
    if (size == 0) return 0;
    const std::string& api = apis[data[0] % apis.size()];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // As the transport does for an answer asked compressed: no "{" means zlib text.
    if ((data[0] & 0x80) && text.find('{') == std::string::npos)
        text = NetWork::HelperFuncs::ZipDecompress(text);
    if (auto answer = NetWork::ResponseParser::ToObjectEx(api, text)) {
        const std::string json = answer->ToJson();
        if (api != "no/such/api" && !NetWork::ResponseParser::ToObjectEx(api, json)) std::abort();
    }
    switch (data[0] % 6) {
        case 0:
            Record<NetWork::Commodity>(text);
            break;
        case 1:
            Record<NetWork::DepositChargeData>(text);
            break;
        case 2:
            Record<NetWork::HttpNotification>(text);
            break;
        case 3:
            Record<NetWork::JavaScript>(text);
            break;
        case 4:
            Record<NetWork::KycInfo>(text);
            break;
        default:
            Record<NetWork::PopupNotice>(text);
            break;
    }
    return 0;
}
