/*
 * Turns the enciphered helpers of a card payment answer into scripts, each paired with its
 * helper's sub_string. A helper is split at its '#' into IV and cipher text and deciphered with
 * the configured app secret; one that fails a step is left out without stopping the others.
 */
#include "paycenter/LaunchCreditCardResponse.h"

#include "net/AESTool.h"
#include "net/DebugLog.h"
#include "paycenter/PayCenterConfig.h"

namespace NetWorkPayC {

std::optional<std::vector<NetWork::JavaScript>> LaunchCreditCardResponse::Data::HelperToJavaScript() const {
    // A missing list and an empty one both give nullopt, while a list whose helpers are all
    // skipped gives an empty vector.
    if (!helpers || helpers->empty()) return std::nullopt;
    const std::string key = PayCenterConfig::Current().payCenterAppSecret;
    std::vector<NetWork::JavaScript> scripts;
    for (std::size_t i = 0; i < helpers->size(); ++i) {
        const Helper& helper = (*helpers)[i];
        if (helper.sub_string.empty() || helper.content.empty()) continue;
        const std::size_t mark = helper.content.find('#');
        // Exactly one '#' is accepted: "a#b" splits into "a" and "b", while "ab" and "a#b#c" are
        // skipped.
        if (mark == std::string::npos || helper.content.find('#', mark + 1) != std::string::npos) {
            NetWork::DebugLog::LogWarning("[PayC] helper " + std::to_string(i) +
                                          " skipped: not <iv>#<cipher text>");
            continue;
        }
        NetWork::AESTool aes(key, helper.content.substr(0, mark), NetWork::CipherMode::CBC,
                             NetWork::PaddingMode::PKCS7);
        std::optional<std::string> script = aes.Decipher(std::string_view(helper.content).substr(mark + 1));
        if (!script) {
            // A broken snippet must not cost the player the payment page: the page works without it.
            NetWork::DebugLog::LogWarning("[PayC] helper " + std::to_string(i) +
                                          " skipped: it does not decipher");
            continue;
        }
        scripts.push_back(NetWork::JavaScript{helper.sub_string, std::move(*script)});
    }
    return scripts;
}

}  // namespace NetWorkPayC
