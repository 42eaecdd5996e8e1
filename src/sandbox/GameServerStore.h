#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sandbox {

class SandboxServer;

// The game-server API's data in the sandbox database: the charge catalogue (fixed), charge
// orders and identity checks. Every statement binds its values. Safe to call from the server's
// threads: each operation runs inside SandboxServer::WithDatabase. Operations that cannot reach
// the database answer nullopt (or false).
class GameServerStore {
  public:
    // Order states, as the order queries report them.
    static constexpr std::int32_t kCreated = 0;
    static constexpr std::int32_t kPaid = 3;
    static constexpr std::int32_t kCancelled = 9;

    struct Item {
        std::int32_t id;
        double amount;
        std::int32_t coins;
    };

    struct Order {
        std::int64_t id = 0;
        std::string order_id;
        std::string channel;
        std::string method;
        std::string step;  // "webview" or, for a card charge waiting for its form, "wait_form"
        std::int32_t charge_id = 0;
        double amount = 0;
        std::int32_t coins = 0;
        std::int32_t status = kCreated;
        std::string page_token;
        std::int64_t commits = 0;
        std::string end_url;     // the end address of the latest commit that named one
        std::string url_params;  // and its parameters
    };

    struct Totals {
        double money = 0;
        std::int32_t chips = 0;
        double bonus = 0;
    };

    struct Kyc {
        std::string level;
        std::int32_t status = 0;  // 0 not started, 2 passed
        std::int32_t kyc_type = 0;
        std::string token;
        bool rewarded = false;
    };

    static constexpr std::int32_t kKycPassed = 2;
    static constexpr std::int32_t kKycReward = 5;

    explicit GameServerStore(SandboxServer& server) : server_(server) {}

    // The coin packs of the shop: ids 1 to 7, 1000 coins per unit of price.
    static const std::vector<Item>& Catalogue();
    static const Item* FindItem(std::int64_t id);

    std::optional<Order> CreateOrder(const std::string& channel, const std::string& method, const Item& item,
                                     const std::string& step);
    std::optional<Order> FindOrder(const std::string& orderId);
    // Pays or cancels an order from its payment page; the page token must match and only an
    // order still open changes. The order as it then stands; nullopt for an unknown order or token.
    std::optional<Order> SettleFromPage(const std::string& orderId, const std::string& token, bool pay);
    // Records a commit and credits a paid order's totals the first time. A commit without an end
    // address (the player closed the page) keeps the one stored before.
    std::optional<Order> Commit(const std::string& orderId, const std::string& endUrl,
                                const std::string& urlParams);
    // The newest card order still waiting for its form, moved on to its payment page.
    std::optional<Order> AdvanceCardOrder();
    std::optional<Totals> CurrentTotals();

    std::optional<Kyc> FindKyc(const std::string& level);  // a fresh record when none is stored
    std::optional<Kyc> IssueKycToken(const std::string& level);
    std::optional<Kyc> PassKyc(const std::string& level, std::int32_t kycType);
    // The reward paid now: kKycReward once for a passed check, 0 otherwise.
    std::optional<std::int32_t> ClaimKycReward(const std::string& level);

  private:
    bool Use(const std::function<bool(sqlite3*)>& work);

    SandboxServer& server_;
    bool schemaReady_ = false;  // touched only inside WithDatabase
};

}  // namespace Sandbox
