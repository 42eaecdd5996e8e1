#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Address arithmetic for HttpWebView. Internal to the platform module.
class WebAddress {
  public:
    // `ref` (absolute, "//host...", "/path", "?query", "#frag" or relative) read against `base`.
    static std::string Resolve(std::string_view base, std::string_view ref);
    // The target of the first <meta http-equiv="refresh" content="N;url=..."> of a page.
    static std::optional<std::string> MetaRefreshTarget(std::string_view html);
};

}  // namespace engine
