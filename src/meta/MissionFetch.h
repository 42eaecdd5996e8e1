#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Korvane::Dashvale {

// One form POST to the mission service: the single field "table" with the table's name. The
// dialogs poll Done() on the game clock and then read Text(). Only a finished HTTP 200 answer
// counts: an error page, a redirect loop or a cut-off transfer reads as no record at all.
// Dropping the fetch (or the dialog that owns it) aborts the transfer; its completion then
// lands in a state the fetch no longer looks at.
class MissionFetch {
  public:
    MissionFetch() = default;
    ~MissionFetch();
    MissionFetch(const MissionFetch&) = delete;
    MissionFetch& operator=(const MissionFetch&) = delete;

    // Starts the request (a previous one of this fetch is aborted). The transfer gives up after
    // `timeoutSeconds` of real time on its own, whatever the caller's clock does.
    void Send(const std::string& link, std::string_view table, double timeoutSeconds);
    bool Done() const;
    // The answer's body when it finished with status 200; "" otherwise or while running.
    std::string Text() const;
    // Stops a transfer still running.
    void Abort();

  private:
    struct State {
        bool done = false;
        std::string text;
    };
    std::shared_ptr<State> state_;
    std::uint64_t request_ = 0;
};

}  // namespace Korvane::Dashvale
