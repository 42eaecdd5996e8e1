#pragma once
#include <string>
#include <vector>

#include "sandbox/GameServerStore.h"

namespace httplib {
class Server;
}

namespace Sandbox {

// The sandbox's stand-in for a payment provider's page: shows the order with a "Pay" and a
// "Cancel" button; each posts to the sandbox, settles the order and leads (303) to an end-mark
// address that the game's web page watches for. The page and its buttons need the order's page
// token, which only the charge creation hands out.
class PaymentPage {
  public:
    static constexpr const char* kPagePath = "/gs/pay";
    static constexpr const char* kPayPath = "/gs/pay/confirm";
    static constexpr const char* kCancelPath = "/gs/pay/cancel";
    static constexpr const char* kPaidMark = "/gs/pay/done/paid";
    static constexpr const char* kCancelledMark = "/gs/pay/done/cancelled";

    explicit PaymentPage(GameServerStore& store) : store_(store) {}

    // Before the server starts.
    void Install(httplib::Server& http);

    static std::string Address(const std::string& baseUrl, const GameServerStore::Order& order);
    // The address fragments that mark the end of the page.
    static std::vector<std::string> EndMarks();

  private:
    GameServerStore& store_;
};

}  // namespace Sandbox
