/*
 * Sends API tasks to the back end and turns each outcome into a Response for the task's callback.
 * Post and Get hand the task to the scene's instance, which claims its path in uniqueAPIs and
 * starts a coroutine that waits, builds the transport request and sends it. On completion the path
 * is freed, and the answer is either reported as a transport failure or parsed and dispatched by
 * its code. A false result from that step starts another attempt while the task has repeats left.
 * Transfers still open are kept in inFlight_, so that OnDestroy can abort them.
 */
#include "net/ApiHttpManager.h"

#include "engine/platform/Device.h"
#include "engine/platform/SafeLogText.h"
#include "net/AESUtils.h"
#include "net/ApiConfig.h"
#include "net/ChargeApiParsers.h"
#include "net/DebugLog.h"
#include "net/HelperFuncs.h"
#include "net/HttpErrorText.h"
#include "net/HttpRequest.h"
#include "net/HttpRespCode.h"
#include "net/JsonValue.h"
#include "net/Response.h"
#include "net/ResponseParser.h"
#include "net/WaittingIndicator.h"

namespace NetWork {
namespace {

#if defined(__ANDROID__)
constexpr const char* kPlatformName = "Android";
#else
constexpr const char* kPlatformName = "Linux";
#endif

// Only transfers that did not finish are translated here, since DoResponse sends finished ones to
// ReadAnswer. Finished therefore shares the Initial fallback.
std::int32_t StateCode(engine::HttpRequestState state) {
    switch (state) {
        case engine::HttpRequestState::Queued:
            return HttpRespCode::Queued;
        case engine::HttpRequestState::Processing:
            return HttpRespCode::Processing;
        case engine::HttpRequestState::Error:
            return HttpRespCode::Error;
        case engine::HttpRequestState::Aborted:
            return HttpRespCode::Aborted;
        case engine::HttpRequestState::ConnectionTimedOut:
            return HttpRespCode::ConnectionTimedOut;
        case engine::HttpRequestState::TimedOut:
            return HttpRespCode::TimedOut;
        case engine::HttpRequestState::Initial:
        case engine::HttpRequestState::Finished:
            break;
    }
    return HttpRespCode::Initial;
}

// A 304 passes as well, but an accepted status with an empty body still fails later in ReadAnswer.
bool IsSuccessStatus(int status) {
    return (status >= 200 && status < 300) || status == 304;
}

// Local failures take the same form as server answers, so Dispatch can switch on their codes and
// callbacks handle a single type.
std::shared_ptr<Response> LocalFailure(std::int32_t code, std::string error) {
    auto failure = std::make_shared<Response>();
    failure->code = code;
    failure->error = std::move(error);
    return failure;
}

// The fields for the log: a binary field by its size only.
std::string FormText(const engine::HttpForm& form) {
    // Values are not URL-encoded, so the result is for reading only: a field a holding "1" and a
    // 20-byte binary field b give "a=1&b=<20 bytes>".
    std::string text;
    for (const engine::HttpForm::Field& field : form.Fields()) {
        if (!text.empty()) text += '&';
        text += field.name;
        text += '=';
        if (field.binary) {
            text += '<';
            text += std::to_string(field.value.size());
            text += " bytes>";
        } else {
            text += field.value;
        }
    }
    return text;
}

// Enough of a request to tell which one it was.
constexpr std::size_t kLoggedRequestBytes = 400;

std::string Colored(std::string_view color, const std::string& text) {
    return std::string(color) + text + std::string(DebugLog::End);
}

}  // namespace

ApiHttpManager::~ApiHttpManager() = default;

void ApiHttpManager::_OnCreated() {
    BuildHeaders();
    ChargeApiParsers::Fill();
    RefreshBaseAddress();
}

void ApiHttpManager::Start() {
    // This second read picks up a configuration source installed after _OnCreated. An object that
    // is not the current instance leaves its address alone.
    if (Instance == this) RefreshBaseAddress();
}

void ApiHttpManager::OnDestroy() {
    if (Instance == this) {
        for (engine::HttpClient::RequestId id : inFlight_) client_->Abort(id);
        inFlight_.clear();
        // The tasks die with the manager: their paths must not stay blocked for a next one.
        uniqueAPIs.clear();
    }
    SceneSingleton<ApiHttpManager>::OnDestroy();
}

void ApiHttpManager::BuildHeaders() {
    // The whole list is replaced, so calling this again does not add the headers twice.
    headers = {{std::string(engineVersionHeader), std::string(engineVersion)},
               {"AppVer", engine::Device::Instance().ApplicationVersion()},
               {"AppPlatform", kPlatformName}};
}

void ApiHttpManager::RefreshBaseAddress() {
    GSAPIURL = ApiConfig::Current().payCenterUrl + "/api";
}

void ApiHttpManager::Post(std::shared_ptr<HttpRequest> task) {
    // A task dropped here, or below for want of an instance, never has its OnResult called, so
    // callers cannot count on a result for every call. Get follows the same rule.
    if (!task || !task->doWithNoToken) return;
    if (!Instance) {
        DebugLog::LogWarning("[" + task->api + "]: no ApiHttpManager exists; the request is not sent");
        return;
    }
    Instance->_Post(std::move(task));
}

void ApiHttpManager::Get(std::shared_ptr<HttpRequest> task) {
    if (!task || !task->doWithNoToken) return;
    if (!Instance) {
        DebugLog::LogWarning("[" + task->api + "]: no ApiHttpManager exists; the request is not sent");
        return;
    }
    Instance->_Get(std::move(task));
}

void ApiHttpManager::_Post(std::shared_ptr<HttpRequest> task) {
    // A second task for a path that is still claimed is dropped without a callback, even if its
    // parameters differ, because the key is the path alone.
    if (IsUniqued(*task)) return;
    StartCoroutine(Request(std::move(task)));
}

void ApiHttpManager::_Get(std::shared_ptr<HttpRequest> task) {
    if (IsUniqued(*task)) return;
    // Set before the coroutine starts, because BuildTransportRequest chooses between GET and POST
    // by this flag.
    task->isGet = true;
    StartCoroutine(Request(std::move(task)));
}

// Tests and claims in one step: insert reports false when the path is already present. A false
// result here means the caller now holds the path and has to send.
bool ApiHttpManager::IsUniqued(const HttpRequest& task) {
    return !uniqueAPIs.insert(task.api).second;
}

engine::Task ApiHttpManager::Request(std::shared_ptr<HttpRequest> task) {
    // Retries pass through here too, after their own pause: with repeatSpace 2 and delayReq 1, a
    // retry goes out after 3 seconds.
    if (task->delayReq > 0) co_await engine::WaitForSeconds(task->delayReq);
    // Counted down before sending, so later checks see the attempts that remain. A repeat of 3
    // allows three sends, leaving 2, 1 and then 0; a repeat of 0 or 1 allows one.
    --task->repeat;
    engine::HttpClientRequest request = BuildTransportRequest(*task);
    SetDefHeaders(request);
    Send(task, request);
    ShowWaittingUI(*task);
}

engine::HttpClientRequest ApiHttpManager::BuildTransportRequest(HttpRequest& task) const {
    engine::HttpClientRequest request;
    request.timeoutSeconds = task.timeout;
    const std::string address = GSAPIURL + "/" + task.api;
    // isGet is tested first, so a GET task ignores useRawData and carries its parameters in the
    // address.
    if (task.isGet) {
        request.method = engine::HttpMethod::Get;
        request.url = address + "?" + task.GenGetParams();
    } else if (task.useRawData) {
        request.method = engine::HttpMethod::Post;
        request.url = address;
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = CheckUseEncryptData(task);
    } else {
        request.method = engine::HttpMethod::Post;
        request.url = address;
        task.SetTransportFields(request);
    }
    return request;
}

void ApiHttpManager::SetDefHeaders(engine::HttpClientRequest& request) const {
    for (const auto& header : headers) request.headers.push_back(header);
}

std::string ApiHttpManager::CheckUseEncryptData(HttpRequest& task) const {
    std::string body = task.GenPostByteData();
    // Asked for on each request, so a changed encryption switch or key applies from the next raw
    // POST. Both values come from the same copy.
    const ApiConfig config = ApiConfig::Current();
    // Encryption needs both the configuration switch and the task's own flag; otherwise the plain
    // JSON goes out unchanged.
    if (!config.isOpenMessageEncrypt || !task.isEncrypt) return body;
    std::optional<std::string> cipher = AESUtils::AESEncrypt(config.messageEncryptKey, body);
    JsonValue envelope = JsonValue::MakeObject();
    envelope.Set("encrypted", HelperFuncs::ZipCompress(cipher ? std::optional<std::string_view>(*cipher)
                                                              : std::optional<std::string_view>()));
    envelope.Set("timestamp", task.GetParamTimeStamp());
    // Comes last because the signature is generated from the envelope, which must already hold
    // "encrypted" and "timestamp".
    envelope.Set("signature", task.GenEncryptSignature(envelope));
    return envelope.Dump();
}

void ApiHttpManager::Send(const std::shared_ptr<HttpRequest>& task,
                          const engine::HttpClientRequest& request) {
    if (task->needLog > 0) LogRequest(*task, request);
    // The callback holds a plain this pointer, so it checks this token before touching any member.
    // It also owns the task, which therefore lives until the transfer completes.
    std::weak_ptr<int> alive = alive_;
    engine::HttpClient::RequestId id =
        client_->Send(request, [this, alive, task](const engine::HttpClientResponse& response) {
            if (alive.expired()) return;
            inFlight_.erase(response.requestId);
            OnRequestFinished(task, response);
        });
    // The id is known only after Send returns, so the completion must not run inside that call, or
    // its erase would come before this insert.
    inFlight_.insert(id);
}

// The task's isEncrypt flag alone does not prove that the body was encrypted, since the
// configuration may have it switched off. The text is therefore searched for the envelope's key as
// well, and a plain body is logged masked instead.
void ApiHttpManager::LogRequest(const HttpRequest& task, const engine::HttpClientRequest& request) {
    std::string line = "[" + task.api + "] " + (request.method == engine::HttpMethod::Get ? "GET " : "POST ");
    // Bodies may quote a payment page's address (an end address with its token): masked, cut short.
    if (request.method == engine::HttpMethod::Get)
        line += engine::SafeLogText::Address(request.url);
    else if (task.isEncrypt && !request.body.empty() &&
             request.body.find("\"encrypted\"") != std::string::npos)
        line += "(encrypted body)";
    else if (!request.body.empty())
        line += engine::SafeLogText::Answer(request.body, kLoggedRequestBytes);
    else
        line += engine::SafeLogText::Answer(FormText(request.form), kLoggedRequestBytes);
    DebugLog::Log(Colored(DebugLog::HttpRequest, line));
}

void ApiHttpManager::ShowWaittingUI(const HttpRequest& task) const {
    // waitParentEx takes priority over waitName and lends its object's name as the key.
    // HideWaittingUI must choose in the same way, or the display would stay open.
    if (engine::GameObject* parent = task.waitParentEx.get()) {
        WaittingIndicator::Current().Show(parent->name, parent, task.waitDesc);
    } else if (!task.waitName.empty()) {
        WaittingIndicator::Current().Show(task.waitName, task.waitParent.get(), task.waitDesc);
    }
}

void ApiHttpManager::HideWaittingUI(const HttpRequest& task) const {
    if (engine::GameObject* parent = task.waitParentEx.get())
        WaittingIndicator::Current().Hide(parent->name);
    else if (!task.waitName.empty())
        WaittingIndicator::Current().Hide(task.waitName);
}

void ApiHttpManager::OnRequestFinished(const std::shared_ptr<HttpRequest>& task,
                                       const engine::HttpClientResponse& response) {
    // Hidden before the callback can run, so a display that the callback opens under the same name
    // is not closed here.
    HideWaittingUI(*task);
    const bool finished = DoResponse(*task, response);
    // With a retry due, the callback may already have heard of this failure, unless
    // CallOnceWhenError holds it back until the last attempt.
    if (!finished && task->repeat > 0 && task->doWithNoToken) StartCoroutine(DoRequest(task));
}

engine::Task ApiHttpManager::DoRequest(std::shared_ptr<HttpRequest> task) {
    ShowWaittingUI(*task);
    // DoResponse has freed the path, so it is claimed again before the pause. This keeps Post and
    // Get from starting the same path while the retry waits.
    uniqueAPIs.insert(task->api);
    if (task->repeatSpace > 0) co_await engine::WaitForSeconds(task->repeatSpace);
    co_await Request(task);
}

bool ApiHttpManager::DoResponse(HttpRequest& task, const engine::HttpClientResponse& response) {
    // Freed before any callback runs, so that OnResult can send the same path again.
    uniqueAPIs.erase(task.api);
    // For these paths the task ends here whatever happened, even after a transport failure:
    // nothing is parsed, no callback runs and true rules out a retry.
    if (noHandleResponseAPIs.contains(task.api)) return true;
    if (!response.Finished()) return OnTransportFailure(task, response);
    std::string text;
    std::shared_ptr<Response> answer = ReadAnswer(task, response, text);
    return Dispatch(task, answer, text);
}

bool ApiHttpManager::OnTransportFailure(HttpRequest& task, const engine::HttpClientResponse& response) {
    std::string error = HttpErrorText::ToRequestErrorString(response);
    DebugLog::LogWarning(Colored(DebugLog::HttpWarning, "[" + task.api + "]: " + error));
    // With the flag set and a repeat of 3, the first two failures stay silent and the third, with
    // repeat at 0, is delivered. Without the flag all three are delivered.
    if (task.CallOnceWhenError && task.repeat > 0) return false;
    Deliver(task, LocalFailure(StateCode(response.state), std::move(error)));
    return false;
}

std::shared_ptr<Response> ApiHttpManager::ReadAnswer(HttpRequest& task,
                                                     const engine::HttpClientResponse& response,
                                                     std::string& text) const {
    text = response.body;
    if (!IsSuccessStatus(response.statusCode))
        return LocalFailure(
            HttpRespCode::HttpStatusError,
            "[" + task.api + "]: error=" + HttpErrorText::ToHTTPResponseErrorString(response));
    // A brace is taken as a sign of plain JSON, so a zip task also accepts an answer that arrives
    // uncompressed. Text left empty by decompression is caught by the check further down.
    if (task.zip && text.find('{') == std::string::npos) text = HelperFuncs::ZipDecompress(text);
    if (task.needLog > 0)
        DebugLog::Log(
            Colored(DebugLog::HttpResponse, "[" + task.api + "] " + engine::SafeLogText::Answer(text)));
    if (text.empty())
        return LocalFailure(HttpRespCode::UnZipFail,
                            "[" + task.api + "]: error=the answer is empty or could not be decompressed");
    std::shared_ptr<Response> parsed = ResponseParser::ToObjectEx(task.api, text);
    if (!parsed) return LocalFailure(HttpRespCode::SerializeFailEx, "[" + task.api + "]");
    return parsed;
}

// The result says whether the exchange is settled. Only the codes for an unusable answer give
// false and so allow a retry; an error code reported by the server counts as settled and is not
// sent again.
bool ApiHttpManager::Dispatch(HttpRequest& task, const std::shared_ptr<Response>& response,
                              const std::string& text) {
    const std::int32_t code = response->code;
    const std::string where = "code=" + std::to_string(code) + " [" + task.api + "] ";
    const std::string shown = engine::SafeLogText::Answer(text);
    // repeat was already lowered for this attempt, so a positive value means that another one
    // remains and the failure can wait.
    const bool retryQuietly = task.CallOnceWhenError && task.repeat > 0;
    switch (code) {
        case HttpRespCode::Succ:
        case HttpRespCode::ReLogin:
        case HttpRespCode::Black:
        case HttpRespCode::Frozen:
        case HttpRespCode::CommonErrorCode:
            Deliver(task, response);
            return true;
        case HttpRespCode::ServerError:
            DebugLog::LogWarning(Colored(DebugLog::HttpWarning, where + shown));
            Deliver(task, response);
            return true;
        case HttpRespCode::SignError:
            DebugLog::LogError(Colored(DebugLog::HttpError, where + shown));
            Deliver(task, response);
            return true;
        // These codes settle the task without calling OnResult, so a caller must not rely on the
        // callback to leave its waiting state.
        case HttpRespCode::WithdrawCannotBeCancelled:
        case HttpRespCode::ServerStopped:
        case HttpRespCode::LimitLogin:
        case HttpRespCode::NoAccount:
            return true;
        case HttpRespCode::WillStopServer:
            // Only the listed paths hear of this code; for others the task ends without a
            // callback.
            if (callbackPopupNoticeAPIs.contains(task.api)) Deliver(task, response);
            return true;
        case HttpRespCode::SerializeFail:
        case HttpRespCode::UnZipFail:
        case HttpRespCode::HttpStatusError:
            DebugLog::LogWarning(Colored(DebugLog::HttpWarning, response->error));
            if (!retryQuietly) Deliver(task, response);
            return false;
        case HttpRespCode::SerializeFailEx:
            if (!retryQuietly) Deliver(task, response);
            return false;
        // A code not listed above still reaches the callback and counts as settled, so a new
        // server code needs no change here to be delivered.
        default:
            DebugLog::Log(where + "message=" + engine::SafeLogText::Answer(response->message) +
                          " error=" + engine::SafeLogText::Answer(response->error) + " text=" + shown);
            Deliver(task, response);
            return true;
    }
}

void ApiHttpManager::Deliver(HttpRequest& task, const std::shared_ptr<Response>& response) {
    if (task.OnResult) task.OnResult.Invoke(response);
}

void ApiHttpManager::_SendClientLogError(std::string_view info, int /*flag*/) {
    DebugLog::LogWarning(info);
}

}  // namespace NetWork
