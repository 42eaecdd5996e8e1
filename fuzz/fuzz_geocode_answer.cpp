// The reverse-geocoding service's XML answer: whatever it holds, the country read from it is
// two upper-case ASCII letters or nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzQuiet.h"
#include "meta/GeocodeAnswer.h"

using namespace Korvane::Dashvale;

namespace {

void CheckCode(const std::optional<std::string>& code) {
    if (!code) return;
    if (code->size() != 2) std::abort();
    for (char c : *code)
        if (c < 'A' || c > 'Z') std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckCode(GeocodeAnswer::Country(text));
    CheckCode(GeocodeAnswer::CountryCode(text.substr(0, 4)));
    return 0;
}
