/*
 * Plays the developer's side of a payment on a host whose page opens in the system browser. The
 * first test goes the whole way: a pack and a channel bring up the page, the payment is posted
 * straight to the back end as the browser would, and Commit then sends the one confirmation. The
 * second hands the page its own parameters to check the copy button, then the dialog's contact
 * mail.
 */
#include <httplib.h>

#include <string>

#include "DepositFixture.h"
#include "content/MoneySide.h"
#include "engine/ui/InputField.h"

namespace deposittest {
namespace {

using Korvane::Dashvale::Modules;

// A desktop development host: the page goes to the system browser and the developer panel ends it.
class DeveloperPanel : public DepositFixture {
  protected:
    Korvane::Dashvale::GameHost::Options HostOptions() override {
        Korvane::Dashvale::GameHost::Options options = DepositFixture::HostOptions();
        // Added on top of the fixture's own options; the first test checks the result, the Editor
        // node active and MobilePlatform not.
        options.developerPage = true;
        return options;
    }
    engine::GameObject* Editor(const std::string& path) {
        engine::GameObject* object = Page().gameObject()->FindChild("Editor/" + path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
};

TEST_F(DeveloperPanel, OpensThePageInTheBrowserAndConfirmsOnlyOnCommit) {
    LaunchToShop();
    BuyPack(3);
    PressChannel("paypal");
    ASSERT_TRUE(StepUntil([&] { return PageShown(); }));
    EXPECT_TRUE(Editor("")->activeSelf());
    EXPECT_FALSE(Page().gameObject()->FindChild("MobilePlatform")->activeSelf());
    EXPECT_TRUE(Editor("Sandbox")->activeSelf());
    ASSERT_FALSE(opened->empty());
    const std::string page = opened->back();
    EXPECT_EQ(page, Page().webViewParams.url);
    EXPECT_EQ(Editor("order_id")->GetComponent<engine::InputField>()->text(), Page().webViewParams.order_id);
    // Three seconds of frames give a confirmation sent on a timer the chance to show up; a check
    // made at once would miss it.
    Wait(3.0f);
    EXPECT_EQ(Page().confirmationsSent(), 0) << "nothing is confirmed before the developer says so";

    // The developer pays in the browser, then commits.
    const std::string base = Korvane::Dashvale::MoneySide::backendUrl();
    const std::string query = page.substr(page.find('?') + 1);
    httplib::Params form;
    for (const std::string name : {"order_id", "token"}) {
        // Skips the name and its equals sign. In "order_id=A1&token=xyz" the name is found at 0,
        // so the value starts at 0 + 8 + 1 = 9 and ends before the ampersand at 11, two characters
        // long. The token has no ampersand after it and takes the rest.
        const std::size_t at = query.find(name + "=") + name.size() + 1;
        form.emplace(name,
                     query.substr(at, query.find('&', at) == std::string::npos ? std::string::npos
                                                                               : query.find('&', at) - at));
    }
    httplib::Client browser(base);
    auto paid = browser.Post("/gs/pay/confirm", form);
    // True as soon as a response came, whatever its status; whether the payment counted is judged
    // by the success after Commit.
    ASSERT_TRUE(paid);
    Tap(Editor("Commit"));
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(Page().confirmationsSent(), 1);
    EXPECT_FALSE(PageShown());
}

TEST_F(DeveloperPanel, CopyTakesTheFirstScriptAndTheContactMailGoesToTheSupportAddress) {
    UseSettings(R"({"serverEmail": "help@dashvale.example"})");
    LaunchToShop();
    engine::Device::Instance().SetClipboard("before");
    NetWork::WebViewParams params;
    params.order_id = "A1";
    params.url = "http://127.0.0.1:1/page";
    Page().Show(Pack(), params);
    Step();
    Tap(Editor("js/Copy"));
    EXPECT_EQ(engine::Device::Instance().Clipboard(), "before") << "no scripts: nothing copied";
    params.javascripts = std::vector<NetWork::JavaScript>{{"/checkout", "ZnVuY3Rpb24gYWxsKCl7fQ=="}};
    Page().Show(Pack(), params);
    Step();
    Tap(Editor("js/Copy"));
    EXPECT_EQ(engine::Device::Instance().Clipboard(), "function all(){}");
    Tap(Editor("Close"));
    ASSERT_TRUE(StepUntil([&] { return Settled() && !Waiting(); })) << "closing confirms the page";

    BuyPack(3);
    // Drops the addresses recorded so far, so the count of one below covers the contact button
    // alone.
    opened->clear();
    Press("No_Main/Contact/Button");
    ASSERT_EQ(opened->size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test and leaves the text after "ID:" open.
    EXPECT_EQ(opened->front().rfind("mailto:help@dashvale.example?subject=Contact%20us&body=ID:", 0), 0u)
        << opened->front();
    EXPECT_TRUE(Dialog().isShown());
}

}  // namespace
}  // namespace deposittest
