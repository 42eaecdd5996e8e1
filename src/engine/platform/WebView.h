#pragma once
#include <functional>
#include <string>

namespace engine {

// An embedded web page, kept small enough to sit on top of a phone's web view. Events and
// script results arrive on the main thread, possibly before the call that caused them returns.
class WebView {
  public:
    using AddressHandler = std::function<void(const std::string& url)>;
    // Asked when the page wants to close (the system back key); true allows it.
    using CloseHandler = std::function<bool()>;
    // "0" when the script call succeeded, any other code when it did not.
    using ScriptResult = std::function<void(const std::string& resultCode)>;

    virtual ~WebView() = default;

    virtual void Load(const std::string& url) = 0;
    virtual std::string Url() const = 0;  // the current address, "" before the first Load
    virtual void GoBack() = 0;
    virtual void Stop() = 0;
    virtual void ClearCache() = 0;
    virtual void SetVisible(bool visible) = 0;
    // Whether the platform's loading spinner shows while a page loads.
    virtual void SetLoadingSpinner(bool enabled) = 0;
    // Adds a script to the page shown; it stays for that page.
    virtual void RegisterScript(const std::string& script, ScriptResult onResult) = 0;
    virtual void EvaluateScript(const std::string& script, ScriptResult onResult) = 0;

    void OnPageStarted(AddressHandler handler) { pageStarted_ = std::move(handler); }
    void OnPageFinished(AddressHandler handler) { pageFinished_ = std::move(handler); }
    void OnCloseRequested(CloseHandler handler) { closeRequested_ = std::move(handler); }
    // The platform's close request (back key); answers whether the page may close.
    bool RequestClose() { return closeRequested_ ? closeRequested_() : true; }

  protected:
    void RaisePageStarted(const std::string& url) {
        if (pageStarted_) pageStarted_(url);
    }
    void RaisePageFinished(const std::string& url) {
        if (pageFinished_) pageFinished_(url);
    }

  private:
    AddressHandler pageStarted_;
    AddressHandler pageFinished_;
    CloseHandler closeRequested_;
};

}  // namespace engine
