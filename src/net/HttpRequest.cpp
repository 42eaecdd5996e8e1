/*
 * Collects the parameters of one server call and turns them into a signed query, form or JSON
 * body. Each of these three builders first settles the timestamp with AutoTimestampParam, because
 * GenSignature covers it, and adds the signature as a field of its own. Params is the shared
 * state: body and signature both read it through ValueText, so the server can rebuild the signed
 * text from what it receives. GenSignature sorts Params in place, which also changes the order
 * seen by later sends. Post and Get only hand a shared pointer to ApiHttpManager.
 */
#include "net/HttpRequest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/platform/Device.h"
#include "engine/platform/HttpClientRequest.h"
#include "net/ApiConfig.h"
#include "net/ApiHttpManager.h"
#include "net/DebugLog.h"
#include "net/JsonValue.h"
#include "net/LocalDateTime.h"
#include "net/ServerTimeTool.h"

namespace NetWork {
namespace {

constexpr std::string_view kTimestamp = "timestamp";
constexpr std::string_view kFile = "file";

// A parameter is carried by a body, and therefore signed, only with a key and a value.
bool Carried(const HttpRequest::Param& param) {
    return !param.first.empty() && !std::holds_alternative<std::monostate>(param.second);
}

std::string Lowercase(std::string text) {
    // tolower is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string ReplaceAll(std::string_view text, char from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == from)
            out += to;
        else
            out += c;
    }
    return out;
}

}  // namespace

HttpRequest::HttpRequest(delegate_OnResult onResult) : OnResult(std::move(onResult)) {}

void HttpRequest::AddParam(std::string key, ParamValue value) {
    Params.emplace_back(std::move(key), std::move(value));
}

// Replaces any earlier file. The bytes stay outside Params, so they are not signed, and only
// SetTransportFields sends them.
void HttpRequest::AddFile(std::string bytes) {
    fileData = std::move(bytes);
}

// Compresses nothing itself: it sets the flag and adds a parameter that is signed like the others.
// A second call would add that parameter twice.
void HttpRequest::UseGZipCompress() {
    zip = true;
    AddParam("gz_compress", 1);
}

void HttpRequest::UseEncrypt() {
    isEncrypt = true;
    useRawData = true;
}

// With the flag off, AutoTimestampParam finds this entry and leaves it alone. If a "timestamp" was
// added earlier, that first entry is the one found, not this one.
void HttpRequest::SetNotUpdateTimestamp(std::int32_t t) {
    updateTimestamp = false;
    AddParam(std::string(kTimestamp), t);
}

void HttpRequest::AddLoginParams(const std::string& distinct_id) {
    AddParam("timezone", Timezone());
    AddParam("language", crackCommon + engine::Device::Instance().SystemLanguageName());
    AddParam("distinct_id", distinct_id);
}

std::string HttpRequest::Timezone() {
    // The cache is static and shared by all requests, so a later change of the device's UTC offset
    // goes unnoticed while it is filled.
    if (!timezone.empty()) return timezone;
    // Integer division truncates toward zero: +05:45 gives 5, -03:30 gives -3.
    timezone = std::to_string(LocalDateTime::Now().utcOffsetSeconds / 3600);
    DebugLog::Log("Timezone = " + timezone);
    return timezone;
}

void HttpRequest::AutoTimestampParam() {
    for (Param& param : Params) {
        if (param.first != kTimestamp) continue;
        // Without updateTimestamp a resend keeps the time of the first send, since that send
        // appended the entry found here.
        if (updateTimestamp) param.second = ServerTimeTool::ServerTimeSpanSecondsInt32();
        return;
    }
    AddParam(std::string(kTimestamp), ServerTimeTool::ServerTimeSpanSecondsInt32());
}

std::int32_t HttpRequest::GetParamTimeStamp() const {
    for (const Param& param : Params) {
        if (param.first != kTimestamp) continue;
        if (const auto* number = std::get_if<std::int32_t>(&param.second)) return *number;
        if (const auto* text = std::get_if<std::string>(&param.second)) {
            std::int32_t value = 0;
            auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
            // The whole text must be a number: "1700000000" is taken, while "17x" stops early and
            // falls back to server time, as do an empty or overflowing text.
            if (ec == std::errc() && end == text->data() + text->size()) return value;
        }
        DebugLog::LogWarning("[" + api + "]: the timestamp parameter is not a 32-bit integer");
        break;
    }
    return ServerTimeTool::ServerTimeSpanSecondsInt32();
}

// An absent value gives an empty text, but callers filter those out first with Carried or
// IsSendable.
std::string HttpRequest::ValueText(const ParamValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    return {};
}

void HttpRequest::GenSignature() {
    // Keys compare by character code, so upper case sorts before lower case: "UserId" precedes
    // "amount". The stable sort keeps equal keys in the order they were added.
    std::stable_sort(Params.begin(), Params.end(),
                     [](const Param& a, const Param& b) { return a.first < b.first; });
    std::string base;
    for (const Param& param : Params) {
        // Carried applies the same test as IsSendable but without logging. The two must stay in
        // step, or the signature would cover parameters that the body leaves out.
        if (param.first == kFile || !Carried(param)) continue;
        std::string value = ValueText(param.second);
        // Works on a local copy: "a&b" is signed as "a%26b", while Params keeps the raw value for
        // QueryEscaped to escape.
        if (isGet && param.first.find("picture") != std::string::npos) value = ReplaceAll(value, '&', "%26");
        if (!base.empty()) base += '&';
        base += param.first + "=" + value;
    }
    // Params name=x and amount=5 give "amount=5&name=x" here. It is stored before SignedHash
    // appends the key to its own string.
    signature = base;
    signatured = SignedHash(std::move(base));
    if (needLog > 0)
        DebugLog::Log(std::string(DebugLog::HttpRequest) + "GenSignature [" + api + "]" +
                      std::string(DebugLog::End));
}

