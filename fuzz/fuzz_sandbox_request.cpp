// The sandbox's request readers: a game-server call (query, form, multipart, JSON or encrypted
// JSON, its signature checked) and the pay center's parameter checks and signature. The first
// byte picks the reader and the request's shape.
#include <httplib.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzQuiet.h"
#include "sandbox/ApiCallReader.h"
#include "sandbox/BodyCodec.h"
#include "sandbox/PayCenterSandboxCrypto.h"
#include "sandbox/PayCenterSandboxInput.h"
#include "sandbox/SandboxConfig.h"

namespace {

using Input = Sandbox::PayCenterSandboxInput;

// Builds the settings once, on first use, and hands out the same object afterwards. The
// game-server reader and the body opener thus work with one encryption key, and nothing changes
// between inputs.
const Sandbox::SandboxConfig& Config() {
    static const Sandbox::SandboxConfig config = [] {
        Sandbox::SandboxConfig c;
        c.authKey = "fuzz-auth-key";
        c.messageEncryptKey = "0123456789abcdef0123456789abcdef";
        c.isOpenMessageEncrypt = true;
        return c;
    }();
    return config;
}

// Fills an httplib request by hand, without a socket, and passes it to the reader. Bit 0 of shape
// chooses GET or POST; for POST, bits 1 and 2 choose the content type. The result must be either a
// call with a signature or a refusal with a non-zero code.
void GameServerCall(std::uint8_t shape, std::string_view text) {
    httplib::Request request;
    static const char* const types[] = {"application/x-www-form-urlencoded", "application/json",
                                        "multipart/form-data; boundary=x", ""};
    if (shape & 1) {
        request.method = "GET";
        // The input is appended as it stands, with no percent-encoding, so the target can hold
        // bytes that a well-formed URL would not.
        request.target = "/api/kyc/status?" + std::string(text);
    } else {
        request.method = "POST";
        request.target = "/api/kyc/status";
        // Shape 2 gives index 1, JSON; shape 4 gives index 2, multipart; shape 6 gives index 3,
        // the empty type, for which no header is set at all.
        const char* type = types[(shape >> 1) % 4];
        if (*type) request.set_header("Content-Type", type);
        // Multipart content goes into request.files as ready-made parts and the body stays empty,
        // so the boundary in the header is never used to split anything here.
        if ((shape >> 1) % 4 == 2) {
            // name NUL content NUL name NUL content ...
            while (!text.empty()) {
                std::size_t a = text.find('\0');
                std::string name(text.substr(0, a));
                // A missing NUL leaves text empty, which ends the loop after this part. With a NUL
                // b NUL c, the first part is a with content b and the second is c with empty
                // content.
                text = a == text.npos ? std::string_view() : text.substr(a + 1);
                std::size_t b = text.find('\0');
                httplib::MultipartFormData part;
                part.name = name;
                part.content = std::string(text.substr(0, b));
                text = b == text.npos ? std::string_view() : text.substr(b + 1);
                // files is a multimap, so parts that repeat a name are all kept.
                request.files.emplace(name, std::move(part));
            }
        } else {
            request.body = std::string(text);
        }
    }
    // The API name given here has to agree with the path in the target set above.
    Sandbox::ApiCallReader::Result read = Sandbox::ApiCallReader::Read(request, "kyc/status", Config());
    if (read.call) {
        if (read.signature.empty()) std::abort();  // a call is only ever read with its signature
        (void)read.call->Text("kyc_level", true, 32, Sandbox::ApiCall::kIdCharacters);
        (void)read.call->Integer("gz_compress", false, 0, 1);
        (void)read.call->OneOf("name", false, {"paypal", "cash_app"});
    } else if (read.code == 0) {
        std::abort();  // a refusal always carries its code
    }
}

// Runs each check on the whole text and drops the verdicts, so the checks only have to cope with
// whatever bytes come. The text is then split into parameters for the signature functions.
void PayCenterValues(std::string_view text) {
    (void)Input::Integer(text, -1000, 1000);
    (void)Input::Integer(text, 0, INT64_MAX / 2);
    (void)Input::IsNonce(text);
    (void)Input::IsSignature(text);
    (void)Input::IsKey(text);
    (void)Input::IsAmount(text);
    (void)Input::IsCurrency(text);
    (void)Input::IsAppOrderId(text);
    (void)Input::IsCallbackUrl(text);
    (void)Input::IsOrderNo(text);
    (void)Input::IsToken(text);
    (void)Input::IsCardNumber(text);
    (void)Input::IsCvc(text);
    (void)Input::IsName(text);
    (void)Input::IsEmail(text);
    (void)Input::IsCountry(text);
    (void)Input::IsGroup(text);
    (void)Input::IsPrintable(text, 64);
    // key=value lines, signed with the last one's value as the signature.
    Sandbox::PayCenterSandboxCrypto::Params params;
    std::string signature;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == text.npos ? std::string_view() : text.substr(end + 1);
        std::size_t eq = line.find('=');
        // The split is at the first equals sign: a=b=c gives key a and value b=c. A line without
        // one becomes a key with an empty value.
        params.emplace_back(std::string(line.substr(0, eq)),
                            eq == line.npos ? std::string() : std::string(line.substr(eq + 1)));
        // Overwritten on each round, so the last line wins, and its pair stays in params too.
        // Empty input leaves both the list and the signature empty.
        signature = params.back().second;
    }
    (void)Sandbox::PayCenterSandboxCrypto::Verify(params, "fuzz-secret-0123", signature);
    (void)Sandbox::PayCenterSandboxCrypto::Fingerprint("payments/paypal", params);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    // The top two bits choose the reader: bytes 0 to 127 build a game-server call, 128 to 191 open
    // an encrypted body and 192 to 255 try the pay center checks. The first group takes two cases,
    // which leaves the lower bits free to serve as shape.
    switch (data[0] >> 6) {
        case 0:
        case 1:
            GameServerCall(data[0], text);
            break;
        case 2: {
            std::string reason;
            auto opened = Sandbox::BodyCodec::Open(text, Config().messageEncryptKey, &reason);
            // A refused body is fine; an opened one must respect the size limit, however small the
            // input was.
            if (opened && opened->size() > Sandbox::BodyCodec::kMaxOpenedBytes) std::abort();
            break;
        }
        default:
            PayCenterValues(text);
            break;
    }
    return 0;
}
