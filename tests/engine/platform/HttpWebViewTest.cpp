/*
 * Runs a web view against a loopback HTTP server and checks how it follows redirects, links and
 * forms, then checks the address functions it leans on with tables of literal cases. A route
 * function fills the server, which answers in its own thread, while the view's requests go through
 * a shared client. Answers reach the view when the test calls Poll, so a test loads or presses and
 * then polls through RunUntil until IsLoading turns false. Callbacks append to local vectors,
 * which are compared once the loading has settled.
 */
#include <gtest/gtest.h>

#include "engine/platform/HttpWebView.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/WebAddress.h"

namespace engine {
namespace {

using platformtest::RunUntil;
using platformtest::TestServer;

// A chain with both kinds of redirect: /pay/start answers with a 302 header, /pay/step with a page
// that refreshes itself, and /done/success is the end.
void PaymentPages(httplib::Server& server) {
    server.Get("/pay/start", [](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        // Relative on purpose: against /pay/start it must resolve to /pay/step?order=7, not to
        // /step?order=7.
        res.set_header("Location", "step?order=7");
    });
    server.Get("/pay/step", [](const httplib::Request&, httplib::Response& res) {
        // The upper-case attributes, the quotes inside CONTENT and the &amp; each need handling
        // before the target comes out as /done/success?order=7&status=1.
        res.set_content(
            "<html><head><title>wait</title>"
            "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"0; URL='/done/success?order=7&amp;status=1'\"></head>"
            "<body>Redirecting</body></html>",
            "text/html");
    });
    server.Get("/done/success", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html><body>paid</body></html>", "text/html");
    });
}

TEST(HttpWebView, HeaderThenMetaRefreshRedirectReportsEachAddressInOrder) {
    TestServer server(PaymentPages);
    HttpClient client;
    HttpWebView view(client);
    std::vector<std::string> events;
    // Both handlers are set before Load, so that the first "started" event is not missed.
    view.OnPageStarted([&](const std::string& url) { events.push_back("started " + url); });
    view.OnPageFinished([&](const std::string& url) { events.push_back("finished " + url); });

    view.Load(server.Url("/pay/start"));
    // No Poll has run yet, so the view must give the requested address at once and not wait for an
    // answer.
    EXPECT_EQ(view.Url(), server.Url("/pay/start"));
    RunUntil([&] { return !view.IsLoading(); }, [&] { client.Poll(); });

    const std::string step = server.Url("/pay/step?order=7");
    const std::string done = server.Url("/done/success?order=7&status=1");
    // /pay/start is started but never finished, since a header redirect delivers no page.
    // /pay/step is a page of its own, so it finishes before its refresh starts the next address.
    const std::vector<std::string> expected = {"started " + server.Url("/pay/start"), "started " + step,
                                               "finished " + step, "started " + done, "finished " + done};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(view.Url(), done);

    std::vector<std::string> codes;
    view.RegisterScript("function all(){}", [&](const std::string& code) { codes.push_back(code); });
    view.EvaluateScript("all();", [&](const std::string& code) { codes.push_back(code); });
    // Both callbacks must have run by now, with no Poll in between; the size check also guards the
    // two index reads below.
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_NE(codes[0], "0");
    EXPECT_NE(codes[1], "0");
}

// A page with a link and two forms, the way a provider's page offers its buttons.
void ButtonPages(httplib::Server& server) {
    // The link and the token field carry &amp;, so a press must decode attribute values before it
    // uses them. The second button has no type, which in HTML still makes it submit its form.
    server.Get("/page", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(
            "<html><body><p><a id=\"help\" href=\"/help?a=1&amp;b=2\">Help</a></p>"
            "<form method=\"post\" action=\"/pay\"><input type=\"hidden\" name=\"order\" value=\"7\">"
            "<input type=\"hidden\" name=\"token\" value=\"a&amp;b\"><button "
            "type=\"submit\">Pay</button></form>"
            "<form method=\"get\" action=\"/cancel\"><input type=\"hidden\" name=\"order\" value=\"7\">"
            "<button>Cancel</button></form></body></html>",
            "text/html");
    });
    // Echoes the received fields into the redirect address, so the view's final address shows what
    // the form sent. The token must arrive as "a&b": with the & left unencoded in the body, the
    // server would split there and read just "a".
    server.Post("/pay", [](const httplib::Request& req, httplib::Response& res) {
        res.status = 303;
        res.set_header("Location", "/done/paid?order=" + req.get_param_value("order") +
                                       "&token=" + req.get_param_value("token"));
    });
    // These have GET routes only, so after the 303 the view must change from POST to GET to reach
    // /done/paid.
    for (const char* path : {"/help", "/cancel", "/done/paid"})
        server.Get(path, [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html><body>end</body></html>", "text/html");
        });
}

