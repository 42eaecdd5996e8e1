#include "sandbox/PayCenterSandboxPages.h"

#include "sandbox/HtmlText.h"

namespace Sandbox {
namespace {

// Escapes the title but inserts the body as it stands, so callers must escape the values they put
// into the body.
std::string Document(std::string_view title, const std::string& body) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
           PayCenterSandboxPages::Escape(title) + "</title></head>\n<body>\n" + body + "</body></html>\n";
}

}  // namespace

std::string PayCenterSandboxPages::Escape(std::string_view text) {
    return HtmlText::Escape(text);
}

std::string PayCenterSandboxPages::CheckoutPage(const Checkout& c) {
    std::string body = "<h1>" + Escape(c.title) + " (sandbox)</h1>\n" +
                       "<p><strong>This is a sandbox: no real money moves.</strong></p>\n" +
                       "<p>Order <span id=\"order_no\">" + Escape(c.orderNo) + "</span></p>\n" +
                       "<p>Amount <span id=\"amount\">" + Escape(c.amount) + " " + Escape(c.currency) +
                       "</span></p>\n" + "<p><a id=\"pay\" href=\"" + Escape(c.payUrl) + "\">Pay</a></p>\n" +
                       "<p><a id=\"cancel\" href=\"" + Escape(c.cancelUrl) + "\">Cancel</a></p>\n";
    return Document(c.title, body);
}

std::string PayCenterSandboxPages::CardCheckPage(const Checkout& c) {
    std::string body =
        "<h1>" + Escape(c.title) + " (sandbox)</h1>\n" + "<p>Order <span id=\"order_no\">" +
        Escape(c.orderNo) + "</span></p>\n" + "<p>Amount <span id=\"amount\">" + Escape(c.amount) + " " +
        Escape(c.currency) + "</span></p>\n" +
        "<p>Your card issuer sent a code to the card holder. Sandbox code: <span id=\"code_hint\">" +
        Escape(c.codeHint) + "</span></p>\n";
    if (c.wrongCode) body += "<p id=\"wrong\">The code is not correct.</p>\n";
    body += "<form id=\"verify\" method=\"get\" action=\"" + Escape(c.verifyUrl) + "\">\n" +
            "<input type=\"hidden\" name=\"order_no\" value=\"" + Escape(c.orderNo) + "\">\n" +
            "<input type=\"hidden\" name=\"token\" value=\"" + Escape(c.token) + "\">\n" +
            "<input type=\"text\" name=\"code\" value=\"\" inputmode=\"numeric\" "
            "autocomplete=\"one-time-code\">\n" +
            "<button id=\"pay\" type=\"submit\">Verify</button>\n</form>\n" + "<p><a id=\"cancel\" href=\"" +
            Escape(c.cancelUrl) + "\">Cancel</a></p>\n";
    return Document(c.title, body);
}

std::string PayCenterSandboxPages::EndPage(bool paid, std::string_view orderNo) {
    // Both titles are fixed texts, so the heading below needs no escaping.
    std::string title = paid ? "Payment complete" : "Payment cancelled";
    return Document(title, "<h1>" + title + "</h1>\n<p>Order " + Escape(orderNo) + "</p>\n");
}

std::string PayCenterSandboxPages::ErrorPage(std::string_view message) {
    return Document("Payment page", "<h1>Payment page</h1>\n<p>" + Escape(message) + "</p>\n");
}

}  // namespace Sandbox
