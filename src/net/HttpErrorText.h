#pragma once
#include <string>

namespace engine {
struct HttpClientResponse;
}

namespace NetWork {

// The texts the transport puts into `error` for local failures. Never shown to the player.
class HttpErrorText {
  public:
    // "result=<state name>, error=<why>" for an exchange that got no HTTP answer.
    static std::string ToRequestErrorString(const engine::HttpClientResponse& response);
    // "Request Successfully, but server error. Status Code: <code>-<reason>, Text: <body>"
    static std::string ToHTTPResponseErrorString(const engine::HttpClientResponse& response);

    HttpErrorText() = delete;
};

}  // namespace NetWork
