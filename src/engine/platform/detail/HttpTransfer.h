#pragma once
#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/HttpAnswerReader.h"
#include "engine/platform/HttpClientRequest.h"
#include "engine/platform/HttpClientResponse.h"

namespace engine {

// One request of HttpClient: its curl easy handle, the buffers curl reads from, and the answer
// being collected. Internal to the platform module.
class HttpTransfer {
  public:
    using Completion = std::function<void(const HttpClientResponse&)>;

    HttpTransfer(std::uint64_t id, Completion onDone);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Builds the easy handle. False when the request cannot be sent; it is then in the Error state.
    bool Prepare(const HttpClientRequest& request);
    CURL* Handle() const { return easy_; }
    std::uint64_t Id() const { return response_.requestId; }
    HttpRequestState State() const { return response_.state; }

    void MarkStarted();
    // Reads the outcome of a transfer curl reported as done.
    void Finish(CURLcode result);
    void Fail(HttpRequestState state, std::string error);
    // Calls the completion, at most once.
    void Deliver();

  private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    bool SetUrl(const HttpClientRequest& request);
    bool SetHeaders(const HttpClientRequest& request);
    bool SetBody(const HttpClientRequest& request);
    bool SetMultipart(const HttpForm& form);
    void SetCommonOptions(const HttpClientRequest& request);
    HttpRequestState TimeoutKind() const;

    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    curl_mime* mime_ = nullptr;
    bool https_ = false;
    HttpAnswerReader answer_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    HttpClientResponse response_;
    Completion onDone_;
};

}  // namespace engine
