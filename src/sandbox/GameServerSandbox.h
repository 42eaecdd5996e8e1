#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/JsonValue.h"
#include "sandbox/GameServerStore.h"
#include "sandbox/PaymentPage.h"
#include "sandbox/SandboxConfig.h"
#include "sandbox/SignatureLedger.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace Sandbox {

class ApiCall;
class SandboxServer;

// The game-server API of the local back end, under "/api/": every charge and identity-check
// path, each request's signature checked with the configured key (1099 when it does not hold),
// every parameter checked before use (20001 when one does not pass), charges and orders kept in
// the sandbox database, and a payment page of its own for the charges it creates. Answers are
// the envelope {"code", "time", "message", "error", "data"}. A request whose timestamp is more
// than the configured window away from the clock, or whose signature was already served inside
// that window, is refused with 1099 before any work is done. A client that asks for compressed
// answers ("gz_compress" = 1) gets them compressed. Handlers run on the server's threads; the
// object must outlive the running server.
class GameServerSandbox {
  public:
    GameServerSandbox(SandboxServer& server, SandboxConfig config);
    GameServerSandbox(const GameServerSandbox&) = delete;
    GameServerSandbox& operator=(const GameServerSandbox&) = delete;

    // Registers the routes; before the server starts.
    void Install();
    const SandboxConfig& config() const { return config_; }
    GameServerStore& store() { return store_; }

  private:
    struct Answer {
        std::int32_t code = 0;
        std::string message;
        NetWork::JsonValue data;
    };
    using Handler = Answer (GameServerSandbox::*)(ApiCall& call);

    void Serve(const httplib::Request& req, httplib::Response& res, const std::string& path);
    Handler Route(const std::string& path) const;
    // The refusal of a verified request that is stale or replayed; nullopt when it may be served.
    std::optional<Answer> Replay(const std::string& signature, std::int64_t timestamp);
    std::int64_t Now() const;
    static void Reply(httplib::Response& res, int status, const Answer& answer, bool compress);

    Answer ChargeChannel(ApiCall& call);
    Answer ChargeMall(ApiCall& call);
    Answer ChargeCreate(ApiCall& call);
    Answer ChargeWebviewCommit(ApiCall& call);
    Answer ChargeCreateCredit(ApiCall& call);
    Answer ChargeRecommendChannel(ApiCall& call);
    Answer ChargeFormCommit(ApiCall& call);
    Answer ChargeChannelPayC(ApiCall& call);
    Answer CreateOrderPayC(ApiCall& call);
    Answer QueryOrderPayC(ApiCall& call);
    Answer KycToken(ApiCall& call);
    Answer KycSubmit(ApiCall& call);
    Answer KycInfo(ApiCall& call);
    Answer KycReward(ApiCall& call);
    Answer KycStatus(ApiCall& call);

    NetWork::JsonValue CardStep(const GameServerStore::Order& order) const;
    NetWork::JsonValue Balance();
    std::string PageAddress(const GameServerStore::Order& order) const;

    SandboxServer& server_;
    const SandboxConfig config_;
    GameServerStore store_;
    PaymentPage page_;
    SignatureLedger ledger_;
    const std::map<std::string, Handler, std::less<>> routes_;
};

}  // namespace Sandbox
