#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "net/CallbackDef.h"
#include "paycenter/ParamValue.h"

namespace engine {
struct HttpClientRequest;
}

namespace NetWorkPayC {

// One call to the payment center. A subclass names the API path and its own parameters; the
// caller appends the payment parameters and hands the object to the transport with Post() or
// Get(). Every request carries nonce, app_key and app_user_id from creation, and timestamp and
// signature from each send. Requests must be owned by a shared_ptr: the transport keeps them
// alive until the answer has been delivered.
class PayCenterRequest : public std::enable_shared_from_this<PayCenterRequest> {
  public:
    // Called with the answer's JSON text (see PayCenterHttpManager).
    using delegate_OnResult = NetWork::CallbackDef::OnCallBack1String;
    using Param = std::pair<std::string, ParamValue>;

    static constexpr std::string_view SignatureName = "signature";
    static constexpr std::string_view nonceChars = "abcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr std::int32_t defTimeOut = 30;
    static constexpr std::string_view waitNamePrefix = "PayC_";
    static inline std::string timezone;

    explicit PayCenterRequest(delegate_OnResult onResult);
    virtual ~PayCenterRequest() = default;
    PayCenterRequest(const PayCenterRequest&) = delete;
    PayCenterRequest& operator=(const PayCenterRequest&) = delete;

    delegate_OnResult OnResult;
    std::string api;
    bool isGet = false;
    std::string postContentType;
    bool useRawData = false;
    float delayRe = 0;
    std::int32_t repeat = 1;
    float repeatSpace = 0;
    std::int32_t failType = 0;
    std::string failDesc = "Fail";
    NetWork::CallbackDef::OnCallBackParams0 OnFailedOK;
    std::vector<Param> Params;
    std::string signature;  // the last signature, 32 lower-case hex digits
    bool needToken = true;
    std::int32_t timeout = defTimeOut;
    bool isUnique = true;
    engine::Ref<engine::GameObject> waitParent;
    engine::Ref<engine::GameObject> waitParentEx;
    std::string waitDesc;

    // The waiting-indicator key; assigning t stores "PayC_" + t, so a pay-center indicator never
    // shares a cell with a game-server one of the same name.
    const std::string& waitName() const { return waitName_; }
    void waitName(std::string_view name);

    // 16 characters drawn uniformly from nonceChars.
    static std::string CreateNoncestr();
    void AddParam(std::string key, ParamValue value);
    // Sets "timestamp" to the current server time, in place when it exists.
    void AutoTimestampParam();
    // Sorts Params by key and computes signature.
    void GenSignature();
    // The text that GenSignature hashes (it ends with the secret). Sorts Params. Never log it.
    std::string SignatureBase();

    static std::string GetMD5x2(std::string_view text);  // lower-case hex
    static std::string GetMD5X2(std::string_view text);  // upper-case hex
    static std::string Hash(std::string_view text);      // SHA-1, upper-case hex

    // "signature=<sig>&k=v..." in sorted order, keys and values percent-encoded.
    std::string GenGetParams();
    // Text form fields in the list's current order, then "signature".
    void SetTransportFields(engine::HttpClientRequest& request);
    // Compact JSON object of typed members in the list's current order, "signature" last.
    std::string GenPostJsonData();
    std::string GenPostByteData() { return GenPostJsonData(); }

    void Post();
    void Get();

    // The device time zone as "UTC+08:00" ("UTC" without offset), computed once.
    static std::string Timezone();

  private:
    void SortParams();
    std::string waitName_;
};

}  // namespace NetWorkPayC
