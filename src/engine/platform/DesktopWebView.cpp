/*
 * Passes each loaded address to Device::OpenURL and answers script calls with a fixed "-1" before
 * they return.
 */
#include "engine/platform/DesktopWebView.h"

#include "engine/platform/Device.h"

namespace engine {
namespace {
constexpr const char* kNoScripts = "-1";
}

DesktopWebView::DesktopWebView(Device& device) : device_(device) {}

void DesktopWebView::Load(const std::string& url) {
    // Stored whatever OpenURL answers, so Url() gives the last address asked for.
    url_ = url;
    device_.OpenURL(url);
}

void DesktopWebView::RegisterScript(const std::string&, ScriptResult onResult) {
    if (onResult) onResult(kNoScripts);
}

void DesktopWebView::EvaluateScript(const std::string&, ScriptResult onResult) {
    if (onResult) onResult(kNoScripts);
}

}  // namespace engine
