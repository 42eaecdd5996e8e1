/*
 * Carries one HTTP request through a libcurl easy handle, from the caller's description to a
 * finished response. Prepare checks the request and sets the options; while curl runs the
 * transfer, the static callbacks pass header lines and body chunks to answer_, which can stop it.
 * Finish then turns curl's result code into either a complete response or an error, and Deliver
 * hands that to the completion once. curl holds pointers to this object, its error buffer, header
 * list and form, so the object must stay at one address for as long as the handle exists.
 */
#include "engine/platform/detail/HttpTransfer.h"

#include <strings.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/WebOrigin.h"

namespace engine {
namespace {

// Going past this ends the transfer with a curl error, which Finish reports as Error.
constexpr long kMaxRedirects = 10;

// HTTP/2 answers carry no reason phrase; callers still want one for their error texts.
const char* StandardReason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 202:
            return "Accepted";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 304:
            return "Not Modified";
        case 307:
            return "Temporary Redirect";
        case 308:
            return "Permanent Redirect";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 413:
            return "Content Too Large";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "";
    }
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test comes first because a view need not be terminated and strncasecmp could read
    // past its end.
    return text.size() >= prefix.size() && ::strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

// CR, LF or NUL in a header would let a value start a header (or a request) of its own.
bool SafeHeaderText(std::string_view text) {
    // The explicit length 3 keeps the NUL in the search set; built from the bare literal, the view
    // would end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos;
}

long Milliseconds(double seconds) {
    return static_cast<long>(std::lround(seconds * 1000.0));
}

}  // namespace

HttpTransfer::HttpTransfer(std::uint64_t id, Completion onDone) : onDone_(std::move(onDone)) {
    response_.requestId = id;
    response_.state = HttpRequestState::Queued;
}

HttpTransfer::~HttpTransfer() {
    // The handle goes first, since it still refers to the form and the header list. All three
    // calls accept null.
    curl_easy_cleanup(easy_);
    curl_mime_free(mime_);
    curl_slist_free_all(headerList_);
}

bool HttpTransfer::Prepare(const HttpClientRequest& request) {
    easy_ = curl_easy_init();
    if (!easy_) {
        Fail(HttpRequestState::Error, "could not create a request");
        return false;
    }
    // The order matters: SetUrl settles https_, which SetCommonOptions reads. Each step that
    // returns false has already called Fail, so response_ holds the reason and Deliver can still
    // be used.
    if (!SetUrl(request) || !SetHeaders(request) || !SetBody(request)) return false;
    SetCommonOptions(request);
    return true;
}

bool HttpTransfer::SetUrl(const HttpClientRequest& request) {
    https_ = StartsWithNoCase(request.url, "https://");
    if (!https_ && !StartsWithNoCase(request.url, "http://")) {
        Fail(HttpRequestState::Error, "only http and https addresses are supported");
        return false;
    }
    if (curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str()) != CURLE_OK) {
        Fail(HttpRequestState::Error, "malformed address");
        return false;
    }
    if (std::optional<std::string> refusal = PlainHttpPolicy::Refusal(request.url)) {
        // Logged before the text is moved into Fail.
        Log::Warning("HTTP: " + *refusal);
        Fail(HttpRequestState::Error, std::move(*refusal));
        return false;
    }
    return true;
}

bool HttpTransfer::SetHeaders(const HttpClientRequest& request) {
    bool hasExpect = false;
    for (const auto& [name, value] : request.headers) {
        // A colon in the name would move the border between name and value, so it is refused along
        // with line breaks and NUL.
        if (name.empty() || name.find(':') != std::string::npos || !SafeHeaderText(name) ||
            !SafeHeaderText(value)) {
            Fail(HttpRequestState::Error, "invalid header");
            return false;
        }
        hasExpect = hasExpect || ::strcasecmp(name.c_str(), "Expect") == 0;
        // "Name;" is curl's way to send a header with an empty value ("Name:" would remove it).
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    // curl waits up to a second for "100 Continue" before larger bodies; most servers never send it.
    if (!hasExpect) headerList_ = curl_slist_append(headerList_, "Expect:");
    // curl does not copy the list, so headerList_ is freed only in the destructor.
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
    return true;
}

bool HttpTransfer::SetBody(const HttpClientRequest& request) {
    if (request.method == HttpMethod::Get) {
        if (!request.body.empty() || !request.form.Empty()) {
            Fail(HttpRequestState::Error, "a GET request carries no body");
            return false;
        }
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
        return true;
    }
    if (!request.body.empty() && !request.form.Empty()) {
        Fail(HttpRequestState::Error, "a request carries either a raw body or form fields, not both");
        return false;
    }
    if (request.form.IsMultipart()) return SetMultipart(request.form);
    const std::string payload = request.form.Empty() ? request.body : request.form.UrlEncoded();
    // The size first, so that bodies holding NUL bytes are sent whole; COPYPOSTFIELDS because
    // curl would otherwise keep a pointer into the caller's string.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload.size()));
    // This option copies as many bytes as the size set before it, so payload may go out of scope
    // afterwards. An empty payload still sends a request with a body of length 0.
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, payload.c_str());
    return true;
}

