/*
 * Runs HTTP transfers side by side on one curl multi handle, which Poll drives. Send puts a
 * request into active; it moves to ended when curl reports it done, when it is aborted or when it
 * could not start. Poll then shifts the ended ones to running, calls their completions and
 * destroys them. A transfer sits in one of these lists at a time, and that single ownership keeps
 * its completion from running twice.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <exception>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/detail/HttpTransfer.h"

namespace engine {
namespace {

// Like a browser: a few connections per host, reused; further requests wait inside curl.
constexpr long kConnectionsPerHost = 6;

// The static makes curl's global set-up run once per process, however many clients are built; a
// failed set-up is logged again for each client.
void InitCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) Log::Error("HTTP: the network library could not be initialised");
}

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    // Ids start at 1, which leaves 0 free for callers such as HttpWebView to mean "no request".
    RequestId nextId = 1;
    std::unordered_map<RequestId, std::unique_ptr<HttpTransfer>> active;
    std::vector<RequestId> fresh;                        // sent since the last Poll
    std::vector<std::unique_ptr<HttpTransfer>> ended;    // waiting for their completion
    // Kept apart from ended because a completion may call Send or Abort, which can append to
    // ended; growing the list being walked would invalidate the loop in DeliverEnded.
    std::vector<std::unique_ptr<HttpTransfer>> running;  // completions being called now
    bool polling = false;

    void CollectFinished();
    void DeliverEnded();
    const HttpTransfer* FindEnded(RequestId id) const;
};

void HttpClient::Impl::CollectFinished() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // The message is gone once its handle is removed: copy what is needed first.
        CURL* easy = msg->easy_handle;
        CURLcode result = msg->data.result;
        HttpTransfer* transfer = nullptr;
        // The private pointer leads from curl's handle back to the transfer. It does not own it:
        // active still does, until the move below.
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        curl_multi_remove_handle(multi, easy);
        if (!transfer) continue;
        auto it = active.find(transfer->Id());
        if (it == active.end()) continue;
        // The result is recorded before the transfer enters ended, so State and the completion see
        // the final state.
        transfer->Finish(result);
        ended.push_back(std::move(it->second));
        active.erase(it);
    }
}

void HttpClient::Impl::DeliverEnded() {
    // running was cleared by the previous delivery, so the swap leaves ended empty. Whatever a
    // completion adds there waits for the next Poll.
    running.swap(ended);
    for (auto& transfer : running) {
        // An exception that escaped would skip the remaining completions and leave polling set,
        // after which every later Poll would return at once.
        try {
            transfer->Deliver();
        } catch (const std::exception&) {
            Log::Error("HTTP: a completion handler threw an exception; it was dropped");
        } catch (...) {
            Log::Error("HTTP: a completion handler threw; it was dropped");
        }
    }
    running.clear();
}

// Searches running as well, so a completion that asks for the state of its own request still gets
// the end state.
const HttpTransfer* HttpClient::Impl::FindEnded(RequestId id) const {
    for (const auto* list : {&ended, &running}) {
        for (const auto& transfer : *list)
            if (transfer->Id() == id) return transfer.get();
    }
    return nullptr;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl_->multi = curl_multi_init();
    // Without a multi handle the client still works as an object: Send turns each request into an
    // Error completion.
    if (impl_->multi) curl_multi_setopt(impl_->multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
}

HttpClient::~HttpClient() {
    // curl wants the easy handles detached before they are destroyed and before the multi handle
    // is cleaned up, hence this order.
    for (auto& [id, transfer] : impl_->active) curl_multi_remove_handle(impl_->multi, transfer->Handle());
    impl_->active.clear();
    curl_multi_cleanup(impl_->multi);
}

HttpClient& HttpClient::Default() {
    static HttpClient client;
    return client;
}

HttpClient::RequestId HttpClient::Send(const HttpClientRequest& request, Completion onDone) {
    Impl& s = *impl_;
    RequestId id = s.nextId++;
    auto transfer = std::make_unique<HttpTransfer>(id, std::move(onDone));
    // A request that fails here or below still gets an id and goes straight to ended, so the
    // caller learns of the failure through its completion and not from the return value.
    if (!transfer->Prepare(request)) {
        s.ended.push_back(std::move(transfer));
        return id;
    }
    if (!s.multi || curl_multi_add_handle(s.multi, transfer->Handle()) != CURLM_OK) {
        transfer->Fail(HttpRequestState::Error, "the request could not be started");
        s.ended.push_back(std::move(transfer));
        return id;
    }
    s.fresh.push_back(id);
    s.active.emplace(id, std::move(transfer));
    return id;
}

// Returns false for an id that is unknown or has already ended; such a request keeps the result it
// has.
bool HttpClient::Abort(RequestId id) {
    Impl& s = *impl_;
    auto it = s.active.find(id);
    if (it == s.active.end()) return false;
    curl_multi_remove_handle(s.multi, it->second->Handle());
    it->second->Fail(HttpRequestState::Aborted, "aborted");
    s.ended.push_back(std::move(it->second));
    s.active.erase(it);
    return true;
}

HttpRequestState HttpClient::State(RequestId id) const {
    auto it = impl_->active.find(id);
    if (it != impl_->active.end()) return it->second->State();
    const HttpTransfer* ended = impl_->FindEnded(id);
    return ended ? ended->State() : HttpRequestState::Initial;
}

std::size_t HttpClient::InFlight() const {
    return impl_->active.size();
}

void HttpClient::Poll() {
    Impl& s = *impl_;
    // The polling flag turns a Poll made from inside a completion into a no-op, which protects
    // running from being swapped while it is walked.
    if (s.polling || (s.active.empty() && s.ended.empty())) return;
    s.polling = true;
    if (!s.active.empty()) {
        int stillRunning = 0;
        curl_multi_perform(s.multi, &stillRunning);
        // An id may have been aborted since it was sent, so each one is looked up again. Marking
        // comes before CollectFinished, while requests that ended in this same step are still in
        // active.
        for (RequestId id : s.fresh) {
            auto it = s.active.find(id);
            if (it != s.active.end()) it->second->MarkStarted();
        }
        s.fresh.clear();
        s.CollectFinished();
    }
    s.DeliverEnded();
    s.polling = false;
}

}  // namespace engine
