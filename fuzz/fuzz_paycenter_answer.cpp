// The pay center's answers mapped onto each answer class (the first byte picks it), the card
// answer's helper scripts deciphered, and parameter values (ParamValue) turned into the text that
// is signed and the JSON that is sent.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzQuiet.h"
#include "paycenter/GetMerchantResponse.h"
#include "paycenter/LaunchApplePayResponse.h"
#include "paycenter/LaunchCashAppResponse.h"
#include "paycenter/LaunchCreditCardResponse.h"
#include "paycenter/LaunchPaypalResponse.h"
#include "paycenter/ParamValue.h"
#include "paycenter/PayCenterConfig.h"
#include "paycenter/PayCenterResponse.h"
#include "paycenter/QueryOrderResponse.h"

namespace {

using namespace NetWorkPayC;

// Parses the text as T and, if that succeeds, calls the accessors and requires the answer's own
// JSON to be accepted as T again. A text that is refused is a normal outcome and comes back as an
// empty optional, which callers must test before use.
template <class T>
std::optional<T> Answer(std::string_view text) {
    std::string reason;
    std::optional<T> answer = PayCenterResponse::ToObject<T>(text, &reason);
    if (answer) {
        (void)answer->Status();
        (void)answer->IsFailed();
        (void)answer->ErrorString();
        (void)answer->ErrorStringToUser();
        // Only acceptance is compared, not field values: a field lost on the way out goes
        // unnoticed here as long as the JSON still maps onto T.
        if (!PayCenterResponse::ToObject<T>(answer->ToJson())) std::abort();
    }
    return answer;
}

// Feeds the same bytes to ParamValue as integers, floating-point numbers, a bool and text, plus
// one default-made value.
void Values(const std::uint8_t* data, std::size_t size) {
    std::int64_t whole = 0;
    double real = 0;
    // At most eight bytes are copied over a zeroed variable, so short input leaves the rest zero:
    // the single byte 5 gives 5 on a little-endian machine. Copying also avoids a misaligned read,
    // since data may start at any address.
    std::memcpy(&whole, data, std::min(size, sizeof whole));
    // Any bit pattern can arrive here, so real may be NaN, infinite or subnormal as well as an
    // ordinary number.
    std::memcpy(&real, data, std::min(size, sizeof real));
    // One integer is seen at several widths and signs: -1 stays -1 as a signed value but becomes
    // 18446744073709551615 as the unsigned one.
    const ParamValue values[] = {ParamValue(whole),
                                 ParamValue(static_cast<std::int32_t>(whole)),
                                 ParamValue(static_cast<std::uint64_t>(whole)),
                                 ParamValue(real),
                                 ParamValue(static_cast<float>(real)),
                                 ParamValue(whole % 2 == 0),
                                 ParamValue(std::string_view(reinterpret_cast<const char*>(data), size)),
                                 ParamValue()};
    for (const ParamValue& value : values) {
        (void)value.Text();
        // Json() can come back empty, so Dump() is reached only when there is a value.
        if (auto json = value.Json()) (void)json->Dump();
    }
    for (int digits : {1, 7, 15, 17}) (void)ParamValue::GeneralFormat(real, digits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    // The static's initializer runs on the first call only, which installs the source before any
    // answer is parsed and keeps it for all later inputs.
    static const bool configured = [] {
        // The card helpers are enciphered with the app secret.
        PayCenterConfig::SetSource([] {
            PayCenterConfig config;
            config.payCenterAppSecret = "0123456789abcdef";
            return config;
        });
        return true;
    }();
    (void)configured;
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 8) {
        case 0:
            Answer<LaunchPaypalResponse>(text);
            break;
        case 1:
            Answer<LaunchCashAppResponse>(text);
            break;
        case 2:
            // This answer is kept, unlike the others, because the deciphering works on its data,
            // which can be absent even when the answer itself was accepted.
            if (auto card = Answer<LaunchCreditCardResponse>(text))
                if (card->data) (void)card->data->HelperToJavaScript();
            break;
        case 3:
            Answer<LaunchApplePayResponse>(text);
            break;
        case 4:
            Answer<QueryOrderResponse>(text);
            break;
        case 5:
            Answer<GetMerchantResponse>(text);
            break;
        case 6:
            Answer<PayCenterResponse>(text);
            break;
        // Only remainder 7 lands here, for example from byte 15.
        default:
            Values(data + 1, size - 1);
            break;
    }
    return 0;
}
