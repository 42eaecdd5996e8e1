#pragma once
#include <cstdint>
#include <string_view>

namespace Sandbox {

class SandboxServer;

// The signatures of the game-server requests already served, kept in the sandbox database while
// their timestamp is still inside the acceptance window. A signed request covers its timestamp,
// so once that leaves the window the request is refused as stale anyway and its row can go.
// Claim() is the one step that decides: of any number of copies of one request, sent at once or
// one after another, exactly one claims its signature. Safe to call from the server's threads.
class SignatureLedger {
  public:
    enum class Claim { Fresh, Replayed, Unavailable };

    SignatureLedger(SandboxServer& server, std::int64_t windowSeconds)
        : server_(server), windowSeconds_(windowSeconds) {}

    // Fresh: the signature was not seen before and is now recorded. Unavailable: the database
    // could not be used (the request must be refused: nothing is recorded).
    Claim Use(std::string_view signature, std::int64_t timestamp, std::int64_t now);

  private:
    SandboxServer& server_;
    const std::int64_t windowSeconds_;
    bool schemaReady_ = false;  // touched only inside WithDatabase
};

}  // namespace Sandbox
