#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/HttpForm.h"

namespace engine {

enum class HttpMethod { Get, Post };

// What to send. A POST carries either `form` or the raw `body` (binary safe), never both.
struct HttpClientRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  // http or https only
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    HttpForm form;
    double timeoutSeconds = 60.0;  // the whole exchange; 0 = no limit
    double connectTimeoutSeconds = 20.0;
    // At most 10 redirects, each within the origin of the address (same scheme, host and port):
    // a body, signed or not, never follows a redirect to another host, nor from https to http.
    // A redirect elsewhere ends the request in the Error state. A web view that shows where a
    // page leads turns this off and follows each hop itself.
    bool followRedirects = true;
    // A longer answer ends the request in the Error state as soon as it passes this size.
    std::size_t maxResponseBytes = kDefaultMaxResponseBytes;

    static constexpr std::size_t kDefaultMaxResponseBytes = 8u << 20;
};

}  // namespace engine
