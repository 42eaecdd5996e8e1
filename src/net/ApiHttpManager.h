#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/SceneSingleton.h"
#include "engine/core/Task.h"
#include "engine/platform/HttpClient.h"

namespace NetWork {

class HttpRequest;
class Response;

// Sends the game-server requests and turns every outcome into one Response for the request's
// callback, or, for a few result codes, into silence. One request per API path is in flight at a
// time (a second one is dropped without a word); delays and retry pauses run on the game clock;
// the waiting indicator is shown around each send. Main thread only: the HTTP client delivers
// its completions from the frame loop.
class ApiHttpManager : public engine::SceneSingleton<ApiHttpManager> {
  public:
    static inline std::set<std::string, std::less<>> uniqueAPIs;
    static inline std::string GSAPIURL;
    static inline std::vector<std::pair<std::string, std::string>> headers;
    static inline const std::set<std::string, std::less<>> ignorePopupNoticeAPIs = {"rank/info",
                                                                                    "history/match"};
    static inline const std::set<std::string, std::less<>> callbackPopupNoticeAPIs = {"game/start"};
    static inline const std::set<std::string, std::less<>> noHandleResponseAPIs = {"client/report"};

    static constexpr std::string_view engineVersionHeader = "EngineVer";
    static constexpr std::string_view engineVersion = "dashvale-engine/1.0";

    ApiHttpManager() = default;
    ApiHttpManager(const ApiHttpManager&) = delete;
    ApiHttpManager& operator=(const ApiHttpManager&) = delete;
    ~ApiHttpManager() override;

    // Nothing happens without a manager or when the request may not be sent (doWithNoToken).
    static void Post(std::shared_ptr<HttpRequest> task);
    static void Get(std::shared_ptr<HttpRequest> task);
    void _Post(std::shared_ptr<HttpRequest> task);
    void _Get(std::shared_ptr<HttpRequest> task);
    // True when the path is in flight; otherwise marks it and answers false.
    bool IsUniqued(const HttpRequest& task);

    void SetDefHeaders(engine::HttpClientRequest& request) const;
    void ShowWaittingUI(const HttpRequest& task) const;
    void HideWaittingUI(const HttpRequest& task) const;
    // The signed JSON body, encrypted when both the configuration and the request ask for it.
    std::string CheckUseEncryptData(HttpRequest& task) const;

    void OnRequestFinished(const std::shared_ptr<HttpRequest>& task,
                           const engine::HttpClientResponse& response);
    // True when the request is finished, false when it failed (and may be retried).
    bool DoResponse(HttpRequest& task, const engine::HttpClientResponse& response);
    engine::Task DoRequest(std::shared_ptr<HttpRequest> task);
    static void _SendClientLogError(std::string_view info, int flag);

    // HttpClient::Default() unless told otherwise; the client must outlive the manager.
    void UseClient(engine::HttpClient& client) { client_ = &client; }

    void Start() override;
    void OnDestroy() override;

  protected:
    void _OnCreated() override;

  private:
    engine::Task Request(std::shared_ptr<HttpRequest> task);
    engine::HttpClientRequest BuildTransportRequest(HttpRequest& task) const;
    void Send(const std::shared_ptr<HttpRequest>& task, const engine::HttpClientRequest& request);
    bool OnTransportFailure(HttpRequest& task, const engine::HttpClientResponse& response);
    std::shared_ptr<Response> ReadAnswer(HttpRequest& task, const engine::HttpClientResponse& response,
                                         std::string& text) const;
    bool Dispatch(HttpRequest& task, const std::shared_ptr<Response>& response, const std::string& text);
    static void Deliver(HttpRequest& task, const std::shared_ptr<Response>& response);
    static void LogRequest(const HttpRequest& task, const engine::HttpClientRequest& request);
    static void RefreshBaseAddress();
    static void BuildHeaders();

    engine::HttpClient* client_ = &engine::HttpClient::Default();
    std::set<engine::HttpClient::RequestId> inFlight_;
    // Completions check it, so none reaches a manager that is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace NetWork
