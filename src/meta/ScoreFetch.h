#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct HttpClientRequest;
}

namespace Korvane::Dashvale {

// One request to the score service, the geocoding service or a picture host: a form POST or a
// GET. Pages poll Done() on the game clock and then read Text(). Only a finished HTTP 200
// answer counts: an error page, a redirect elsewhere, a cut-off transfer or an answer longer
// than its cap reads as no answer at all. Dropping the fetch aborts the transfer; its completion
// then lands in a state the fetch no longer looks at, so a late answer changes nothing.
class ScoreFetch {
  public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    ScoreFetch() = default;
    ~ScoreFetch();
    ScoreFetch(const ScoreFetch&) = delete;
    ScoreFetch& operator=(const ScoreFetch&) = delete;

    // Starts the request (a previous one of this fetch is aborted). The transfer gives up after
    // `timeoutSeconds` of real time on its own, whatever the caller's clock does.
    void Post(const std::string& link, const Fields& fields, double timeoutSeconds);
    void Get(const std::string& link, double timeoutSeconds, std::size_t maxBytes);
    bool Done() const;
    // Whether it finished with status 200; Text() is then the answer's body.
    bool Succeeded() const;
    std::string Text() const;
    void Abort();

  private:
    struct State {
        bool done = false;
        bool ok = false;
        std::string text;
    };
    void Send(const engine::HttpClientRequest& request);

    std::shared_ptr<State> state_;
    std::uint64_t request_ = 0;
};

}  // namespace Korvane::Dashvale
