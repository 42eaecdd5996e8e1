#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Reads an answer as curl hands it to HttpTransfer, status line, header lines and body bytes, and
// decides as they arrive whether the transfer may go on: a redirect is followed only within the
// origin of the address that answered, and an answer stops as soon as it passes the size cap.
// Only the last answer of a redirect chain is kept. Internal to the platform module (apart so
// that it can be fuzzed without a socket).
class HttpAnswerReader {
  public:
    void Start(std::string url, bool followRedirects, std::size_t maxBytes);

    // One line as received, CR LF included or not. `effectiveUrl` is the address curl says this
    // answer comes from ("" when unknown). False: stop the transfer (StopReason() says why).
    bool Line(std::string_view line, std::string_view effectiveUrl = {});
    bool Body(std::string_view bytes);

    const std::string& StopReason() const { return stopReason_; }
    std::size_t MaxBytes() const { return maxBytes_; }
    int Status() const { return status_; }
    const std::string& ReasonPhrase() const { return reason_; }
    std::vector<std::pair<std::string, std::string>>& Headers() { return headers_; }
    std::string& BodyText() { return body_; }

  private:
    bool OnRedirect(std::string_view location);
    bool TooLong(std::string why);

    std::string url_;  // the address the answer being read comes from
    bool followRedirects_ = true;
    std::size_t maxBytes_ = 0;
    int status_ = 0;
    std::string reason_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::string body_;
    std::string stopReason_;
};

}  // namespace engine
