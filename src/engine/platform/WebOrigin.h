#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The origin of an http or https address: its scheme, host and port, as a browser compares them
// (scheme and host without case, the port with the scheme's default filled in).
struct WebOrigin {
    std::string scheme;
    std::string host;  // IPv6 hosts without their brackets
    long port = 0;

    // nullopt when `url` is not an absolute http or https address.
    static std::optional<WebOrigin> Of(std::string_view url);
    // `ref` (a Location header) read against `base` the way the HTTP library follows it.
    static std::optional<std::string> Resolve(std::string_view base, std::string_view ref);
    bool operator==(const WebOrigin&) const = default;
    // localhost, *.localhost, 127.0.0.0/8 and ::1: addresses that never leave the device.
    bool IsLoopback() const;
};

// Whether a plain http:// address may be used. Over https, or to a loopback host, always. To any
// other host only in a development build, or when the setting "allowPlainHttp" is true (a
// warning is logged once per host): a release build otherwise refuses it, since whoever is on
// the network could read and change what is sent.
class PlainHttpPolicy {
  public:
    // Why `url` may not be used; nullopt when it may.
    static std::optional<std::string> Refusal(std::string_view url);
    // The build's own rule without the setting: true in a release (NDEBUG) build.
    static bool RefusesByDefault();

    PlainHttpPolicy() = delete;
};

}  // namespace engine
