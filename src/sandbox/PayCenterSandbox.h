#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Settings;
}
namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

#include "sandbox/PayCenterSandboxOrders.h"

namespace Sandbox {

class SandboxServer;

// A local payment center on the sandbox host, under /api/v1: PayPal, Cash App and card launches,
// the order query and the merchant lookup. Every call must carry the configured app_key, a
// timestamp inside the window and a valid signature; its nonce is an idempotency key (a retry of
// a request gets the first answer again, a reused nonce with other parameters is refused).
// Launches answer with step "webview" (a payment page served here, whose "Pay" and "Cancel"
// mark the order and lead to the end-mark addresses) or "complete" (paid at once), as the
// options say. Orders live in the host's SQLite database. The secret is never logged.
class PayCenterSandbox {
  public:
    // Browser: the page's address with step "browser" (the game opens it in the system
    // browser). Other: the launch answers with otherStep ("wait_form", or a step the game does
    // not know) and no page.
    enum class LaunchStep { Webview, Complete, Browser, Other };
    struct Options {
        std::string appKey;
        std::string appSecret;  // signs requests; 16, 24 or 32 bytes for card helper scripts
        LaunchStep launchStep = LaunchStep::Webview;
        std::string otherStep;
        // Every order query answers this state instead of the order's own (2 failed, 9
        // cancelled); 0 answers the order's own.
        int queryStatus = 0;
        int timestampWindowSeconds = 300;
        // The card page's verification code, as a card issuer would send it to the holder; the
        // sandbox page shows it. Three wrong codes fail the order.
        std::string cardCode = "123456";
        std::string publicBaseUrl;            // page addresses; "" = the host's own address
        std::function<std::int64_t()> clock;  // Unix seconds, called on server threads; empty = system clock
    };
    // Refusal codes in error.error_code.
    enum ErrorCode : std::int32_t {
        kUnknownAppKey = 1001,
        kBadSignature = 1002,
        kStaleTimestamp = 1003,
        kNonceReused = 1004,
        kInvalidParameter = 1005,
        kOrderNotFound = 1006,
        kDuplicateOrder = 1007,
        kInternalError = 1500,
        kNotConfigured = 1503,
    };

    static constexpr std::string_view kApiBase = "/api/v1";
    static constexpr std::string_view kCheckoutPath = "/paycenter/checkout";
    static constexpr std::string_view kPaidMark = "paycenter/return/success";
    static constexpr std::string_view kCancelledMark = "paycenter/return/cancel";
    static constexpr int kCardCodeAttempts = 3;

    // Registers the routes on the host; call before the host starts, and keep this object until
    // the host has stopped. A missing app key or secret is logged and every call is then refused.
    PayCenterSandbox(SandboxServer& server, Options options);
    PayCenterSandbox(const PayCenterSandbox&) = delete;
    PayCenterSandbox& operator=(const PayCenterSandbox&) = delete;

    // payCenterAppKey, payCenterSandboxStep ("webview", "complete", "browser" or another
    // lower-case word such as "wait_form"), payCenterSandboxCardCode (4 to 8 digits),
    // payCenterSandboxQueryStatus (0, 2 or 9), payCenterSandboxWindow, and
    // the secret payCenterAppSecret (DASHVALE_PAYCENTER_APP_SECRET).
    static Options FromSettings(const engine::Settings& settings);
    // Only the answer switches (step and query status), not the keys.
    static void ReadSwitches(const engine::Settings& settings, Options& options);
    static std::optional<LaunchStep> ParseLaunchStep(std::string_view text);

  private:
    using Params = std::vector<std::pair<std::string, std::string>>;
    struct Call;
    struct Answer {
        int http = 200;
        std::string body;
        bool keep = false;    // replayed to a retry of the same request
        std::string refusal;  // why the call was refused (names, never values); "" when it was not
    };
    using Endpoint = Answer (PayCenterSandbox::*)(PayCenterSandboxOrders&, const Call&);
    struct Route {
        std::string api;
        std::vector<std::string> required;
        std::vector<std::string> optional;
        Endpoint endpoint;
    };

    void RegisterRoutes();
    void Serve(const Route& route, const httplib::Request& req, httplib::Response& res);
    std::optional<Call> ReadCall(const Route& route, const httplib::Request& req, Answer& refusal) const;
    std::optional<Answer> Authenticate(const Call& call) const;
    Answer Dispatch(const Route& route, const Call& call);

    Answer LaunchPaypal(PayCenterSandboxOrders& orders, const Call& call);
    Answer LaunchCashApp(PayCenterSandboxOrders& orders, const Call& call);
    Answer LaunchCreditCard(PayCenterSandboxOrders& orders, const Call& call);
    Answer Launch(PayCenterSandboxOrders& orders, const Call& call, std::string_view channel);
    Answer QueryOrder(PayCenterSandboxOrders& orders, const Call& call);
    Answer Merchant(PayCenterSandboxOrders& orders, const Call& call);
    std::optional<Answer> CheckCard(const Call& call) const;

    void ServeCheckout(const httplib::Request& req, httplib::Response& res);
    void ServeDecision(const httplib::Request& req, httplib::Response& res, bool pay);
    void ServeVerify(const httplib::Request& req, httplib::Response& res);
    // Settles a pending order (paid or cancelled/failed) and leads to its end mark; 404 for an
    // unknown order or page token.
    void Decide(const std::string& orderNo, const std::string& token, int status, httplib::Response& res);
    std::optional<PayCenterSandboxOrders::Order> PageOrder(const std::string& orderNo,
                                                           const std::string& token);
    void ServeEnd(const httplib::Request& req, httplib::Response& res, bool paid);

    static Answer Refuse(std::int32_t code, const std::string& message, int http = 200);
    std::int64_t Now() const;
    std::string BaseUrl() const;
    std::string PageUrl(std::string_view path, std::string_view orderNo, std::string_view token) const;

    SandboxServer& server_;
    Options options_;
    bool configured_ = false;
    // Wrong verification codes per order; touched only inside WithDatabase (its lock).
    std::map<std::string, int> wrongCodes_;
};

}  // namespace Sandbox
