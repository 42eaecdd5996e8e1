/*
 * Walks from the shop's coin page to the deposit dialog and on to the payment page, taking a
 * picture of each and checking that chosen captions leave ink on the screen. SetUp loads blank
 * settings and swaps the browser for a list of addresses; ShootBoth then does one whole pass for a
 * language and closes the page and the dialog again, so that the next pass can start from the same
 * coin page.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../scenes/ShotFixture.h"
#include "deposit/DepositInfoUI.h"
#include "deposit/WaittingUI.h"
#include "deposit/WebViewCanvas.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// The deposit dialog and, as a desktop shows it, the developer panel of the payment page, drawn
// offscreen in English and in Arabic over the embedded sandbox.
class DepositScreenshots : public scenetest::ShotFixture {
  protected:
    void SetUp() override {
        ShotFixture::SetUp();
        std::ofstream(dir.File("settings.json")) << "{}";
        engine::Settings::Instance().Load(dir.File("settings.json"));
        // The page would open in the browser: only its address is kept.
        engine::Device::Instance().SetOpener([list = opened](const std::string& address) {
            list->push_back(address);
            return true;
        });
    }
    void TearDown() override {
        ShotFixture::TearDown();
        // The device is one instance for the whole process: the empty function takes the recorder
        // away, or later tests would go on adding to this list.
        engine::Device::Instance().SetOpener({});
    }
    engine::GameObject* Deposit(const std::string& path) {
        engine::GameObject* object = NetWork::DepositInfoUI::Instance->gameObject()->FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    engine::GameObject* PageObject(const std::string& path) {
        engine::GameObject* object = NetWork::WebViewCanvas::Instance->gameObject()->FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    bool PageShown() const { return NetWork::WebViewCanvas::Instance->gameObject()->activeInHierarchy(); }

    void ShootBoth(const std::string& language) {
        Tap(Ui("Pages/containShopItem/panelBuyCoin/Packs/Pack3"));
        Wait(0.3f);
        Shoot("deposit-dialog-" + language);
        EXPECT_GT(Ink(Deposit("No_Main/Info/Amount/Value")->GetComponent<engine::Text>()), 0);
        EXPECT_GT(Ink(Deposit("No_Main/Info/Sandbox/Text")->GetComponent<engine::Text>()), 0);

        Tap(Deposit("No_Main/Info/Channels/paypal"));
        // The limit is real time, not a number of frames: frames are stepped until the page shows,
        // and after ten seconds the loop gives up and the assertion below reports it.
        const auto start = std::chrono::steady_clock::now();
        while (!PageShown() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) Step();
        ASSERT_TRUE(PageShown());
        Wait(0.3f);
        Shoot("deposit-developer-panel-" + language);
        EXPECT_GT(Ink(PageObject("Editor/Note")->GetComponent<engine::Text>()), 0);
        ASSERT_FALSE(opened->empty()) << "the page went to the browser";
        // The list grows over both passes, so the address of the current one is the last.
        EXPECT_NE(opened->back().find("/gs/pay?"), std::string::npos);
        Tap(PageObject("Editor/Close"));
        // Closing confirms the order; its waiting indicator covers the screen until the answer.
        const auto closed = std::chrono::steady_clock::now();
        auto* waiting = NetWork::WaittingUI::Instance;
        while (waiting && waiting->HasOpenedUI() &&
               std::chrono::steady_clock::now() - closed < std::chrono::seconds(10))
            Step();
        Wait(0.3f);
        Tap(Deposit("No_Main/OnClose"));
        Wait(0.3f);
    }

    std::shared_ptr<std::vector<std::string>> opened = std::make_shared<std::vector<std::string>>();
};

TEST_F(DepositScreenshots, TheDialogAndTheDeveloperPanelInEnglishAndInArabic) {
    LaunchToMenu();
    Modules::totalCoin = 12500;
    Tap(Ui("Pages/containMainGame/MenuLayer/ButtonShop"));
    Tap(Ui("Pages/containShopItem/Tabs/ButtonBuyCoin"));
    ShootBoth("en");
    // Setting the index is all that changes the language here; going to the other tab and back
    // shows the coin page anew before the second pass.
    Modules::indexLanguage = 6;
    Tap(Ui("Pages/containShopItem/Tabs/ButtonBuyItem"));
    Tap(Ui("Pages/containShopItem/Tabs/ButtonBuyCoin"));
    ShootBoth("ar");
}

}  // namespace
}  // namespace Korvane::Dashvale
