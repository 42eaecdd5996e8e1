/*
 * Runs one HTTP request at a time and keeps its outcome in a State shared with the completion
 * callback. Post and Get only describe the request; Send drops the previous one, creates a new
 * State and starts the transfer. The callback writes to that State, and Done, Succeeded and Text
 * read it.
 */
#include "meta/ScoreFetch.h"

#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/SafeLogText.h"

namespace Korvane::Dashvale {

ScoreFetch::~ScoreFetch() {
    Abort();
}

void ScoreFetch::Post(const std::string& link, const Fields& fields, double timeoutSeconds) {
    engine::HttpClientRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = link;
    for (const auto& [name, value] : fields) request.form.AddField(name, value);
    request.timeoutSeconds = timeoutSeconds;
    request.connectTimeoutSeconds = timeoutSeconds;
    Send(request);
}

void ScoreFetch::Get(const std::string& link, double timeoutSeconds, std::size_t maxBytes) {
    engine::HttpClientRequest request;
    request.method = engine::HttpMethod::Get;
    request.url = link;
    request.timeoutSeconds = timeoutSeconds;
    request.connectTimeoutSeconds = timeoutSeconds;
    request.maxResponseBytes = maxBytes;
    Send(request);
}

void ScoreFetch::Send(const engine::HttpClientRequest& request) {
    // This comes first because Abort needs the old state_ and request_, which are replaced below.
    Abort();
    state_ = std::make_shared<State>();
    if (request.url.empty()) {
        engine::Log::Warning("ScoreFetch: no address is configured for this request");
        // Without an address the fetch counts as finished but failed, so a page polling Done()
        // does not wait forever.
        state_->done = true;
        return;
    }
    // The callback captures neither this nor an owning pointer. Once Abort resets state_, lock()
    // returns null and the late answer is dropped.
    std::weak_ptr<State> target = state_;
    request_ =
        engine::HttpClient::Default().Send(request, [target](const engine::HttpClientResponse& response) {
            std::shared_ptr<State> state = target.lock();
            if (!state) return;
            state->done = true;
            if (response.Finished() && response.statusCode == 200) {
                state->ok = true;
                state->text = response.body;
            } else if (response.Finished()) {
                engine::Log::Warning("ScoreFetch: " + engine::SafeLogText::Address(response.url) +
                                     " answered with status " + std::to_string(response.statusCode));
            } else {
                engine::Log::Warning("ScoreFetch: no answer (" + response.error + ")");
            }
        });
}

bool ScoreFetch::Done() const {
    return state_ && state_->done;
}

bool ScoreFetch::Succeeded() const {
    return state_ && state_->done && state_->ok;
}

std::string ScoreFetch::Text() const {
    // Empty text can also be a valid 200 answer without a body; Succeeded() tells the two apart.
    return Succeeded() ? state_->text : std::string();
}

void ScoreFetch::Abort() {
    // request_ is 0 when nothing was sent, and a finished transfer needs no abort. The check needs
    // state_, so the reset follows it.
    if (state_ && !state_->done && request_ != 0) engine::HttpClient::Default().Abort(request_);
    state_.reset();
    request_ = 0;
}

}  // namespace Korvane::Dashvale
