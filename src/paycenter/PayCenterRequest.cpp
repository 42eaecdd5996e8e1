#include "paycenter/PayCenterRequest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/platform/HttpClientRequest.h"
#include "net/DebugLog.h"
#include "net/HelperFuncs.h"
#include "net/JsonValue.h"
#include "net/LocalDateTime.h"
#include "net/ServerTimeTool.h"
#include "paycenter/PayCenterConfig.h"
#include "paycenter/PayCenterHttpManager.h"

namespace NetWorkPayC {
namespace {

constexpr std::string_view kTimestamp = "timestamp";

// Hashes the text and writes each byte as two hex digits, high half first: 0xAF gives "af" or
// "AF". MD5 yields 32 characters, SHA-1 40. If OpenSSL fails, the result is empty.
std::string Digest(const EVP_MD* md, std::string_view text, bool upper) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, md, nullptr) != 1) return {};
    static constexpr char lowerDigits[] = "0123456789abcdef";
    static constexpr char upperDigits[] = "0123456789ABCDEF";
    const char* digits = upper ? upperDigits : lowerDigits;
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(digits[digest[i] >> 4]);
        hex.push_back(digits[digest[i] & 0x0F]);
    }
    return hex;
}

std::string PercentEncode(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The byte must be unsigned: a negative char would index outside the digit table. A space
    // becomes "%20" and "+" becomes "%2B".
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 0x0F]);
        }
    }
    return out;
}

}  // namespace

PayCenterRequest::PayCenterRequest(delegate_OnResult onResult) : OnResult(std::move(onResult)) {
    // Drawn once per object, so all retries of a request carry the same nonce, while a new object
    // gets a new one.
    AddParam("nonce", CreateNoncestr());
    AddParam("app_key", PayCenterConfig::Current().payCenterAppKey);
    AddParam("app_user_id", NetWork::HelperFuncs::GetUserId());
}

void PayCenterRequest::waitName(std::string_view name) {
    waitName_ = std::string(waitNamePrefix) + std::string(name);
}

std::string PayCenterRequest::CreateNoncestr() {
    // The pay center keys idempotency on the nonce, so it must differ between processes: the
    // engine's generator starts from the same state at every launch and would repeat them.
    constexpr unsigned kAlphabet = nonceChars.size();
    // With 36 characters the limit is 252, seven full rounds of the alphabet. Bytes 252 to 255 are
    // thrown away; otherwise the first four characters would come up more often.
    constexpr unsigned kLimit = 256 - 256 % kAlphabet;  // rejection keeps the draw uniform
    std::string nonce;
    // Rejected bytes may leave the nonce short after one batch of 32, so batches are drawn until
    // it has 16 characters.
    while (nonce.size() < 16) {
        unsigned char bytes[32];
        if (RAND_bytes(bytes, sizeof bytes) != 1) {
            // OpenSSL could not seed itself: the kernel source still gives a fresh draw per process.
            std::random_device device;
            for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
        }
        for (unsigned char b : bytes)
            if (b < kLimit && nonce.size() < 16) nonce.push_back(nonceChars[b % kAlphabet]);
    }
    return nonce;
}

// Appends without looking for the key; adding a key twice leaves two entries.
void PayCenterRequest::AddParam(std::string key, ParamValue value) {
    Params.emplace_back(std::move(key), std::move(value));
}

void PayCenterRequest::AutoTimestampParam() {
    const std::int32_t now = NetWork::ServerTimeTool::ServerTimeSpanSecondsInt32();
    for (Param& param : Params) {
        if (param.first == kTimestamp) {
            // Overwritten in place because a retry finds the timestamp of the previous send;
            // appending would sign and send two.
            param.second = now;
            return;
        }
    }
    AddParam(std::string(kTimestamp), now);
}

void PayCenterRequest::SortParams() {
    // Keys compare byte by byte, so upper case comes before lower case. The stable sort keeps
    // entries with equal keys in the order they were added, which makes the signature repeatable.
    std::stable_sort(Params.begin(), Params.end(),
                     [](const Param& a, const Param& b) { return a.first < b.first; });
}

// Joins each encoded key and its encoded value with nothing between them, puts "&" after every
// pair, the last included, and ends with the secret. Two parameters give K1 V1 & K2 V2 & secret,
// without the spaces. A parameter without text counts as an empty value.
std::string PayCenterRequest::SignatureBase() {
    SortParams();
    std::string base;
    for (const Param& param : Params) {
        base += NetWork::HelperFuncs::StringToBase64String(param.first);
        base += NetWork::HelperFuncs::StringToBase64String(param.second.Text().value_or(""));
        base += '&';
    }
    base += PayCenterConfig::Current().payCenterAppSecret;
    return base;
}

