#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/SceneSingleton.h"
#include "net/CallbackDef.h"

namespace engine {
class Settings;
}

namespace NetWork {

class Commodity;

// The payment configuration: deployment settings of the money side, the player's numeric user
// id and the two charge-outcome events through which the deposit dialogs tell the shop how a
// payment ended. One per process (scene singleton).
class FunctionDefine : public engine::SceneSingleton<FunctionDefine> {
  public:
    // Deployment settings (ApplySettings fills them; code never writes them otherwise).
    std::string payCenterUrl;
    std::string payCenterAppKey;
    std::string payCenterAppSecret;
    bool isOpenMessageEncrypt = false;
    std::string messageEncryptKey;
    std::string authKey;
    std::string buildCode;
    bool isPayCenter = false;
    std::string serverEmail;

    // Set by the host when the back end is the local sandbox that hands out coins for nothing:
    // the deposit dialog and its pages then say so plainly.
    bool isSandbox = false;

    int32_t userId = 0;
    static inline const std::array<std::string, 2> permissionStr = {
        "android.permission.READ_PHONE_STATE", "android.permission.ACCESS_NETWORK_STATE"};

    CallbackDef::OnCallBackParams1_Commodity chargeSuccessCallBackParams1;
    CallbackDef::OnCallBackParams1_Commodity chargeFailCallBackParams1;

    // The preference key of the user id; kept as the stored files have it.
    static inline const char* const kUserIdKey = "Grimwick_UserId";

    // Reads the settings keys of the same names; the three secrets come only from the
    // environment (DASHVALE_AUTH_KEY, DASHVALE_MESSAGE_ENCRYPT_KEY, DASHVALE_PAYCENTER_APP_SECRET)
    // or the secrets file the settings name.
    void ApplySettings(const engine::Settings& settings);

    void OnChargeFailed(const std::shared_ptr<Commodity>& commodity, int errorCode,
                        const std::string& errorMsg, bool isCallBack);
    void OnChargeSucc(const std::shared_ptr<Commodity>& commodity);

    void OnDestroy() override;

  protected:
    void _OnCreated() override;

  private:
    void RequestPermissions();
    void InstallClientConfiguration();
    void LoadOrAssignUserId();
};

}  // namespace NetWork
