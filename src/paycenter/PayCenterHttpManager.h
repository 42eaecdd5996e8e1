#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/SceneSingleton.h"
#include "engine/core/Task.h"
#include "engine/platform/HttpClient.h"

namespace NetWorkPayC {

class PayCenterRequest;

// Sends pay-center requests (scene singleton, kept for the whole process). One request per API
// path at a time (later ones are dropped without a callback), optional delay, retries on
// transport failure, the waiting indicator around each send. No default headers, never
// encrypted. The caller gets the answer's raw JSON text: the body of a success status, or a
// synthetic failure answer for any other status. A transport failure is only retried: the
// caller hears nothing, not even after the last send. Main thread only.
class PayCenterHttpManager : public engine::SceneSingleton<PayCenterHttpManager> {
  public:
    static constexpr std::string_view APIVersion = "v1";
    static inline std::set<std::string, std::less<>> uniqueAPIs;
    static inline std::string APIURL;

    // Without a manager nothing happens.
    static void Post(std::shared_ptr<PayCenterRequest> task);
    static void Get(std::shared_ptr<PayCenterRequest> task);
    // Whether a request to the path is being sent or waiting for a retry.
    static bool IsInFlight(std::string_view api) { return uniqueAPIs.contains(api); }

    // HttpClient::Default() unless told otherwise; the client must outlive the manager.
    void UseClient(engine::HttpClient& client) { client_ = &client; }

    void Start() override;
    void OnDestroy() override;

  private:
    using TaskPtr = std::shared_ptr<PayCenterRequest>;

    void _Post(TaskPtr task);
    void _Get(TaskPtr task);
    static bool IsUniqued(const PayCenterRequest& task);
    static void ShowWaittingUI(const PayCenterRequest& task);
    static void HideWaittingUI(const PayCenterRequest& task);
    static void EnsureApiUrl();

    engine::Task Request(TaskPtr task);
    engine::Task DoRequest(TaskPtr task);
    void Send(const TaskPtr& task);
    engine::HttpClientRequest BuildTransportRequest(PayCenterRequest& task);
    void OnRequestFinished(const TaskPtr& task, const engine::HttpClientRequest& request,
                           const engine::HttpClientResponse& response);
    bool DoResponse(PayCenterRequest& task, const engine::HttpClientRequest& request,
                    const engine::HttpClientResponse& response);

    engine::HttpClient* client_ = &engine::HttpClient::Default();
    std::set<engine::HttpClient::RequestId> inFlight_;
};

}  // namespace NetWorkPayC
