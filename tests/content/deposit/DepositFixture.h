#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../scenes/GameFixture.h"
#include "content/GameHost.h"
#include "deposit/DepositInfoUI.h"
#include "deposit/FunctionDefine.h"
#include "deposit/WaittingUI.h"
#include "deposit/WebViewCanvas.h"
#include "engine/platform/Device.h"
#include "engine/platform/HttpWebView.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/Modules.h"
#include "net/Commodity.h"

namespace deposittest {

// The real game with its money side, talking over 127.0.0.1 to the embedded sandbox back end
// (or to what the test's settings name). Outcome events are counted; a listener stands in for
// the shop and credits a paid pack as the shop does. The system browser is never opened: the
// device's opener only records addresses.
class DepositFixture : public scenetest::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        opened = std::make_shared<std::vector<std::string>>();
        engine::Device::Instance().SetOpener([list = opened](const std::string& address) {
            list->push_back(address);
            return true;
        });
        UseSettings("{}");
    }
    void TearDown() override {
        GameFixture::TearDown();
        engine::Device::Instance().SetOpener({});
        UseSettings("{}");
    }

    // Writes `json` as the deployment settings and loads them, as --settings does.
    void UseSettings(const std::string& json) {
        const std::string path = dir.File("settings.json");
        std::ofstream(path) << json;
        engine::Settings::Instance().Load(path);
    }

    Korvane::Dashvale::GameHost::Options HostOptions() override {
        Korvane::Dashvale::GameHost::Options options = GameFixture::HostOptions();
        options.embeddedBackend = embedded;
        return options;
    }

    // Launches to the menu, opens the shop on its coin packs and listens to the outcome events
    // beside the shop (which credits the coins).
    void LaunchToShop() {
        LaunchToMenu();
        if (HasFatalFailure()) return;
        Tap(Ui("Pages/containMainGame/MenuLayer/ButtonShop"));
        Step();
        Tap(Ui("Pages/containShopItem/Tabs/ButtonBuyCoin"));
        Step();
        Listen();
    }
    void Listen() {
        auto* config = NetWork::FunctionDefine::Instance;
        ASSERT_NE(config, nullptr);
        config->chargeSuccessCallBackParams1.Attach(
            [this](std::shared_ptr<NetWork::Commodity> pack) { successes.push_back(pack); });
        config->chargeFailCallBackParams1.Attach(
            [this](std::shared_ptr<NetWork::Commodity> pack) { failures.push_back(pack); });
    }
    // The shop's pack button: the shop opens the deposit dialog with its pack.
    void BuyPack(int index) {
        Tap(Ui("Pages/containShopItem/panelBuyCoin/Packs/Pack" + std::to_string(index)));
        Step();
    }

    // Pack 3 as the shop makes it.
    static std::shared_ptr<NetWork::Commodity> Pack(int index = 3, double amount = 20, int coins = 20000) {
        auto pack = std::make_shared<NetWork::Commodity>();
        pack->id = index;
        pack->amount = amount;
        pack->extra_items = std::map<std::string, double>{{"2", static_cast<double>(coins)}};
        pack->posision = coins;
        pack->productId = std::to_string(index);
        return pack;
    }

    NetWork::DepositInfoUI& Dialog() { return *NetWork::DepositInfoUI::Instance; }
    NetWork::WebViewCanvas& Page() { return *NetWork::WebViewCanvas::Instance; }

    void OpenDialog(std::shared_ptr<NetWork::Commodity> pack = Pack()) {
        ASSERT_NE(NetWork::DepositInfoUI::Instance, nullptr);
        Dialog().Show(std::move(pack));
        Step();
    }
    // A press on a control of the dialog by its path below the dialog.
    void Press(const std::string& path) {
        engine::GameObject* object = Dialog().gameObject()->FindChild(path);
        ASSERT_NE(object, nullptr) << path;
        Tap(object);
    }
    void PressChannel(const std::string& key) { Press(std::string("No_Main/Info/Channels/") + key); }

    // Steps until `done` holds, or until `seconds` have passed on the game clock and on the wall
    // clock both: answers travel in real time, which a headless frame loop outruns.
    bool StepUntil(const std::function<bool()>& done, float seconds = 10.0f) {
        const auto start = std::chrono::steady_clock::now();
        for (float t = 0.0f;; t += kDt) {
            if (done()) return true;
            if (t >= seconds &&
                std::chrono::steady_clock::now() - start >= std::chrono::duration<float>(seconds))
                return false;
            Step();
        }
    }
    bool PageShown() const {
        return NetWork::WebViewCanvas::Instance &&
               NetWork::WebViewCanvas::Instance->gameObject()->activeInHierarchy();
    }
    bool Waiting() const {
        return NetWork::WaittingUI::Instance && NetWork::WaittingUI::Instance->HasOpenedUI();
    }
    bool Settled() const { return !successes.empty() || !failures.empty(); }

    // Presses a control of the page shown in the web view, once it has loaded.
    void PressOnPage(const std::string& label) {
        std::string error;
        ASSERT_TRUE(host->PressOnPaymentPage(label, 10.0f, kDt, error)) << error;
    }

    bool embedded = true;
    std::shared_ptr<std::vector<std::string>> opened;
    std::vector<std::shared_ptr<NetWork::Commodity>> successes, failures;
};

}  // namespace deposittest

namespace deposittest {

// Settings that point the game at `baseUrl` with the keys given, through a secrets file.
inline std::string BackendSettings(testsupport::TempDir& dir, const std::string& baseUrl, bool payCenter,
                                   const std::string& appKey = "test-app", const std::string& authKey = "k",
                                   const std::string& appSecret = "0123456789abcdef",
                                   const std::string& messageKey = "0123456789abcdef") {
    std::ofstream(dir.File("secrets.env")) << "authKey=" << authKey << "\nmessageEncryptKey=" << messageKey
                                           << "\npayCenterAppSecret=" << appSecret << "\n";
    return std::string("{\"payCenterUrl\": \"") + baseUrl + "\", \"payCenterAppKey\": \"" + appKey +
           "\", \"isPayCenter\": " + (payCenter ? "true" : "false") + ", \"secretsFile\": \"secrets.env\"}";
}

}  // namespace deposittest
