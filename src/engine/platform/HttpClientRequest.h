#pragma once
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
    bool followRedirects = true;  // at most 10, to http or https only
};

}  // namespace engine