bool HttpTransfer::SetMultipart(const HttpForm& form) {
    mime_ = curl_mime_init(easy_);
    for (const HttpForm::Field& field : form.Fields()) {
        curl_mimepart* part = curl_mime_addpart(mime_);
        // The chain stops at the first failure, so a null part is not used. The explicit size lets
        // a value hold NUL bytes, and curl copies the data.
        bool ok = part && curl_mime_name(part, field.name.c_str()) == CURLE_OK &&
                  curl_mime_data(part, field.value.data(), field.value.size()) == CURLE_OK;
        if (ok && field.binary) {
            ok = curl_mime_filename(part, field.fileName.c_str()) == CURLE_OK &&
                 curl_mime_type(part, field.mimeType.c_str()) == CURLE_OK;
        }
        if (!ok) {
            Fail(HttpRequestState::Error, "invalid form field");
            return false;
        }
    }
    // Setting the form does not hand it over: mime_ stays with this object, also when a field
    // above failed, until the destructor frees it.
    curl_easy_setopt(easy_, CURLOPT_MIMEPOST, mime_);
    return true;
}

void HttpTransfer::SetCommonOptions(const HttpClientRequest& request) {
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    // Keeps curl from using signals for its timeouts, which would affect the whole process when it
    // runs several threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // OnRedirect keeps each hop within the origin; this only backs it up.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, https_ ? "https" : "http");
    answer_.Start(request.url, request.followRedirects, request.maxResponseBytes);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    // When the server announces a longer body, curl gives up with CURLE_FILESIZE_EXCEEDED, which
    // Finish words as its own error.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name, in addition to the chain check
    // above.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    double connect = request.connectTimeoutSeconds;
    if (request.timeoutSeconds > 0) {
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, Milliseconds(request.timeoutSeconds)));
        // Connecting may not take longer than the whole request: with a total of 10 seconds, a
        // connect limit of 30 or of 0 becomes 10. If both are 0 or less, neither option is set and
        // curl's defaults apply.
        if (connect <= 0 || connect > request.timeoutSeconds) connect = request.timeoutSeconds;
    }
    // As above, at least 1 ms is passed: 0.0004 seconds rounds to 0, which curl would not read as
    // a very short limit but as its default.
    if (connect > 0) curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, Milliseconds(connect)));
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    // Returning less than was handed over makes curl end the transfer at once.
    auto* transfer = static_cast<HttpTransfer*>(self);
    return transfer->answer_.Body(std::string_view(data, size * count)) ? size * count : 0;
}

size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    const char* url = nullptr;
    // curl also calls this for the header lines of redirect answers, so the address in effect now
    // tells which hop the line belongs to.
    curl_easy_getinfo(transfer->easy_, CURLINFO_EFFECTIVE_URL, &url);
    const bool goOn = transfer->answer_.Line(std::string_view(data, size * count), url ? url : "");
    return goOn ? size * count : 0;
}

void HttpTransfer::MarkStarted() {
    // Only a queued transfer moves on, so an error already recorded by Prepare is not overwritten.
    if (response_.state == HttpRequestState::Queued) response_.state = HttpRequestState::Processing;
}

HttpRequestState HttpTransfer::TimeoutKind() const {
    curl_off_t connected = 0, secured = 0;
    curl_easy_getinfo(easy_, CURLINFO_CONNECT_TIME_T, &connected);
    curl_easy_getinfo(easy_, CURLINFO_APPCONNECT_TIME_T, &secured);
    // Both times stay 0 until their step is complete. An https request with TCP connected but the
    // TLS handshake unfinished therefore counts as a connection timeout, while plain http needs
    // only the TCP connection.
    bool reached = connected > 0 && (!https_ || secured > 0);
    return reached ? HttpRequestState::TimedOut : HttpRequestState::ConnectionTimedOut;
}

void HttpTransfer::Finish(CURLcode result) {
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        const char* url = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &url);
        // Finished means an answer arrived, whatever its status: a 404 lands here too.
        response_.state = HttpRequestState::Finished;
        response_.statusCode = static_cast<int>(status);
        // These moves empty answer_, so a second call to Finish would find nothing left to take.
        response_.reasonPhrase = std::move(answer_.ReasonPhrase());
        response_.headers = std::move(answer_.Headers());
        response_.body = std::move(answer_.BodyText());
        // For a status the table does not list, the reason stays empty.
        if (response_.reasonPhrase.empty()) response_.reasonPhrase = StandardReason(response_.statusCode);
        response_.url = url ? url : "";
        return;
    }
    // Checked before the code itself, because a callback that stops the transfer makes curl report
    // only a general write error; the recorded reason says more.
    if (!answer_.StopReason().empty()) {
        Fail(HttpRequestState::Error, answer_.StopReason());
        return;
    }
    if (result == CURLE_FILESIZE_EXCEEDED) {
        Fail(HttpRequestState::Error,
             "the answer is longer than " + std::to_string(answer_.MaxBytes()) + " bytes");
        return;
    }
    std::string error = curl_easy_strerror(result);
    // The buffer adds curl's detail for this transfer to the general text for the code; it can be
    // empty.
    if (errorBuffer_[0] != '\0') error += std::string(": ") + errorBuffer_;
    Fail(result == CURLE_OPERATION_TIMEDOUT ? TimeoutKind() : HttpRequestState::Error, std::move(error));
}

void HttpTransfer::Fail(HttpRequestState state, std::string error) {
    response_.state = state;
    response_.error = std::move(error);
    // A failed response keeps only its id, state and error text, so no part of a broken answer can
    // be taken for a real one.
    response_.statusCode = 0;
    response_.reasonPhrase.clear();
    response_.headers.clear();
    response_.body.clear();
    std::string().swap(answer_.BodyText());  // an answer cut short gives its memory back now
}

void HttpTransfer::Deliver() {
    // The handler is taken out before it runs, so a second Deliver, even from inside the handler,
    // does nothing. The explicit nullptr is needed because a moved-from std::function is left in
    // an unspecified state.
    Completion onDone = std::move(onDone_);
    onDone_ = nullptr;
    if (onDone) onDone(response_);
}

}  // namespace engine
