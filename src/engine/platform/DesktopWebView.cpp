/*
 * Passes each address to Device::OpenURL and answers both script calls at once, before they
 * return, with the same fixed result, whatever the script; an empty callback is skipped.
 */
#include "engine/platform/DesktopWebView.h"

#include "engine/platform/Device.h"

namespace engine {
namespace {
constexpr const char* kNoScripts = "-1";
}

DesktopWebView::DesktopWebView(Device& device) : _device(device) {}

void DesktopWebView::Load(const std::string& url) {
    _url = url;
    _device.OpenURL(url);
}

void DesktopWebView::RegisterScript(const std::string&, ScriptResult onResult) {
    if (onResult) onResult(kNoScripts);
}

void DesktopWebView::EvaluateScript(const std::string&, ScriptResult onResult) {
    if (onResult) onResult(kNoScripts);
}

}  // namespace engine
