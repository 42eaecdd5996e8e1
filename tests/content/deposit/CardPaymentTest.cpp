/*
 * Takes a filled card form through the charge to each outcome the sandbox is set to give: a
 * verification page, payment at once, a failure, or a page in the system browser. LaunchCharge
 * notes the coins, sends the form and waits for the answer; the tests then act on the page or
 * imitate a return to the app, wait until the order is settled, and compare the recorded
 * successes, failures and balance. UseSettings comes before LaunchCharge, which is where the game
 * starts.
 */
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "CardFixture.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpWebView.h"
#include "engine/platform/PreferenceStore.h"
#include "sandbox/PayCenterSandbox.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace deposittest {
namespace {

using Korvane::Dashvale::Modules;

// `token` stands alone in `text` (not inside a longer run of letters and digits, such as a random
// hexadecimal id that happens to contain the CVC's digits).
bool HoldsToken(const std::string& text, const std::string& token) {
    // The text may hold raw bytes of a file. Passing a negative char to isalnum is undefined,
    // hence the cast.
    auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    // A hit inside a longer run does not end the search. In "a737f 737" the first hit is rejected
    // for its neighbours, and the second one counts.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 1)) {
        // The start and the end of the text count as borders, so a text that is nothing but the
        // token holds it.
        const bool before = at > 0 && alnum(text[at - 1]);
        const bool after = at + token.size() < text.size() && alnum(text[at + token.size()]);
        if (!before && !after) return true;
    }
    return false;
}

class CardPayment : public CardFixture {
  protected:
    // Pays for pack 3 with the form filled in, then waits until the launch has been answered.
    void LaunchCharge(const std::string& date = "1230") {
        OpenForm();
        // A failed ASSERT in a helper leaves only that helper, so the caller has to look for it
        // before it goes on.
        if (HasFatalFailure()) return;
        coinsBefore = Modules::totalCoin;
        FillValid(kCardNumber, date);
        Confirm();
        if (HasFatalFailure()) return;
        // An answer is not yet a payment: the order may still need the verification page or the
        // browser.
        ASSERT_TRUE(StepUntil([&] { return !Form().requestInFlight(); }));
    }
    void ExpectPaidOnce() {
        // The extra second gives a second credit or a late failure time to arrive before the lists
        // are counted.
        Wait(1.0f);
        ASSERT_EQ(successes.size(), 1u);
        EXPECT_TRUE(failures.empty());
        EXPECT_EQ(successes[0]->id, 3);
        EXPECT_EQ(Modules::totalCoin, coinsBefore + 20000);
        EXPECT_FALSE(Form().isShown());
        EXPECT_FALSE(Dialog().isShown()) << "a paid order does not reopen the deposit dialog";
    }
    int coinsBefore = 0;
};

TEST_F(CardPayment, TheVerificationPageTakesTheIssuersCodeAndThePackIsCreditedOnce) {
    // The capture starts before the form is opened, so card data logged at any later step would be
    // found.
    LogCapture log;
    LaunchCharge();
    ASSERT_TRUE(StepUntil([&] { return PageShown(); })) << "no verification page";
    EXPECT_TRUE(Form().isShown()) << "the form stays open beneath the page";
    // A wrong code keeps the order open on the page; the right one pays it.
    std::string error;
    ASSERT_TRUE(host->PressOnPaymentPage("Verify", 10.0f, kDt, error, {{"code", "000000"}})) << error;
    // Waits for the page's own message instead of a fixed time. The view may be null or still
    // loading, so both are ruled out before its text is read.
    ASSERT_TRUE(StepUntil([&] {
        auto* view = Korvane::Dashvale::GameHost::PaymentWebView();
        return view && !view->IsLoading() &&
               view->PageText().find("The code is not correct") != std::string::npos;
    }));
    EXPECT_TRUE(successes.empty());
    ASSERT_TRUE(host->PressOnPaymentPage("Verify", 10.0f, kDt, error, {{"code", "123456"}})) << error;
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    ExpectPaidOnce();
    // Verify was pressed twice but only one confirmation went out, so the wrong code did not cause
    // one.
    EXPECT_EQ(Page().confirmationsSent(), 1);
    EXPECT_EQ(Page().webViewParams.deposite_type, "credit_card");
    ASSERT_TRUE(Page().webViewParams.javascripts.has_value());
    EXPECT_EQ(Page().webViewParams.javascripts->size(), 1u) << "the helper script came deciphered";

    // The card fields were sent, and are nowhere in the log or the preference file.
    ASSERT_TRUE(engine::PreferenceStore::Default().Save());
    // The preferences were saved just above, so values held only in memory are on disk by now.
    // Each file whose name starts with prefs.sqlite is read, which takes in SQLite's side files,
    // such as prefs.sqlite-wal, as well as the database.
    std::string stored;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite")) {
            std::ifstream in(entry.path(), std::ios::binary);
            stored += std::string(std::istreambuf_iterator<char>(in), {});
        }
    std::string logged;
    for (const auto& line : log.lines) logged += line.text + "\n";
    // The number is looked for in two forms: the plain digits and the groups of four that the
    // field shows.
    for (const std::string& secret :
         {kCardNumber, std::string("4242 4242 4242 4242"), kCvcText, kFirstName, kLastName}) {
        EXPECT_FALSE(HoldsToken(stored, secret)) << secret;
        EXPECT_FALSE(HoldsToken(logged, secret)) << secret;
    }
}

