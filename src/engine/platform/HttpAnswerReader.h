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

    const std::string& StopReason() const { return _stopReason; }
    std::size_t MaxBytes() const { return _maxBytes; }
    int Status() const { return _status; }
    const std::string& ReasonPhrase() const { return _reason; }
    std::vector<std::pair<std::string, std::string>>& Headers() { return _headers; }
    std::string& BodyText() { return _body; }

  private:
    bool OnRedirect(std::string_view location);
    bool TooLong(std::string why);

    std::string _url;  // the address the answer being read comes from
    bool _followRedirects = true;
    std::size_t _maxBytes = 0;
    int _status = 0;
    std::string _reason;
    std::vector<std::pair<std::string, std::string>> _headers;
    std::string _body;
    std::string _stopReason;
};

}  // namespace engine
