#include "paycenter/PayCenterHttpManager.h"

#include <algorithm>
#include <utility>

#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpClientRequest.h"
#include "engine/platform/HttpClientResponse.h"
#include "engine/platform/SafeLogText.h"
#include "net/DebugLog.h"
#include "net/HttpErrorText.h"
#include "net/JsonValue.h"
#include "net/WaittingIndicator.h"
#include "paycenter/PayCenterConfig.h"
#include "paycenter/PayCenterRequest.h"

namespace NetWorkPayC {
namespace {

using NetWork::DebugLog;

// 304 counts as success, so its body reaches the caller as it stands. Any other status outside 200
// to 299 becomes a synthetic failure.
bool IsSuccessStatus(int status) {
    return (status >= 200 && status <= 299) || status == 304;
}

// What a caller receives for an HTTP error status: shaped like a pay-center refusal, so that
// every answer class reads it as failed.
std::string SyntheticFailure(const std::string& errorText) {
    NetWork::JsonValue error = NetWork::JsonValue::MakeObject();
    error.Set("error_code", 0);
    error.Set("error_msg", errorText);
    NetWork::JsonValue answer = NetWork::JsonValue::MakeObject();
    answer.Set("info", "");
    // PayCenterResponse treats every status but 1 as failed, so 0 is enough to mark the refusal.
    answer.Set("status", 0);
    answer.Set("error", std::move(error));
    return answer.Dump();
}

}  // namespace

void PayCenterHttpManager::Post(std::shared_ptr<PayCenterRequest> task) {
    if (Instance && task) Instance->_Post(std::move(task));
}

void PayCenterHttpManager::Get(std::shared_ptr<PayCenterRequest> task) {
    if (Instance && task) Instance->_Get(std::move(task));
}

void PayCenterHttpManager::Start() {
    // Only the registered instance may write the shared APIURL.
    if (Instance == this)
        APIURL = PayCenterConfig::Current().payCenterUrl + "/api/" + std::string(APIVersion);
}

void PayCenterHttpManager::OnDestroy() {
    // Requests of a manager that is gone never answer; their paths must not stay blocked.
    if (Instance == this) {
        uniqueAPIs.clear();
        APIURL.clear();  // the next manager forms it from the configuration of its time
    }
    for (engine::HttpClient::RequestId id : inFlight_) client_->Abort(id);
    inFlight_.clear();
    SceneSingleton<PayCenterHttpManager>::OnDestroy();
}

void PayCenterHttpManager::EnsureApiUrl() {
    // Start() sets it; a request posted in the manager's first frame may be built before that.
    if (APIURL.empty()) APIURL = PayCenterConfig::Current().payCenterUrl + "/api/" + std::string(APIVersion);
}

void PayCenterHttpManager::_Post(TaskPtr task) {
    if (!IsUniqued(*task)) StartCoroutine(Request(std::move(task)));
}

void PayCenterHttpManager::_Get(TaskPtr task) {
    if (IsUniqued(*task)) return;
    // Set only once the path is claimed, so a dropped request is left unchanged.
    task->isGet = true;
    StartCoroutine(Request(std::move(task)));
}

// Not a pure test: a false result has also claimed the path. The caller must then start the
// request, because the claim is released only by DoResponse or OnDestroy.
bool PayCenterHttpManager::IsUniqued(const PayCenterRequest& task) {
    if (uniqueAPIs.contains(task.api)) return true;
    uniqueAPIs.insert(task.api);
    return false;
}

void PayCenterHttpManager::ShowWaittingUI(const PayCenterRequest& task) {
    NetWork::WaittingIndicator& indicator = NetWork::WaittingIndicator::Current();
    // waitParentEx wins over waitName, and its object's own name is the key, without the "PayC_"
    // prefix.
    if (engine::GameObject* parent = task.waitParentEx.get()) {
        indicator.Show(parent->name, parent, task.waitDesc);
    } else if (!task.waitName().empty()) {
        indicator.Show(task.waitName(), task.waitParent.get(), task.waitDesc);
    }
}

// Works out the key again by the same choice as ShowWaittingUI. The two must stay in step, and the
// task's wait fields must not change in between, or the indicator shown is not the one hidden.
void PayCenterHttpManager::HideWaittingUI(const PayCenterRequest& task) {
    NetWork::WaittingIndicator& indicator = NetWork::WaittingIndicator::Current();
    if (engine::GameObject* parent = task.waitParentEx.get()) {
        indicator.Hide(parent->name);
    } else if (!task.waitName().empty()) {
        indicator.Hide(task.waitName());
    }
}

// The delay applies to every attempt: with repeatSpace 2 and delayRe 1, a retry waits 3 seconds in
// all.
engine::Task PayCenterHttpManager::Request(TaskPtr task) {
    if (task->delayRe > 0) co_await engine::WaitForSeconds(task->delayRe);
    // Counted before the send, so repeat is the total number of sends: 5 drops to 4 at the first
    // and to 0 at the fifth, after which OnRequestFinished stops.
    task->repeat -= 1;
    Send(task);
}

engine::Task PayCenterHttpManager::DoRequest(TaskPtr task) {
    ShowWaittingUI(*task);
    // DoResponse has released the path; claiming it again keeps other requests to it out while
    // this one waits.
    uniqueAPIs.insert(task->api);
    if (task->repeatSpace > 0) co_await engine::WaitForSeconds(task->repeatSpace);
    co_await Request(task);
}

// Runs anew for each attempt, so every retry carries a current timestamp and a signature to match.
engine::HttpClientRequest PayCenterHttpManager::BuildTransportRequest(PayCenterRequest& task) {
    EnsureApiUrl();
    engine::HttpClientRequest request;
    request.url = APIURL + "/" + task.api;
    if (task.isGet) {
        request.method = engine::HttpMethod::Get;
        request.url += "?" + task.GenGetParams();
    } else if (task.useRawData) {
        request.method = engine::HttpMethod::Post;
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = task.GenPostByteData();
    } else {
        request.method = engine::HttpMethod::Post;
        task.SetTransportFields(request);
    }
    request.timeoutSeconds = task.timeout;
    // Connecting may not take longer than the whole request: a timeout of 5 caps the connect limit
    // at 5 seconds, while 0 leaves that limit as it was.
    if (task.timeout > 0)
        request.connectTimeoutSeconds = std::min(request.connectTimeoutSeconds, double(task.timeout));
    return request;
}

void PayCenterHttpManager::Send(const TaskPtr& task) {
    engine::HttpClientRequest request = BuildTransportRequest(*task);
    // The callback holds only a weak reference to the manager, but a shared one to the task, which
    // keeps the request alive until it is answered.
    std::weak_ptr<engine::Object> alive = weak_from_this();
    engine::HttpClient::RequestId id =
        client_->Send(request, [this, alive, task, request](const engine::HttpClientResponse& response) {
            if (alive.expired()) return;  // the manager went away; nobody is left to answer
            inFlight_.erase(response.requestId);
            OnRequestFinished(task, request, response);
        });
    inFlight_.insert(id);
    ShowWaittingUI(*task);
}

void PayCenterHttpManager::OnRequestFinished(const TaskPtr& task, const engine::HttpClientRequest& request,
                                             const engine::HttpClientResponse& response) {
    HideWaittingUI(*task);
    bool finished = DoResponse(*task, request, response);
    // The same task object is sent again, with its nonce unchanged.
    if (!finished && task->repeat >= 1) StartCoroutine(DoRequest(task));
}

bool PayCenterHttpManager::DoResponse(PayCenterRequest& task, const engine::HttpClientRequest& /*request*/,
                                      const engine::HttpClientResponse& response) {
    uniqueAPIs.erase(task.api);
    if (!response.Finished()) {
        DebugLog::LogWarning("[PayC " + task.api + "] " +
                             NetWork::HttpErrorText::ToRequestErrorString(response));
        return false;
    }
    if (IsSuccessStatus(response.statusCode)) {
        // The answer of a launch holds the payment page's address and its token: never logged whole.
        DebugLog::Log(std::string(DebugLog::HttpResponse) + "[PayC " + task.api + "] " +
                      engine::SafeLogText::Answer(response.body) + std::string(DebugLog::End));
        task.OnResult.Invoke(response.body);
        return true;
    }
    const std::string errorText = NetWork::HttpErrorText::ToHTTPResponseErrorString(response);
    task.OnResult.Invoke(SyntheticFailure(errorText));
    DebugLog::LogWarning("[PayC " + task.api + "] " + errorText);
    return true;
}

}  // namespace NetWorkPayC
