#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/HttpRequestState.h"

namespace engine {

// How a request ended. Status, reason, headers and body are filled only in the Finished state.
struct HttpClientResponse {
    std::uint64_t requestId = 0;
    HttpRequestState state = HttpRequestState::Initial;
    std::string error;  // why there is no answer; empty when Finished
    int statusCode = 0;
    std::string reasonPhrase;  // from the status line; the standard text when the server sent none
    std::vector<std::pair<std::string, std::string>> headers;  // of the last answer, in order
    std::string body;                                          // the bytes as received: text, or a picture
    std::string url;                                           // the address that answered (after redirects)

    bool Finished() const { return state == HttpRequestState::Finished; }
    // The first header of that name, compared without case; "" when absent.
    std::string Header(std::string_view name) const;
};

}  // namespace engine