std::string HttpRequest::SignedHash(std::string base) {
    base += ApiConfig::Current().authKey;
    std::string hash = Lowercase(Hash(base));
    // A plain memset just before the string is freed could be optimized away; OPENSSL_cleanse is
    // not.
    OPENSSL_cleanse(base.data(), base.size());
    return hash;
}

std::string HttpRequest::Hash(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha1(), nullptr) != 1) {
        DebugLog::LogError("Hash: SHA-1 is not available");
        return {};
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0xA3 gives "A3", which SignedHash later turns into "a3".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

bool HttpRequest::IsSendable(const Param& param) const {
    if (param.first.empty()) {
        DebugLog::LogError("[" + api + "]: a parameter without a key is left out");
        return false;
    }
    if (std::holds_alternative<std::monostate>(param.second)) {
        DebugLog::LogError("[" + api + "]: parameter " + param.first + " has no value and is left out");
        return false;
    }
    return true;
}

std::string HttpRequest::QueryEscaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The unsigned type keeps c >> 4 within 0 to 15 for UTF-8 bytes: "é" becomes "%C3%A9", and a
    // space becomes "%20".
    for (unsigned char c : text) {
        // Everything a server's query decoder would read differently (or a URL cannot hold) is
        // escaped, so that the server decodes exactly the signed text.
        bool plain = c > 0x20 && c < 0x7F && c != '&' && c != '%' && c != '+' && c != '#' && c != '=' &&
                     c != '"' && c != '<' && c != '>';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string HttpRequest::GenGetParams() {
    AutoTimestampParam();
    // Must follow the timestamp and precede the loop, because the query starts with the signature.
    // The parameters therefore go out in sorted order.
    GenSignature();
    std::string query = std::string(SignatureName) + "=" + signatured;
    for (const Param& param : Params) {
        if (!IsSendable(param)) continue;
        query += "&" + QueryEscaped(param.first) + "=" + QueryEscaped(ValueText(param.second));
    }
    return query;
}

void HttpRequest::SetTransportFields(engine::HttpClientRequest& request) {
    AutoTimestampParam();
    // Runs before GenSignature sorts, so the first send lists the fields in the order they were
    // added and a resend lists them sorted. The signature is the same either way.
    for (const Param& param : Params)
        if (IsSendable(param)) request.form.AddField(param.first, ValueText(param.second));
    // Tests presence, not length: an empty file still adds the field.
    if (fileData) request.form.AddBinaryData(std::string(kFile), *fileData);
    GenSignature();
    request.form.AddField(std::string(SignatureName), signatured);
}

std::string HttpRequest::GenPostJsonData() {
    AutoTimestampParam();
    JsonValue body = JsonValue::MakeObject();
    // Numbers go through ValueText too, so 5 is sent as "5", the very text that GenSignature puts
    // into its input.
    for (const Param& param : Params)
        if (IsSendable(param)) body.Set(param.first, JsonValue(ValueText(param.second)));
    GenSignature();
    body.Set(SignatureName, JsonValue(signatured));
    return body.Dump();
}

// The order is fixed, not sorted: text "abc" at 1700000000 gives
// "encrypted=abc&timestamp=1700000000". Missing members count as an empty text and 0. The result
// has its own fields, so the signature of the inner body is kept.
std::string HttpRequest::GenEncryptSignature(const JsonValue& envelope) {
    const JsonValue* encrypted = envelope.Find("encrypted");
    const JsonValue* stamp = envelope.Find(kTimestamp);
    std::string base = "encrypted=" + (encrypted ? encrypted->AsString() : std::string()) +
                       "&timestamp=" + std::to_string(stamp ? stamp->AsInteger() : 0);
    encryptSignature = base;
    encryptSignatured = SignedHash(std::move(base));
    if (needLog > 0)
        DebugLog::Log(std::string(DebugLog::HttpRequest) + "GenEncryptSignature [" + api + "]" +
                      std::string(DebugLog::End));
    return encryptSignatured;
}

std::shared_ptr<HttpRequest> HttpRequest::Self() {
    // The lock yields null for an object that no shared_ptr owns, and also inside a constructor,
    // so a message class cannot post itself from there. Post and Get then send nothing.
    std::shared_ptr<HttpRequest> self = weak_from_this().lock();
    if (!self) DebugLog::LogError("[" + api + "]: a request must be made with std::make_shared to be sent");
    return self;
}

void HttpRequest::Post() {
    // The transport receives its own owning pointer, so the request outlives the caller's.
    if (auto self = Self()) ApiHttpManager::Post(std::move(self));
}

void HttpRequest::Get() {
    if (auto self = Self()) ApiHttpManager::Get(std::move(self));
}

}  // namespace NetWork
