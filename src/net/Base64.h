#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace NetWork {

// Base64 with the standard alphabet and "=" padding, no line breaks.
class Base64 {
  public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    // Whitespace between characters is skipped; anything else outside the alphabet, a length that
    // is not a multiple of four or misplaced padding gives nullopt and, when asked for, the reason.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text,
                                                           std::string* error = nullptr);

    Base64() = delete;
};

}  // namespace NetWork
