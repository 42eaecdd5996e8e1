#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Device;
}

namespace NetWork {

// The contact-support mail shared by the contact button and the deposit dialog: a mailto
// address to the configured support address whose body identifies the player and the device.
class SupportMail {
  public:
    static constexpr std::string_view SupportEmailBody =
        "{0}\n------------------------------\nPlease tell us how can we help you:\n";

    struct Sender {
        std::int32_t userId = 0;
        std::string appVersion;
        std::string deviceModel;
        std::string operatingSystem;
    };

    // The current player (HelperFuncs::GetUserId) on `device`.
    static Sender CurrentSender(const engine::Device& device);
    static std::string Body(const Sender& sender);
    // Percent-encoded, ready to open. Inside the body every byte that could end the body or
    // start another header ('&', '=', '#', '%', '+') is encoded too, so device texts arrive whole.
    static std::string Address(std::string_view serverEmail, const Sender& sender);
    // Opens the mail to FunctionDefine's serverEmail through `device`; false when no support
    // address is configured or the device refused.
    static bool Send(engine::Device& device);
};

}  // namespace NetWork
