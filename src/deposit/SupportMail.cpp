/*
 * Builds a mailto address from the configured support address, a fixed subject and a body
 * describing the player and device, then has the device open it. Send checks the configuration
 * first, collects a Sender and passes it through Address, which calls Body and encodes the result.
 * Encoding comes last, on each part separately, because the address structure and the body text
 * must keep different characters.
 */
#include "deposit/SupportMail.h"

#include "deposit/FunctionDefine.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "net/HelperFuncs.h"

namespace NetWork {
namespace {

// The '?', '=' and '&' here separate the mail's fields and must stay bare, so this part is encoded
// with IsUriChar; its space becomes "%20".
constexpr std::string_view kSubjectAndBody = "?subject=Contact us&body=";

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Characters an absolute URI may carry as they are.
bool IsUriChar(unsigned char c) {
    return IsUnreserved(c) ||
           std::string_view("!#$%&'()*+,/:;=?@[]").find(static_cast<char>(c)) != std::string_view::npos;
}

// Characters a mailto header value may carry as they are without changing its meaning.
bool IsHeaderValueChar(unsigned char c) {
    return IsUnreserved(c) ||
           std::string_view("!$'()*,/:;?@").find(static_cast<char>(c)) != std::string_view::npos;
}

// Bytes that keep rejects become '%' and two hex digits: '&' is 0x26, so its halves 2 and 6 give
// "%26". Reading the text as unsigned char keeps c >> 4 within 0 to 15 for UTF-8 bytes above 127
// too.
template <class Keep>
void AppendEncoded(std::string& out, std::string_view text, Keep keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (keep(c)) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
    }
}

// Replaces the first match alone, so a "{0}" inside the inserted value stays as text. A pattern
// without the key comes back unchanged.
std::string Replace(std::string_view pattern, std::string_view key, std::string_view value) {
    std::string out(pattern);
    size_t at = out.find(key);
    if (at != std::string::npos) out.replace(at, key.size(), value);
    return out;
}

}  // namespace

SupportMail::Sender SupportMail::CurrentSender(const engine::Device& device) {
    return {HelperFuncs::GetUserId(), device.ApplicationVersion(), device.Model(), device.OperatingSystem()};
}

std::string SupportMail::Body(const Sender& sender) {
    std::string info = "ID:" + std::to_string(sender.userId) + "\nVersion:" + sender.appVersion +
                       "\nModel:" + sender.deviceModel + "\n" + sender.operatingSystem;
    return Replace(SupportEmailBody, "{0}", info);
}

std::string SupportMail::Address(std::string_view serverEmail, const Sender& sender) {
    std::string address = "mailto:";
    AppendEncoded(address, serverEmail, IsUriChar);
    AppendEncoded(address, kSubjectAndBody, IsUriChar);
    // The body needs the stricter set: a bare '&' in a device name would end the body field there.
    AppendEncoded(address, Body(sender), IsHeaderValueChar);
    return address;
}

bool SupportMail::Send(engine::Device& device) {
    const FunctionDefine* config = FunctionDefine::Instance;
    if (!config || config->serverEmail.empty()) {
        engine::Log::Error(
            "SupportMail: no support address is configured (serverEmail); the mail is not opened");
        return false;
    }
    return device.OpenURL(Address(config->serverEmail, CurrentSender(device)));
}

}  // namespace NetWork
