/*
 * Runs one form POST at a time and keeps its outcome in a shared State. Send creates the State,
 * the completion callback fills it, and Done and Text read it. Abort drops it, so the text has to
 * be read before aborting.
 */
#include "meta/MissionFetch.h"

#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"

namespace Korvane::Dashvale {

MissionFetch::~MissionFetch() {
    Abort();
}

void MissionFetch::Send(const std::string& link, std::string_view table, double timeoutSeconds) {
    Abort();
    state_ = std::make_shared<State>();
    if (link.empty()) engine::Log::Warning("MissionFetch: no address is configured for the mission table");
    engine::HttpClientRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = link;
    request.form.AddField("table", std::string(table));
    request.timeoutSeconds = timeoutSeconds;
    request.connectTimeoutSeconds = timeoutSeconds;
    // The callback holds only a weak reference: after Abort or another Send the old State is gone,
    // lock() gives null and a late answer is discarded.
    std::weak_ptr<State> target = state_;
    request_ = engine::HttpClient::Default().Send(request, [target](
                                                               const engine::HttpClientResponse& response) {
        std::shared_ptr<State> state = target.lock();
        if (!state) return;
        // Set for failures too, so a polling caller stops waiting and finds an empty text.
        state->done = true;
        if (response.Finished() && response.statusCode == 200) {
            state->text = response.body;
        } else if (response.Finished()) {
            engine::Log::Warning("MissionFetch: the mission service answered with status " +
                                 std::to_string(response.statusCode));
        } else {
            engine::Log::Warning("MissionFetch: no answer from the mission service (" + response.error + ")");
        }
    });
}

bool MissionFetch::Done() const {
    return state_ && state_->done;
}

std::string MissionFetch::Text() const {
    return state_ && state_->done ? state_->text : std::string();
}

void MissionFetch::Abort() {
    // Only a transfer still under way needs cancelling; 0 means none was started.
    if (state_ && !state_->done && request_ != 0) engine::HttpClient::Default().Abort(request_);
    state_.reset();
    request_ = 0;
}

}  // namespace Korvane::Dashvale
