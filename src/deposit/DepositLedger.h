#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NetWork {

class Commodity;

// What the game remembers about real-money orders in the preference store, so that a pack is
// credited at most once per order, also across restarts, and an order whose outcome never
// arrived (the game closed in between) can be asked about at the next start.
//
// An order's key is "gs:" + the game server's order id or "pc:" + the pay center's order
// number. Crediting claims the key first; a key that was claimed before is refused. Claimed
// keys are kept (the newest kCreditedKept), pending orders until they end or grow too old.
// Main thread only.
class DepositLedger {
  public:
    struct PendingOrder {
        std::string key;
        bool payCenter = false;
        std::string orderId;  // game server: its order id; pay center: the app_order_id
        std::string orderNo;  // pay center only
        std::int32_t chargeId = 0;
        double amount = 0;
        std::int32_t posision = 0;
        std::int64_t createdAt = 0;  // Unix seconds
        std::int32_t checks = 0;     // times asked about at a start

        template <class Io>
        void JsonFields(Io& io) {
            io("key", key);
            io("payCenter", payCenter);
            io("orderId", orderId);
            io("orderNo", orderNo);
            io("chargeId", chargeId);
            io("amount", amount);
            io("posision", posision);
            io("createdAt", createdAt);
            io("checks", checks);
        }
    };

    static constexpr const char* kCreditedKey = "DepositCreditedOrders";
    static constexpr const char* kPendingKey = "DepositPendingOrders";
    static constexpr std::size_t kCreditedKept = 500;
    static constexpr std::size_t kPendingKept = 50;
    // A pending order older than this is given up at the next start.
    static constexpr std::int64_t kPendingMaxAgeSeconds = 7 * 86400;
    // ... and one asked about this often at starts without ending.
    static constexpr std::int32_t kPendingMaxChecks = 3;

    // How a paid pack reaches the balance when nobody listens to the success event (the shop
    // registers when its page is made; an order recovered at start may come before that).
    static inline std::function<void(const std::shared_ptr<Commodity>&)> creditWithoutListener;

    static std::string GameServerKey(const std::string& orderId) { return "gs:" + orderId; }
    static std::string PayCenterKey(const std::string& orderNo) { return "pc:" + orderNo; }

    // Remembered and saved at once: the page may be the last thing the game does.
    static void RecordPending(const PendingOrder& order);
    // Replaces the stored entry of the same key, if there is one.
    static void UpdatePending(const PendingOrder& order);
    // The order ended without a payment.
    static void Forget(const std::string& key);
    static std::vector<PendingOrder> Pending();

    static bool IsCredited(const std::string& key);
    // True the first time for a key (it is then marked credited and no longer pending); false,
    // with a log line, for a key credited before or an empty key. Not saved: see ReportPaid.
    static bool ClaimCredit(const std::string& key);

    // The success of a confirmed order: claims the key, then fires the payment configuration's
    // success event with the pack (creditWithoutListener when it has none) and saves the store,
    // so the claim and the coins added land in one write. False when the order was credited
    // before (nothing fires).
    static bool ReportPaid(const std::string& key, const std::shared_ptr<Commodity>& commodity);

    // A pack record rebuilt from a pending order (for crediting it after a restart).
    static std::shared_ptr<Commodity> PackOf(const PendingOrder& order);

    DepositLedger() = delete;

  private:
    static std::vector<std::string> Credited();
    static void StorePending(const std::vector<PendingOrder>& orders);
};

}  // namespace NetWork
