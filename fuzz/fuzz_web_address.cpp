// Web addresses: redirect targets read against the page's address, meta-refresh targets in
// pages, origins, the plain-http rule and the log masking of addresses and tokens. The input is
// split at its first NUL byte into a base and a reference (or a page).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzQuiet.h"
#include "engine/platform/SafeLogText.h"
#include "engine/platform/WebAddress.h"
#include "engine/platform/WebOrigin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t split = text.find('\0');
    std::string_view base =
        split == text.npos ? std::string_view("https://pay.test/a/b?c=d") : text.substr(0, split);
    std::string_view ref = split == text.npos ? text : text.substr(split + 1);

    (void)engine::WebAddress::Resolve(base, ref);
    if (auto target = engine::WebAddress::MetaRefreshTarget(ref))
        (void)engine::WebAddress::Resolve(base, *target);
    if (auto resolved = engine::WebOrigin::Resolve(base, ref)) {
        auto origin = engine::WebOrigin::Of(*resolved);
        if (origin) (void)origin->IsLoopback();
    }
    (void)engine::WebOrigin::Of(ref);
    (void)engine::PlainHttpPolicy::Refusal(ref);

    // What goes to the log is short, and a token value never gets through.
    (void)engine::SafeLogText::Address(ref);
    if (engine::SafeLogText::Answer(ref, 64).size() > 64 + 32) std::abort();
    const std::string masked = engine::SafeLogText::Masked(std::string(ref) + "&token=SECRETVALUE");
    if (ref.find("SECRETVALUE") == ref.npos && masked.find("SECRETVALUE") != std::string::npos) std::abort();
    return 0;
}