void PayCenterRequest::GenSignature() {
    signature = GetMD5x2(SignatureBase());
    NetWork::DebugLog::Log(std::string(NetWork::DebugLog::HttpRequest) + "[PayC " + api +
                           "] signature=" + signature + std::string(NetWork::DebugLog::End));
}

std::string PayCenterRequest::GetMD5x2(std::string_view text) {
    return Digest(EVP_md5(), text, false);
}
std::string PayCenterRequest::GetMD5X2(std::string_view text) {
    return Digest(EVP_md5(), text, true);
}
std::string PayCenterRequest::Hash(std::string_view text) {
    return Digest(EVP_sha1(), text, true);
}

std::string PayCenterRequest::GenGetParams() {
    // Must come before GenSignature, since the timestamp is among the signed parameters.
    AutoTimestampParam();
    GenSignature();
    // Every reserved character is encoded, not only "&": a "+", "%", "=" or "#" in a value would
    // otherwise reach the server as something else and break the signature.
    std::string query = std::string(SignatureName) + "=" + signature;
    // GenSignature has sorted Params by now, so the query follows the signed order. The signature
    // itself is hex and needs no encoding.
    for (const Param& param : Params)
        query += "&" + PercentEncode(param.first) + "=" + PercentEncode(param.second.Text().value_or(""));
    return query;
}

void PayCenterRequest::SetTransportFields(engine::HttpClientRequest& request) {
    AutoTimestampParam();
    for (const Param& param : Params) {
        std::optional<std::string> text = param.second.Text();
        if (param.first.empty() || !text) {
            NetWork::DebugLog::LogError(
                "[PayC " + api + "] form field skipped: " +
                (param.first.empty() ? std::string("empty key") : "no value for " + param.first));
            continue;
        }
        request.form.AddField(param.first, *text);
    }
    // Signed only after the fields are copied, because signing reorders Params. On a retry the
    // list is already sorted, apart from anything added since.
    GenSignature();
    request.form.AddField(std::string(SignatureName), signature);
}

std::string PayCenterRequest::GenPostJsonData() {
    AutoTimestampParam();
    NetWork::JsonValue body = NetWork::JsonValue::MakeObject();
    for (const Param& param : Params) {
        std::optional<NetWork::JsonValue> value = param.second.Json();
        if (param.first.empty() || !value) {
            NetWork::DebugLog::LogError(
                "[PayC " + api + "] JSON member skipped: " +
                (param.first.empty() ? std::string("empty key") : "no value for " + param.first));
            continue;
        }
        body.Set(param.first, std::move(*value));
    }
    // Comes after the loop for the same reason: the members keep the order Params had before
    // sorting.
    GenSignature();
    body.Set(SignatureName, signature);
    return body.Dump();
}

void PayCenterRequest::Post() {
    // Gives null instead of throwing when no shared_ptr owns the object, so such a request is
    // logged and not sent.
    std::shared_ptr<PayCenterRequest> self = weak_from_this().lock();
    if (!self) {
        NetWork::DebugLog::LogError("[PayC " + api + "] a request must be owned by a shared_ptr to be sent");
        return;
    }
    PayCenterHttpManager::Post(std::move(self));
}

void PayCenterRequest::Get() {
    std::shared_ptr<PayCenterRequest> self = weak_from_this().lock();
    if (!self) {
        NetWork::DebugLog::LogError("[PayC " + api + "] a request must be owned by a shared_ptr to be sent");
        return;
    }
    PayCenterHttpManager::Get(std::move(self));
}

std::string PayCenterRequest::Timezone() {
    // Kept in a static, so a later change of the device's zone does not show until the process
    // restarts.
    if (!timezone.empty()) return timezone;
    int offset = NetWork::LocalDateTime::Now().utcOffsetSeconds;
    if (offset == 0) {
        timezone = "UTC";
    } else {
        // The sign is taken off first and printed separately. An offset of -12600 seconds gives
        // 210 minutes, hence "UTC-03:30".
        int minutes = std::abs(offset) / 60;
        char text[16];
        std::snprintf(text, sizeof text, "UTC%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60,
                      minutes % 60);
        timezone = text;
    }
    return timezone;
}

}  // namespace NetWorkPayC
