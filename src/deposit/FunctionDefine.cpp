#include "deposit/FunctionDefine.h"

#include <ctime>
#include <random>

#include "engine/platform/Device.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "net/ApiConfig.h"
#include "net/Commodity.h"
#include "net/DebugLog.h"
#include "net/HelperFuncs.h"
#include "net/ServerTimeTool.h"
#include "paycenter/PayCenterConfig.h"

namespace NetWork {

void FunctionDefine::_OnCreated() {
    RequestPermissions();
    // Server-time comparisons must work before any server answer has arrived.
    ServerTimeTool::Set(static_cast<double>(std::time(nullptr)));
    LoadOrAssignUserId();
    // The lambda captures nothing and looks Instance up on each call, so it does not hold on to
    // this object; with no instance the id is 0.
    HelperFuncs::SetUserIdProvider([] { return Instance ? Instance->userId : 0; });
    InstallClientConfiguration();
}

// The two API clients are built below this module, so they ask for the values through sources;
// asked at every use, later ApplySettings calls count.
void FunctionDefine::InstallClientConfiguration() {
    ApiConfig::SetSource([] {
        ApiConfig c;
        // With no instance the client receives an ApiConfig holding its default values.
        if (Instance) {
            c.payCenterUrl = Instance->payCenterUrl;
            c.authKey = Instance->authKey;
            c.isOpenMessageEncrypt = Instance->isOpenMessageEncrypt;
            c.messageEncryptKey = Instance->messageEncryptKey;
        }
        return c;
    });
    NetWorkPayC::PayCenterConfig::SetSource([] {
        NetWorkPayC::PayCenterConfig c;
        if (Instance) {
            c.payCenterUrl = Instance->payCenterUrl;
            c.payCenterAppKey = Instance->payCenterAppKey;
            c.payCenterAppSecret = Instance->payCenterAppSecret;
            c.buildCode = Instance->buildCode;
        }
        return c;
    });
}

void FunctionDefine::OnDestroy() {
    // A second instance being destroyed must not remove the callbacks that serve the current one,
    // hence the test against Instance.
    if (Instance == this) {
        HelperFuncs::SetUserIdProvider({});
        ApiConfig::SetSource({});
        NetWorkPayC::PayCenterConfig::SetSource({});
    }
    SceneSingleton<FunctionDefine>::OnDestroy();
}

void FunctionDefine::RequestPermissions() {
    auto& device = engine::Device::Instance();
    for (const std::string& permission : permissionStr)
        if (device.Permission(permission) != engine::Device::PermissionState::Granted)
            device.RequestPermission(permission);  // not awaited, as on the phone
}

void FunctionDefine::LoadOrAssignUserId() {
    auto& store = engine::PreferenceStore::Default();
    userId = store.GetInt(kUserIdKey, 0);
    if (userId != 0) return;
    // Drawn from the system's source, not the shared generator: making RandomCenter would
    // reseed the game's generator and a seeded run (--seed) would no longer replay.
    std::random_device source;
    userId = std::uniform_int_distribution<int32_t>(10000, 49999)(source);
    store.SetInt(kUserIdKey, userId);
    store.Save();
}

void FunctionDefine::ApplySettings(const engine::Settings& settings) {
    // The current value is passed as the fallback, so a key the settings lack keeps what the field
    // held. Trailing slashes are then cut: "host/pay//" is stored as "host/pay".
    payCenterUrl = settings.GetString("payCenterUrl", payCenterUrl);
    while (!payCenterUrl.empty() && payCenterUrl.back() == '/') payCenterUrl.pop_back();
    payCenterAppKey = settings.GetString("payCenterAppKey", payCenterAppKey);
    isOpenMessageEncrypt = settings.GetBool("isOpenMessageEncrypt", isOpenMessageEncrypt);
    buildCode = settings.GetString("buildCode", buildCode);
    isPayCenter = settings.GetBool("isPayCenter", isPayCenter);
    serverEmail = settings.GetString("serverEmail", serverEmail);
    // A lookup that yields nothing leaves the field alone, so applying settings again does not
    // wipe a secret obtained earlier.
    auto secret = [&](const char* name, const char* env, std::string& field) {
        std::string value = settings.GetSecret(name, env);
        if (!value.empty()) field = std::move(value);
    };
    secret("authKey", "DASHVALE_AUTH_KEY", authKey);
    secret("messageEncryptKey", "DASHVALE_MESSAGE_ENCRYPT_KEY", messageEncryptKey);
    secret("payCenterAppSecret", "DASHVALE_PAYCENTER_APP_SECRET", payCenterAppSecret);
}

void FunctionDefine::OnChargeFailed(const std::shared_ptr<Commodity>& commodity, int /*errorCode*/,
                                    const std::string& /*errorMsg*/, bool /*isCallBack*/) {
    // A null commodity is logged as id 0 and still passed on, so subscribers must accept null. The
    // event carries the commodity alone; the error code and message do not reach them.
    DebugLog::Log("OnChargeFailed commondity id = " + std::to_string(commodity ? commodity->id : 0));
    chargeFailCallBackParams1.Invoke(commodity);
}

void FunctionDefine::OnChargeSucc(const std::shared_ptr<Commodity>& commodity) {
    chargeSuccessCallBackParams1.Invoke(commodity);
}

}  // namespace NetWork
