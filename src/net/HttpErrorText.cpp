#include "net/HttpErrorText.h"

#include "engine/platform/HttpClientResponse.h"
#include "engine/platform/SafeLogText.h"

namespace NetWork {

std::string HttpErrorText::ToRequestErrorString(const engine::HttpClientResponse& response) {
    // The client reports a reason, not an exception with a stack: the reason is all there is.
    const std::string error = response.error.empty() ? std::string("No Exception") : response.error;
    return std::string("result=") + engine::HttpRequestStateName(response.state) + ", error=" + error;
}

std::string HttpErrorText::ToHTTPResponseErrorString(const engine::HttpClientResponse& response) {
    return "Request Successfully, but server error. Status Code: " + std::to_string(response.statusCode) +
           "-" + response.reasonPhrase + ", Text: " + engine::SafeLogText::Answer(response.body);
}

}  // namespace NetWork
