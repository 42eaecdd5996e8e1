#include "deposit/WebViewParams.h"

#include "net/DebugLog.h"
#include "net/HelperFuncs.h"

namespace NetWork {

void WebViewParams::DeBase64JS() {
    if (!javascripts) return;
    std::vector<JavaScript> decoded;
    decoded.reserve(javascripts->size());
    for (JavaScript& js : *javascripts) {
        std::optional<std::string> script = HelperFuncs::Base64StringToString(js.script);
        if (!script || script->empty()) {
            DebugLog::LogError("WebViewParams: a page script for \"" + js.sub_string +
                               "\" is not valid Base64; it is dropped");
            continue;
        }
        js.script = std::move(*script);
        decoded.push_back(std::move(js));
    }
    *javascripts = std::move(decoded);
}

bool WebViewParams::CheckChargeEnd(const std::string& target) const {
    if (target.empty() || !sub_string) return false;
    for (const std::string& mark : *sub_string)
        if (!mark.empty() && target.find(mark) != std::string::npos) return true;
    return false;
}

std::string WebViewParams::CheckEvaluateJavaScript(const std::string& target) const {
    if (!javascripts) return {};
    for (const JavaScript& js : *javascripts)
        if (!js.sub_string.empty() && target.find(js.sub_string) != std::string::npos) return js.script;
    return {};
}

std::string WebViewParams::JavaScriptsToString() const {
    std::string text;
    if (!javascripts) return text;
    for (const JavaScript& js : *javascripts)
        text += " <size=36><color=#ff0000ff>sub_string=" + js.sub_string +
                "</color></size>\nscript=" + js.script + "\n";
    return text;
}

}  // namespace NetWork