TEST(HttpWebView, PressFollowsALinkOrSubmitsAFormByItsTextAndRefusesWhatIsNotThere) {
    TestServer server(ButtonPages);
    HttpClient client;
    HttpWebView view(client);
    auto open = [&] {
        view.Load(server.Url("/page"));
        RunUntil([&] { return !view.IsLoading(); }, [&] { client.Poll(); });
    };
    // Waits for the navigation that a successful Press has started.
    auto settle = [&] { RunUntil([&] { return !view.IsLoading(); }, [&] { client.Poll(); }); };

    EXPECT_FALSE(view.Press("Pay")) << "nothing before the first page";
    open();
    // A text that is neither link nor button is refused, and the page stays usable for the next
    // press.
    EXPECT_FALSE(view.Press("Refund"));
    ASSERT_TRUE(view.Press("Pay"));
    settle();
    EXPECT_EQ(view.Url(), server.Url("/done/paid?order=7&token=a&b")) << "hidden fields posted, unescaped";

    open();
    ASSERT_TRUE(view.Press("Cancel"));
    settle();
    // A GET form sends its hidden field in the query instead of a body.
    EXPECT_EQ(view.Url(), server.Url("/cancel?order=7"));

    open();
    ASSERT_TRUE(view.Press("Help"));
    settle();
    EXPECT_EQ(view.Url(), server.Url("/help?a=1&b=2"));
}

TEST(HttpWebView, LateAnswersOfLeftPagesAreDroppedAndBackSkipsRedirectHops) {
    TestServer server(PaymentPages);
    HttpClient client;
    HttpWebView view(client);
    std::vector<std::string> finished;
    view.OnPageFinished([&](const std::string& url) { finished.push_back(url); });
    view.Load(server.Url("/pay/start"));
    // Replaces the first load before any Poll, so the answer to /pay/start belongs to a page
    // already left and must not be reported.
    view.Load(server.Url("/done/success"));
    RunUntil([&] { return !view.IsLoading(); }, [&] { client.Poll(); });
    EXPECT_EQ(finished, std::vector<std::string>{server.Url("/done/success")});
    // Redirect hops make no history entries: back from the end of the chain is the page before it.
    view.Load(server.Url("/pay/start"));
    RunUntil([&] { return !view.IsLoading(); }, [&] { client.Poll(); });
    // Drops the events of the redirect chain, so that the check below sees just the page GoBack
    // reaches.
    finished.clear();
    view.GoBack();
    RunUntil([&] { return !view.IsLoading(); }, [&] { client.Poll(); });
    EXPECT_EQ(finished, std::vector<std::string>{server.Url("/done/success")});
    EXPECT_EQ(view.Url(), server.Url("/done/success"));
    {
        // Destroyed at the end of the block with its request still unanswered.
        HttpWebView shortLived(client);
        shortLived.Load(server.Url("/pay/start"));
    }
    // The aborted answer of the destroyed view arrives at this Poll and must not touch it.
    client.Poll();
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(WebAddress, ResolvesReferencesAgainstTheCurrentPage) {
    // The query and fragment show what each kind of reference drops. Relative paths start from
    // /a/b/, so "../d/./e" climbs to /a/ and gives /a/d/e, while four ".." stop at the root.
    // "?only=query" replaces the query and loses the fragment; "#frag" keeps q=1.
    const std::string base = "https://pay.example.com/a/b/c?q=1#top";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://other.example/x", "https://other.example/x"},
        {"//cdn.example/y", "https://cdn.example/y"},
        {"/root?z=2", "https://pay.example.com/root?z=2"},
        {"d", "https://pay.example.com/a/b/d"},
        {"../d/./e", "https://pay.example.com/a/d/e"},
        {"../../../../up", "https://pay.example.com/up"},
        {"?only=query", "https://pay.example.com/a/b/c?only=query"},
        {"#frag", "https://pay.example.com/a/b/c?q=1#frag"},
        {"  spaced  ", "https://pay.example.com/a/b/spaced"},
    };
    for (const auto& [ref, expected] : cases) EXPECT_EQ(WebAddress::Resolve(base, ref), expected) << ref;
    // A base without a path still needs a slash between the port and the reference.
    EXPECT_EQ(WebAddress::Resolve("http://host:8080", "next"), "http://host:8080/next");
}

TEST(WebAddress, FindsTheMetaRefreshTarget) {
    // The first three vary quoting, letter case, attribute order and the separator after the
    // delay. The others have no target: a delay alone, a meta tag without http-equiv, a tag name
    // that merely begins with "meta", and a tag cut off before it closes.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"<meta http-equiv=\"refresh\" content=\"0;url=/next\">", "/next"},
        {"<meta content='3, URL=\"a.html\"' http-equiv='REFRESH' />", "a.html"},
        {"<meta http-equiv=refresh content=0;url=x?a=1&amp;b=2>", "x?a=1&b=2"},
        {"<meta http-equiv=\"refresh\" content=\"5\">", std::nullopt},
        {"<meta name=\"viewport\" content=\"0;url=/no\"><p>text</p>", std::nullopt},
        {"<metadata http-equiv=\"refresh\" content=\"0;url=/no\">", std::nullopt},
        {"<meta http-equiv=\"refresh\" content=\"0;url=", std::nullopt},
    };
    for (const auto& [html, expected] : cases)
        EXPECT_EQ(WebAddress::MetaRefreshTarget(html), expected) << html;
}

}  // namespace
}  // namespace engine
