#include "content/MoneySide.h"

#include <memory>

#include "content/scenes/CardFormDialog.h"
#include "content/scenes/DepositDialog.h"
#include "content/scenes/PaymentPageLayer.h"
#include "content/scenes/SceneRoots.h"
#include "deposit/DepositLedger.h"
#include "deposit/DepositRecovery.h"
#include "deposit/FunctionDefine.h"
#include "deposit/WaittingUIBuilder.h"
#include "deposit/WebViewCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidPlatform.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpWebView.h"
#include "engine/platform/Settings.h"
#include "meta/GetCountryPlayer.h"
#include "meta/Modules.h"
#include "net/ApiHttpManager.h"
#include "net/Commodity.h"
#include "paycenter/PayCenterHttpManager.h"

#if DASHVALE_EMBEDDED_BACKEND
#include "sandbox/EmbeddedBackend.h"
#include "sandbox/ScoreSandbox.h"
#endif

namespace Korvane::Dashvale {
namespace {

struct State {
    MoneySide::Backend backend = MoneySide::Backend::none;
    MoneySide::Options options;
#if DASHVALE_EMBEDDED_BACKEND
    std::unique_ptr<Sandbox::EmbeddedBackend> embedded;
#endif
};

State& Current() {
    static State state;
    return state;
}

// The payment configuration's values: from the settings, or the embedded back end's own.
void Configure(NetWork::FunctionDefine& config) {
    const engine::Settings& settings = engine::Settings::Instance();
    State& state = Current();
    config.isSandbox = false;
#if DASHVALE_EMBEDDED_BACKEND
    if (state.backend == MoneySide::Backend::embedded && state.embedded) {
        // The switches and the support address still come from the settings; the keys are the
        // sandbox's own.
        config.isPayCenter = settings.GetBool("isPayCenter", false);
        config.serverEmail = settings.GetString("serverEmail");
        config.buildCode = settings.GetString("buildCode");
        const Sandbox::SandboxConfig& keys = state.embedded->config();
        config.payCenterUrl = state.embedded->payCenterUrl();
        config.payCenterAppKey = keys.payCenterAppKey;
        config.payCenterAppSecret = keys.payCenterAppSecret;
        config.authKey = keys.authKey;
        config.messageEncryptKey = keys.messageEncryptKey;
        config.isOpenMessageEncrypt = keys.isOpenMessageEncrypt;
        config.isSandbox = true;
        return;
    }
#endif
    config.ApplySettings(settings);
    // Without a back end nothing may be charged: the dialog sees no address and fails.
    if (state.backend == MoneySide::Backend::none) config.payCenterUrl.clear();
}

void ConfigurePaymentPage() {
    // A phone shows the pages in its own web view; elsewhere the HTTP-driven one stands in
    // (or, in a desktop window, the system browser with the developer panel).
    if (engine::AndroidPlatform::Available()) {
        NetWork::WebViewCanvas::developerHost = false;
        NetWork::WebViewCanvas::webViewFactory = [] { return engine::AndroidPlatform::MakeWebView(); };
        return;
    }
    NetWork::WebViewCanvas::developerHost = Current().options.developerPage;
    NetWork::WebViewCanvas::webViewFactory = [] {
        return std::make_unique<engine::HttpWebView>(engine::HttpClient::Default());
    };
    // An order recovered at start may be paid before the shop page exists to credit it.
    NetWork::DepositLedger::creditWithoutListener = [](const std::shared_ptr<NetWork::Commodity>& pack) {
        if (!pack || pack->posision <= 0) return;
        Modules::totalCoin += pack->posision;
        Modules::SaveCoin();
    };
}

}  // namespace

bool MoneySide::EmbeddedBuilt() {
#if DASHVALE_EMBEDDED_BACKEND
    return true;
#else
    return false;
#endif
}

MoneySide::Backend MoneySide::Begin(const Options& options) {
    End();
    State& state = Current();
    state.options = options;
    const engine::Settings& settings = engine::Settings::Instance();
    if (!settings.GetString("payCenterUrl").empty()) {
        state.backend = Backend::settings;
        return state.backend;
    }
#if DASHVALE_EMBEDDED_BACKEND
    if (options.allowEmbedded) {
        state.embedded = std::make_unique<Sandbox::EmbeddedBackend>();
        if (state.embedded->Start(options.embeddedDatabase, &settings)) {
            engine::Log::Info("deposits use the embedded sandbox back end: no real money moves");
            // Its mission service too, unless the settings name one (read when the scene loads).
            Modules::linkGetMissions = state.embedded->missionsUrl();
            Modules::linkGetChallenge = state.embedded->challengeUrl();
            const std::string scores = state.embedded->scoresUrl();
            Modules::linkPost = scores + std::string(Sandbox::ScoreSandbox::kPostPath);
            Modules::linkGet = scores + std::string(Sandbox::ScoreSandbox::kWorldPath);
            Modules::linkGetCountry = scores + std::string(Sandbox::ScoreSandbox::kCountryPath);
            Modules::linkGetDataMultiplayer = scores + std::string(Sandbox::ScoreSandbox::kMultiplayerPath);
            GetCountryPlayer::linkGeocode = scores;
            state.backend = Backend::embedded;
            return state.backend;
        }
        state.embedded.reset();
    }
#endif
    engine::Log::Warning("no payment back end is configured (setting \"payCenterUrl\"): deposits will fail");
    state.backend = Backend::none;
    return state.backend;
}

void MoneySide::End() {
    State& state = Current();
#if DASHVALE_EMBEDDED_BACKEND
    state.embedded.reset();
#endif
    state.backend = Backend::none;
}

MoneySide::Backend MoneySide::backend() {
    return Current().backend;
}

std::string MoneySide::backendUrl() {
#if DASHVALE_EMBEDDED_BACKEND
    if (Current().embedded) return Current().embedded->payCenterUrl();
#endif
    return Current().backend == Backend::settings ? engine::Settings::Instance().GetString("payCenterUrl")
                                                  : std::string();
}

void MoneySide::Build(SceneRoots& roots) {
    // A later load of the scene finds them all there: the new copies remove themselves.
    if (!NetWork::FunctionDefine::Instance) {
        auto* config = roots.Add("FunctionDefine")->AddComponent<NetWork::FunctionDefine>();
        Configure(*config);
    }
    if (!NetWork::ApiHttpManager::Instance)
        roots.Add("ApiHttpManager")->AddComponent<NetWork::ApiHttpManager>();
    if (!NetWorkPayC::PayCenterHttpManager::Instance)
        roots.Add("PayCenterHttpManager")->AddComponent<NetWorkPayC::PayCenterHttpManager>();
    NetWork::WaittingUIBuilder::Build();
    ConfigurePaymentPage();
    DepositDialog::Build(roots);
    CardFormDialog::Build(roots);
    PaymentPageLayer::Build(roots);
    roots.Add("DepositRecovery")->AddComponent<NetWork::DepositRecovery>();
}

}  // namespace Korvane::Dashvale
