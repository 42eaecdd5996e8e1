// The payment page's end marks and page scripts as the servers hand them over, matched against
// the page's address. Input lines: the address first, then "@fragment<TAB>base64 script" for a
// script and any other line for an end mark.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzQuiet.h"
#include "deposit/WebViewParams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t end = text.find('\n');
    const std::string address(text.substr(0, end));
    text = end == text.npos ? std::string_view() : text.substr(end + 1);
    NetWork::WebViewParams params;
    params.sub_string.emplace();
    params.javascripts.emplace();
    bool expectEnd = false;
    while (!text.empty()) {
        end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == text.npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line[0] == '@') {
            std::size_t tab = line.find('\t');
            NetWork::JavaScript js;
            js.sub_string = std::string(line.substr(1, tab == line.npos ? line.npos : tab - 1));
            js.script = tab == line.npos ? std::string() : std::string(line.substr(tab + 1));
            params.javascripts->push_back(std::move(js));
        } else {
            params.sub_string->emplace_back(line);
            expectEnd = expectEnd || (!line.empty() && address.find(line) != std::string::npos);
        }
    }
    params.DeBase64JS();
    // The page ends exactly when a non-empty mark is part of its address.
    if (params.CheckChargeEnd(address) != expectEnd) std::abort();
    const std::string script = params.CheckEvaluateJavaScript(address);
    if (!script.empty() && params.javascripts->empty()) std::abort();
    (void)params.JavaScriptsToString();
    return 0;
}
