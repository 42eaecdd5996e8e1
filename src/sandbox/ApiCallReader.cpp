/*
 * Turns a GET query, a form, multipart or JSON body into one list of names and texts, and lets a
 * call out only after its signature has matched. Read picks the parser by method and content type;
 * the parsed list goes to Verified, which takes the signature out, checks it against the rest and
 * then reads the timestamp. An encrypted body takes a longer path: its outer signature is checked,
 * it is decrypted, and the object inside goes through Verified with a signature of its own.
 */
#include "sandbox/ApiCallReader.h"

#include <httplib.h>

#include <limits>

#include "net/JsonValue.h"
#include "sandbox/ApiSignature.h"
#include "sandbox/BodyCodec.h"
#include "sandbox/SandboxConfig.h"

namespace Sandbox {
namespace {

using Params = ApiCall::Params;
using NetWork::JsonValue;

// Also answers an encrypted body that does not open or has no key configured, not just a signature
// that fails to match.
constexpr std::int32_t kSignError = 1099;
constexpr std::int32_t kBadRequest = 20001;

// Leaves call empty, which is how GameServerSandbox::Serve tells a refusal from a call that was
// read.
ApiCallReader::Result Refused(std::int32_t code, std::string message) {
    ApiCallReader::Result result;
    result.code = code;
    result.message = std::move(message);
    return result;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Works byte by byte: "a+b%2Bc" becomes "a b+c", where %2B gives 2 * 16 + 11 = 43, the plus sign.
// A "%" without two hexadecimal digits after it fails the whole text.
std::optional<std::string> FormDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] != '%') {
            out += text[i];
        } else {
            // The bound keeps both digit reads inside the text: for "%4", i + 2 equals the size 2,
            // so high is -1 and low is not read at all.
            int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
            int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
            if (low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return out;
}

// Splits at "&" and at the first "=" before decoding, so an encoded %26 or %3D stays part of its
// value. "a=1&&b" yields a with "1" and b with an empty text. Repeated keys stay separate entries,
// which Verified needs to count signatures.
std::optional<Params> UrlEncodedParams(std::string_view body) {
    Params params;
    while (!body.empty()) {
        std::size_t end = body.find('&');
        std::string_view pair = body.substr(0, end);
        body = end == body.npos ? std::string_view() : body.substr(end + 1);
        if (pair.empty()) continue;
        std::size_t equals = pair.find('=');
        auto key = FormDecoded(pair.substr(0, equals));
        auto value = FormDecoded(equals == pair.npos ? std::string_view() : pair.substr(equals + 1));
        if (!key || !value) return std::nullopt;
        params.emplace_back(std::move(*key), std::move(*value));
    }
    return params;
}

Params MultipartParams(const httplib::Request& request) {
    Params params;
    for (const auto& [name, part] : request.files)
        if (name != "file") params.emplace_back(name, part.content);  // the file is never signed
    return params;
}

// A JSON body carries every value as a text; whole numbers are taken as their decimal text.
std::optional<Params> JsonParams(const JsonValue& object, std::string& problem) {
    Params params;
    for (std::size_t i = 0; i < object.Size(); ++i) {
        const JsonValue& value = object.At(i);
        if (value.IsString())
            params.emplace_back(object.KeyAt(i), value.AsString());
        else if (value.IsInteger())
            params.emplace_back(object.KeyAt(i), std::to_string(value.AsInteger()));
        else {
            // Booleans, null, arrays and objects land here. One such member refuses the whole
            // body, since dropping it would change the text the signature is checked against.
            problem = "member " + object.KeyAt(i) + " is not a text";
            return std::nullopt;
        }
    }
    return params;
}

// The signature comes out of params first because the signed text covers only the other
// parameters. The timestamp is judged after the match, so a wrongly signed request gets kSignError
// whatever its timestamp holds.
ApiCallReader::Result Verified(const std::string& path, Params params, bool isGet,
                               const SandboxConfig& config) {
    std::optional<std::string> signature;
    int signatures = 0;
    std::erase_if(params, [&](const auto& param) {
        if (param.first != "signature") return false;
        signature = param.second;
        ++signatures;
        return true;
    });
    // None and two are both refused; past this line the optional holds a value and can be
    // dereferenced.
    if (signatures != 1) return Refused(kSignError, "the request must carry exactly one signature");
    // BaseString takes its list by value, so params is still whole for the move into call below.
    if (!ApiSignature::Matches(ApiSignature::BaseString(params, isGet), config.authKey, *signature))
        return Refused(kSignError, "bad signature");
    ApiCall call(path, std::move(params));
    std::optional<std::int64_t> timestamp =
        call.Integer("timestamp", true, 0, std::numeric_limits<std::int32_t>::max());
    if (!call.Ok()) return Refused(kBadRequest, call.Problem());
    ApiCallReader::Result result;
    result.call = std::move(call);
    result.signature = std::move(*signature);
    result.timestamp = *timestamp;
    return result;
}

// Only a numeric timestamp marks an envelope: an object with "encrypted" and a timestamp written
// as a text is read as ordinary parameters.
bool IsEnvelope(const JsonValue& object) {
    const JsonValue* stamp = object.Find("timestamp");
    return object.Find("encrypted") && stamp && stamp->IsNumber();
}

// Call only when IsEnvelope returned true, because encrypted and stamp are dereferenced without a
// null check.
ApiCallReader::Result ReadEnvelope(const std::string& path, const JsonValue& envelope,
                                   const SandboxConfig& config) {
    const JsonValue* encrypted = envelope.Find("encrypted");
    const JsonValue* stamp = envelope.Find("timestamp");
    const JsonValue* signature = envelope.Find("signature");
    if (envelope.Size() != 3 || !encrypted->IsString() || !stamp->IsInteger() || !signature ||
        !signature->IsString())
        return Refused(kBadRequest,
                       "the encrypted body must hold exactly encrypted, timestamp and signature");
    // Built by hand in key order: AbC and 1700000000 give "encrypted=AbC&timestamp=1700000000".
    const std::string base =
        "encrypted=" + encrypted->AsString() + "&timestamp=" + std::to_string(stamp->AsInteger());
    if (!ApiSignature::Matches(base, config.authKey, signature->AsString()))
        return Refused(kSignError, "bad signature of the encrypted body");
    if (config.messageEncryptKey.empty())
        return Refused(kSignError, "encrypted bodies are not accepted: no message key is configured");
    std::string reason;
    std::optional<std::string> inner =
        BodyCodec::Open(encrypted->AsString(), config.messageEncryptKey, &reason);
    if (!inner) return Refused(kSignError, "the encrypted body does not open: " + reason);
    std::optional<JsonValue> object = JsonValue::Parse(*inner);
    if (!object || !object->IsObject())
        return Refused(kBadRequest, "the decrypted body is not a JSON object");
    auto params = JsonParams(*object, reason);
    if (!params) return Refused(kBadRequest, reason);
    // The Result carries the signature and timestamp of the inner object, not those of the
    // envelope.
    return Verified(path, std::move(*params), false, config);
}

ApiCallReader::Result ReadJson(const std::string& path, const std::string& body,
                               const SandboxConfig& config) {
    std::optional<JsonValue> object = JsonValue::Parse(body);
    if (!object || !object->IsObject()) return Refused(kBadRequest, "the body is not a JSON object");
    if (IsEnvelope(*object)) return ReadEnvelope(path, *object, config);
    std::string problem;
    auto params = JsonParams(*object, problem);
    if (!params) return Refused(kBadRequest, problem);
    return Verified(path, std::move(*params), false, config);
}

}  // namespace

// Any method other than GET is read by its body. The content type is compared as a prefix, so
// "application/json; charset=utf-8" still counts as JSON.
ApiCallReader::Result ApiCallReader::Read(const httplib::Request& request, const std::string& path,
                                          const SandboxConfig& config) {
    if (request.method == "GET") {
        // The raw query, read here: the HTTP library's own reading cuts values at a second "=".
        const std::size_t mark = request.target.find('?');
        // Without a "?" the list is empty, and Verified then refuses it for carrying no signature.
        auto params =
            UrlEncodedParams(mark == std::string::npos ? std::string_view()
                                                       : std::string_view(request.target).substr(mark + 1));
        if (!params) return Refused(kBadRequest, "the query is not properly URL-encoded");
        return Verified(path, std::move(*params), true, config);
    }
    const std::string type = request.get_header_value("Content-Type");
    if (StartsWith(type, "application/json")) return ReadJson(path, request.body, config);
    if (StartsWith(type, "multipart/form-data"))
        return Verified(path, MultipartParams(request), false, config);
    if (type.empty() || StartsWith(type, "application/x-www-form-urlencoded")) {
        auto params = UrlEncodedParams(request.body);
        if (!params) return Refused(kBadRequest, "the form body is not properly URL-encoded");
        return Verified(path, std::move(*params), false, config);
    }
    return Refused(kBadRequest, "unsupported content type");
}

}  // namespace Sandbox
