#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/WorldSystem.h"
#include "engine/platform/HttpClientRequest.h"
#include "engine/platform/HttpClientResponse.h"

namespace engine {

// Asynchronous HTTP and HTTPS (libcurl multi interface, TLS peer and host checks on).
// Nothing here blocks: transfers advance only inside Poll(), which the frame loop calls at every
// frame start once the client is added to the World as a system, and every completion runs from
// Poll() on the main thread — never from inside Send() or Abort(). Bodies, headers and addresses
// are never logged. Main thread only.
class HttpClient : public WorldSystem {
  public:
    using RequestId = std::uint64_t;
    using Completion = std::function<void(const HttpClientResponse&)>;

    HttpClient();
    // Drops the transfers still in flight without calling their completions.
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The process-wide client; the app adds it to its World.
    static HttpClient& Default();

    // Starts a request; `onDone` is called exactly once. A request that cannot be sent (bad
    // address, invalid header, a body on a GET) completes in the Error state at the next Poll.
    RequestId Send(const HttpClientRequest& request, Completion onDone);
    // Cancels a request in flight; it completes in the Aborted state at the next Poll.
    bool Abort(RequestId id);
    // Queued or Processing while in flight, the end state until its completion ran, else Initial.
    HttpRequestState State(RequestId id) const;
    std::size_t InFlight() const;

    // Advances every transfer without waiting and runs the completions of those that ended.
    void Poll();
    void OnFrameStart() override { Poll(); }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
