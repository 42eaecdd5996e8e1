#pragma once
#include <memory>

union SDL_Event;

namespace engine {

class Device;
class WebView;

// The phone forms of the device services that SDL does not provide, over the Java side of
// android/ (package com.korvane.dashvale): the embedded web view (WebViewBridge), local
// notifications on the alarm and notification services (NotificationBridge) and the coarse
// location (LocationBridge), reached through JNI. Java calls back on Android's UI thread; each
// callback becomes an SDL user event, and HandleEvent (the window's event loop calls it)
// delivers it on the game's thread, as the engine's services promise.
//
// Everywhere but Android: Available() is false, Install does nothing, MakeWebView gives null and
// HandleEvent takes no event, so the desktop forms stay in place.
class AndroidPlatform {
  public:
    static bool Available();
    // Puts the notification and location bridges behind `device`'s services.
    static void Install(Device& device);
    // A web view shown over the game; null where there is none.
    static std::unique_ptr<WebView> MakeWebView();
    // True when the event was one of the bridges' (and has been delivered).
    static bool HandleEvent(const SDL_Event& event);
};

}  // namespace engine