TEST_F(CardPayment, ThreeWrongCodesFailTheOrderAndNothingIsCredited) {
    LaunchCharge();
    ASSERT_TRUE(StepUntil([&] { return PageShown(); }));
    std::string error;
    for (const char* code : {"111111", "222222", "333333"})
        ASSERT_TRUE(host->PressOnPaymentPage("Verify", 10.0f, kDt, error, {{"code", code}})) << error;
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    Wait(1.0f);
    EXPECT_TRUE(successes.empty());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(Modules::totalCoin, coinsBefore);
    // A failed order is confirmed once too, after the third code, and not once for each wrong one.
    EXPECT_EQ(Page().confirmationsSent(), 1);
    EXPECT_TRUE(Form().isShown()) << "the player may try again";
}

TEST_F(CardPayment, CompleteConfirmsAtOnceWithAFourDigitYear) {
    UseSettings(R"({"payCenterSandboxStep": "complete"})");
    // The date is typed into the form as 12/2031; the other tests use the two-digit year.
    LaunchCharge("122031");
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    ExpectPaidOnce();
    EXPECT_FALSE(PageShown());
}

TEST_F(CardPayment, WaitFormFailsAndCreditsNothing) {
    UseSettings(R"({"payCenterSandboxStep": "wait_form"})");
    LaunchCharge();
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    Wait(1.0f);
    EXPECT_TRUE(successes.empty());
    // Exactly one failure may be reported, and it has to name the pack that was being bought.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]->id, 3);
    EXPECT_EQ(Modules::totalCoin, coinsBefore);
    EXPECT_TRUE(Form().isShown()) << "the player may correct and try again";
    EXPECT_FALSE(PageShown());
}

TEST_F(CardPayment, BrowserModeAsksOnEachReturnUntilTheOrderIsPaid) {
    UseSettings(R"({"payCenterSandboxStep": "browser"})");
    LaunchCharge();
    // LaunchCharge returns only once the charge is answered, so the address must be there already
    // and needs no further wait.
    ASSERT_EQ(opened->size(), 1u) << "the page opens in the system browser";
    const std::string address = opened->front();
    EXPECT_NE(address.find("/paycenter/checkout"), std::string::npos) << address;
    EXPECT_TRUE(NetWork::CreditCardUI::IsBrowserMode);
    EXPECT_FALSE(PageShown());

    // Back before paying: the order is still being paid, nothing is reported and the next return
    // asks again.
    engine::Device::Instance().NotifyPause(true);
    engine::Device::Instance().NotifyPause(false);
    // One frame lets the return start its request. Without it the wait below could find nothing in
    // flight and end at once.
    Step();
    ASSERT_TRUE(StepUntil([&] { return !Form().requestInFlight(); }));
    Wait(0.5f);
    EXPECT_FALSE(Settled());
    EXPECT_TRUE(NetWork::CreditCardUI::IsBrowserMode);

    // The player pays in the browser (a web view of the test's own stands in for it).
    engine::HttpWebView browser(engine::HttpClient::Default());
    browser.Load(address);
    ASSERT_TRUE(StepUntil([&] { return !browser.IsLoading() && !browser.PageText().empty(); }));
    ASSERT_TRUE(browser.Type("code", "123456"));
    ASSERT_TRUE(browser.Press("Verify"));
    // The paid mark in the address shows that the sandbox has taken the payment, so the next
    // return must find the order paid.
    ASSERT_TRUE(StepUntil([&] {
        return !browser.IsLoading() &&
               browser.Url().find(Sandbox::PayCenterSandbox::kPaidMark) != std::string::npos;
    }));

    engine::Device::Instance().NotifyPause(true);
    engine::Device::Instance().NotifyPause(false);
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    ExpectPaidOnce();
    EXPECT_FALSE(NetWork::CreditCardUI::IsBrowserMode);
    // Later returns ask nothing more and credit nothing more.
    engine::Device::Instance().NotifyPause(false);
    // The second gives a stray request time to go out and be answered, so that a second credit
    // would show.
    Wait(1.0f);
    EXPECT_EQ(successes.size(), 1u);
    EXPECT_FALSE(Form().requestInFlight());
}

}  // namespace
}  // namespace deposittest
