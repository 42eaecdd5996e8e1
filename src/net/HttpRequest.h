#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "net/CallbackDef.h"

namespace engine {
struct HttpClientRequest;
}

namespace NetWork {

class JsonValue;

// One call to the game server. A message class (ChargeCreateRequest, ...) names the API path and
// adds the parameters in its constructor; the caller may then set the waiting-indicator fields
// and hands the object to the transport with Post(). From then on the transport owns it (the
// object must have been made with std::make_shared) until the result callback has run; it may
// send it several times, and every send rebuilds the body and its signature.
//
// Signing: the parameters, sorted by key, as key=value joined by "&" (the "file" parameter
// left out), followed directly by the configured authKey; the SHA-1 of that in lowercase hex.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
  public:
    using delegate_OnResult = CallbackDef::OnCallBackParamResp;
    // A parameter value: absent, a text, or a boxed 32-bit integer.
    using ParamValue = std::variant<std::monostate, std::string, std::int32_t>;
    using Param = std::pair<std::string, ParamValue>;

    static constexpr std::string_view SignatureName = "signature";
    static constexpr std::int32_t defTimeOut = 15;
    static constexpr std::int32_t userLoginTimeOut = 30;
    static inline std::string timezone;     // cached by Timezone()
    static inline std::string crackCommon;  // prefix of the "language" login parameter

    explicit HttpRequest(delegate_OnResult onResult);
    virtual ~HttpRequest() = default;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    delegate_OnResult OnResult;
    std::string api;
    bool isGet = false;
    std::string postContentType;
    bool useRawData = false;
    float delayReq = 0.0f;
    std::int32_t repeat = 1;
    float repeatSpace = 1.0f;
    bool CallOnceWhenError = false;
    std::int32_t failType = 0;
    std::string failDesc = "fail";
    CallbackDef::OnCallBackParams0 OnFailedOK;
    std::int32_t needLog = 2;
    std::vector<Param> Params;
    std::optional<std::string> fileData;  // bytes of the binary form field "file"
    // The last signature input and result. The input is kept without the key: the key never
    // sits in a request object.
    std::string signature;
    std::string signatured;
    std::string encryptSignature;
    std::string encryptSignatured;
    bool needToken = true;
    std::int32_t timeout = defTimeOut;
    bool isUnique = true;
    bool doWithNoToken = true;
    std::string waitName;
    engine::Ref<engine::GameObject> waitParent;
    engine::Ref<engine::GameObject> waitParentEx;
    std::string waitDesc;
    bool updateTimestamp = false;
    bool zip = false;
    bool isEncrypt = false;
    std::int64_t UserId = 0;

    // Appends as given: no check for duplicates or empty values.
    void AddParam(std::string key, ParamValue value);
    void AddFile(std::string bytes);
    void UseGZipCompress();
    void UseEncrypt();
    void SetNotUpdateTimestamp(std::int32_t t);
    void AddLoginParams(const std::string& distinct_id);

    // The whole hours of the device's UTC offset as signed decimal text, computed once.
    static std::string Timezone();
    // Adds "timestamp" (server time in whole seconds) when missing; refreshes it when
    // updateTimestamp is set.
    void AutoTimestampParam();
    std::int32_t GetParamTimeStamp() const;
    // Sorts Params by key (for good: a resend keeps the order), fills signature and signatured.
    void GenSignature();
    // SHA-1 of the UTF-8 bytes as 40 uppercase hexadecimal digits.
    static std::string Hash(std::string_view text);

    // "signature=<hex>&key=value..." for a GET.
    std::string GenGetParams();
    // The form fields of a form POST: the parameters, the binary "file" field, then "signature".
    void SetTransportFields(engine::HttpClientRequest& request);
    // The compact JSON object of the parameters (every value a JSON string), "signature" last.
    std::string GenPostJsonData();
    std::string GenPostByteData() { return GenPostJsonData(); }
    // The signature of an encrypted body {"encrypted": text, "timestamp": number}.
    std::string GenEncryptSignature(const JsonValue& envelope);

    void Post();
    void Get();

  private:
    // False (with an error line naming the API) for a parameter no body can carry.
    bool IsSendable(const Param& param) const;
    static std::string ValueText(const ParamValue& value);
    // Escapes what a query string cannot carry as it is ("&" always becomes "%26").
    static std::string QueryEscaped(std::string_view text);
    std::shared_ptr<HttpRequest> Self();
    static std::string SignedHash(std::string base);
};

}  // namespace NetWork
