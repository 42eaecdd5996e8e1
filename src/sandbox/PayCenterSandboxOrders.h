#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Sandbox {

// The sandbox pay center's tables: orders, and the nonces already used with the fingerprint of
// the request that used them (and, for launches, the answer it got). Works on a database the
// caller holds exclusively (SandboxServer::WithDatabase); every value goes in as a bound
// parameter.
class PayCenterSandboxOrders {
  public:
    struct Order {
        std::string order_no;
        std::string app_key;
        std::int64_t app_user_id = 0;
        std::string app_order_id;
        std::string channel;
        std::string amount;
        std::string currency;
        std::string callback_url;
        int status = 0;
        std::string page_token;
        std::string request_id;
        std::int64_t created_at = 0;
        std::optional<std::int64_t> pay_at;
    };
    enum class NonceState { New, SameRequest, OtherRequest, Error };
    struct NonceUse {
        NonceState state = NonceState::Error;
        std::optional<std::string> answer;  // the first answer of the same request, when kept
    };

    // Creates the tables when missing.
    explicit PayCenterSandboxOrders(sqlite3* db);
    bool Ready() const { return ready_; }

    bool Begin();
    bool Commit();
    void Rollback();

    NonceUse CheckNonce(std::string_view appKey, std::string_view nonce, std::string_view fingerprint);
    // Also forgets nonces older than a day: a request object is never retried that long.
    bool RecordNonce(std::string_view appKey, std::string_view nonce, std::string_view fingerprint,
                     const std::optional<std::string>& answer, std::int64_t now);
    bool AppOrderIdTaken(std::string_view appKey, std::string_view appOrderId);
    bool Insert(const Order& order);
    std::optional<Order> Find(std::string_view orderNo);
    // Moves an order from one state to another; false when it was not in `from`.
    bool ChangeStatus(std::string_view orderNo, int from, int to, std::optional<std::int64_t> payAt);

  private:
    bool Exec(const char* sql);
    sqlite3* db_;
    bool ready_ = false;
};

}  // namespace Sandbox
