#include "sandbox/PaymentPage.h"

#include <httplib.h>

#include <cstdio>

#include "sandbox/ApiCall.h"
#include "sandbox/HtmlText.h"
#include "sandbox/SandboxLog.h"

namespace Sandbox {
namespace {

constexpr const char* kHtml = "text/html; charset=utf-8";

// Accepts 1 to maxLength characters from ApiCall::kIdCharacters, so malformed input is turned away
// before the store is asked.
bool IsId(const std::string& text, std::size_t maxLength) {
    if (text.empty() || text.size() > maxLength) return false;
    for (char c : text)
        if (ApiCall::kIdCharacters.find(c) == std::string_view::npos) return false;
    return true;
}

std::string Escaped(const std::string& text) {
    return HtmlText::Escape(text);
}

std::string Money(double amount) {
    char text[32];
    // Two decimals at all times: 9.5 becomes "9.50".
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

void Page(httplib::Response& res, int status, const std::string& title, const std::string& body) {
    res.status = status;
    // Keeps browsers from showing a stored copy with working buttons after the order has been
    // settled.
    res.set_header("Cache-Control", "no-store");
    res.set_content("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + Escaped(title) +
                        "</title></head><body><h1>" + Escaped(title) + "</h1>" + body + "</body></html>",
                    kHtml);
}

// The hidden fields carry the order id and token into the post, where the settle handler reads
// them under the same names. action and label are inserted unescaped and must be fixed texts.
std::string Button(const char* action, const GameServerStore::Order& order, const char* label) {
    return std::string("<form method=\"post\" action=\"") + action + "\">" +
           "<input type=\"hidden\" name=\"order_id\" value=\"" + Escaped(order.order_id) + "\">" +
           "<input type=\"hidden\" name=\"token\" value=\"" + Escaped(order.page_token) + "\">" +
           "<button type=\"submit\">" + label + "</button></form>";
}

std::string OrderQuery(const GameServerStore::Order& order) {
    // Adds no URL encoding, so the id must hold only characters that can stand in a query as they
    // are.
    return "?order_id=" + order.order_id;
}

}  // namespace

std::string PaymentPage::Address(const std::string& baseUrl, const GameServerStore::Order& order) {
    return baseUrl + kPagePath + OrderQuery(order) + "&token=" + order.page_token;
}

std::vector<std::string> PaymentPage::EndMarks() {
    return {kPaidMark, kCancelledMark};
}

void PaymentPage::Install(httplib::Server& http) {
    http.Get(kPagePath, [this](const httplib::Request& req, httplib::Response& res) {
        const std::string orderId = req.get_param_value("order_id");
        const std::string token = req.get_param_value("token");
        std::optional<GameServerStore::Order> order =
            IsId(orderId, 64) && IsId(token, 64) ? store_.FindOrder(orderId) : std::nullopt;
        if (!order || order->page_token != token)
            return Page(res, 404, "Unknown order", "<p>No such order.</p>");
        if (order->status != GameServerStore::kCreated)
            return Page(res, 409, "Order closed", "<p>This order is already paid or cancelled.</p>");
        Page(res, 200, "Sandbox payment",
             std::string("<p><strong>This is a sandbox: no real money moves.</strong></p>") + "<p>Order " +
                 Escaped(order->order_id) + " via " + Escaped(order->channel) + ": $" + Money(order->amount) +
                 "</p>" + Button(kPayPath, *order, "Pay") + Button(kCancelPath, *order, "Cancel"));
    });
    auto settle = [this](bool pay) {
        return [this, pay](const httplib::Request& req, httplib::Response& res) {
            const std::string orderId = req.get_param_value("order_id");
            const std::string token = req.get_param_value("token");
            std::optional<GameServerStore::Order> order = IsId(orderId, 64) && IsId(token, 64)
                                                              ? store_.SettleFromPage(orderId, token, pay)
                                                              : std::nullopt;
            if (!order) return Page(res, 404, "Unknown order", "<p>No such order.</p>");
            const bool paid = order->status == GameServerStore::kPaid;
            if (pay != paid)
                return Page(res, 409, "Order closed", "<p>This order was settled otherwise.</p>");
            SandboxLog::Info(std::string("order ") + order->order_id + (paid ? " paid" : " cancelled"));
            res.status = 303;
            res.set_header("Location", std::string(paid ? kPaidMark : kCancelledMark) + OrderQuery(*order));
        };
    };
    http.Post(kPayPath, settle(true));
    http.Post(kCancelPath, settle(false));
    http.Get(kPaidMark, [](const httplib::Request&, httplib::Response& res) {
        Page(res, 200, "Payment complete", "<p>You can go back to the game.</p>");
    });
    http.Get(kCancelledMark, [](const httplib::Request&, httplib::Response& res) {
        Page(res, 200, "Payment cancelled", "<p>You can go back to the game.</p>");
    });
}

}  // namespace Sandbox
