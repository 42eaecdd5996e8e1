/*
 * Converts between bytes and Base64 text by regrouping 24 bits as three bytes or four characters.
 * Decode looks up each character in a table built at compile time, collects four values and passes
 * them to Emit. Its failures leave through Fail, which fills in the reason only if the caller gave
 * a place for it.
 */
#include "net/Base64.h"

#include <array>

namespace NetWork {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kPad = -2;
constexpr std::int8_t kSpace = -3;
constexpr std::int8_t kInvalid = -1;

// Alphabet characters map to 0 to 63 and the markers are negative, so one signed byte per entry
// holds both without overlap.
constexpr std::array<std::int8_t, 256> MakeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table) v = kInvalid;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    table['='] = kPad;
    for (unsigned char c : {' ', '\t', '\r', '\n'}) table[c] = kSpace;
    return table;
}
constexpr auto kTable = MakeTable();

std::nullopt_t Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return std::nullopt;
}

// Appends the bytes of one complete quartet; pads = number of trailing "=".
void Emit(const std::array<std::uint8_t, 4>& q, int pads, std::vector<std::uint8_t>& out) {
    std::uint32_t bits =
        (std::uint32_t{q[0]} << 18) | (std::uint32_t{q[1]} << 12) | (std::uint32_t{q[2]} << 6) | q[3];
    out.push_back(static_cast<std::uint8_t>(bits >> 16));
    // One pad leaves two bytes and two pads leave one: "TWE=" gives "Ma" and "TQ==" gives "M".
    if (pads < 2) out.push_back(static_cast<std::uint8_t>(bits >> 8));
    if (pads < 1) out.push_back(static_cast<std::uint8_t>(bits));
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 because size() - 2 would wrap around for fewer than two bytes. "Man"
    // becomes the values 19, 22, 5, 46, which is "TWFu".
    for (; i + 2 < bytes.size(); i += 3) {
        std::uint32_t bits =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) out.push_back(kAlphabet[(bits >> shift) & 0x3F]);
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t bits = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) bits |= std::uint32_t{bytes[i + 1]} << 8;
        out.push_back(kAlphabet[(bits >> 18) & 0x3F]);
        out.push_back(kAlphabet[(bits >> 12) & 0x3F]);
        out.push_back(rest == 2 ? kAlphabet[(bits >> 6) & 0x3F] : '=');
        out.push_back('=');
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text, std::string* error) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::array<std::uint8_t, 4> quartet{};
    int filled = 0;
    int pads = 0;
    bool ended = false;  // a quartet with padding closes the text
    for (char ch : text) {
        std::int8_t v = kTable[static_cast<unsigned char>(ch)];
        // Tested before ended, so a line break after the padding is accepted.
        if (v == kSpace) continue;
        if (v == kInvalid) return Fail(error, "invalid character in Base64 text");
        if (ended) return Fail(error, "Base64 text continues after its padding");
        if (v == kPad) {
            // Two characters are the least that hold a whole byte (12 bits), so padding cannot
            // come sooner.
            if (filled < 2) return Fail(error, "misplaced Base64 padding");
            ++pads;
            quartet[static_cast<std::size_t>(filled++)] = 0;
        } else {
            // Within a quartet only padding may follow padding: "TQ=A" is refused.
            if (pads > 0) return Fail(error, "misplaced Base64 padding");
            quartet[static_cast<std::size_t>(filled++)] = static_cast<std::uint8_t>(v);
        }
        if (filled == 4) {
            Emit(quartet, pads, out);
            ended = pads > 0;
            filled = 0;
        }
    }
    // Also refuses text whose padding was left off, such as "TQ". Empty text passes and gives no
    // bytes.
    if (filled != 0) return Fail(error, "Base64 text length is not a multiple of 4");
    return out;
}

}  // namespace NetWork
