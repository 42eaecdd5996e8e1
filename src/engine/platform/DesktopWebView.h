#pragma once
#include "engine/platform/WebView.h"

namespace engine {

class Device;

// The desktop stand-in: hands each address to the system browser and reports it as current.
// The page lives in the browser, so no page events arrive and scripts cannot run.
class DesktopWebView : public WebView {
  public:
    explicit DesktopWebView(Device& device);

    void Load(const std::string& url) override;
    std::string Url() const override { return url_; }
    void GoBack() override {}
    void Stop() override {}
    void ClearCache() override {}
    void SetVisible(bool) override {}
    void SetLoadingSpinner(bool) override {}
    void RegisterScript(const std::string& script, ScriptResult onResult) override;
    void EvaluateScript(const std::string& script, ScriptResult onResult) override;

  private:
    Device& device_;
    std::string url_;
};

}  // namespace engine
