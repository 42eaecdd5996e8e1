/*
 * Checks that ZipCompress and ZipDecompress turn text into Base64 of a zlib stream and back.
 * Deflated builds input with zlib directly and Adler32 recomputes the checksum by hand, so a
 * mistake made the same way in both directions cannot hide behind a successful round trip. Refused
 * input shows up as empty text plus an error in the captured log.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "net/Base64.h"
#include "net/HelperFuncs.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace NetWork {
namespace {

// Keeps two sums modulo 65521: a starts at 1 and adds each byte, b adds each new a. For "x" (120)
// both end at 121, giving 0x00790079.
std::uint32_t Adler32(std::string_view data) {
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : data) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// The sign and size of windowBits pick the framing: 15 gives zlib, 15 + 16 gzip and -15 raw
// deflate. A single Z_FINISH call is enough because the buffer is sized from deflateBound, and the
// resize drops the unused tail.
std::vector<std::uint8_t> Deflated(std::string_view text, int windowBits) {
    z_stream zs{};
    deflateInit2(&zs, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::vector<std::uint8_t> out(deflateBound(&zs, text.size()) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = static_cast<uInt>(text.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

TEST(Zip, EmptyOrAbsentTextGivesEmptyText) {
    EXPECT_EQ(HelperFuncs::ZipCompress(""), "");
    EXPECT_EQ(HelperFuncs::ZipCompress(std::nullopt), "");
    EXPECT_EQ(HelperFuncs::ZipDecompress(""), "");
    EXPECT_EQ(HelperFuncs::ZipDecompress(std::nullopt), "");
}

TEST(Zip, StreamIsZlibWithHeaderAndAdlerTrailer) {
    const std::string texts[] = {"x", "{\"encrypted\":\"abc\",\"timestamp\":1000}", "Grüße aus Köln — 你好",
                                 std::string(100000, 'a')};
    for (const auto& text : texts) {
        std::string base64 = HelperFuncs::ZipCompress(text);
        auto bytes = Base64::Decode(base64);
        // Two header bytes and four trailer bytes make six, the least that keeps the indexes below
        // in range.
        ASSERT_TRUE(bytes && bytes->size() >= 6);
        EXPECT_EQ((*bytes)[0], 0x78);
        EXPECT_EQ((*bytes)[1], 0x9C);
        std::size_t n = bytes->size();
        // The trailer is stored with its most significant byte first, whatever the machine's own
        // byte order.
        std::uint32_t trailer = (std::uint32_t{(*bytes)[n - 4]} << 24) |
                                (std::uint32_t{(*bytes)[n - 3]} << 16) |
                                (std::uint32_t{(*bytes)[n - 2]} << 8) | (*bytes)[n - 1];
        EXPECT_EQ(trailer, Adler32(text));
        EXPECT_EQ(HelperFuncs::ZipDecompress(base64), text);
    }
}

TEST(Zip, CompressLogsTheCompressedSize) {
    LogCapture log;
    std::string base64 = HelperFuncs::ZipCompress("hello hello hello");
    // Decoding the result gives the size before Base64, so logging the length of the text would
    // not match.
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "ZipCompress compressedData.Length = " +
                                                    std::to_string(Base64::Decode(base64)->size())));
}

// Only one complete zlib stream is accepted: anything else is logged and gives the empty text.
TEST(Zip, DecompressRefusesWhatIsNotOneZlibStream) {
    const std::string text = "answer text answer text";
    auto good = Deflated(text, 15);
    // Removing three bytes leaves the compressed data whole and cuts only into the four-byte
    // checksum.
    auto truncated = std::vector<std::uint8_t>(good.begin(), good.end() - 3);
    auto badChecksum = good;
    badChecksum.at(badChecksum.size() - 1) ^= 0xFF;
    auto trailing = good;
    trailing.push_back(0);
    // Four spaces are not the empty string, so unlike "" they must log an error.
    const std::pair<const char*, std::string> cases[] = {
        {"not Base64", "{\"code\":0}"},
        {"gzip member", Base64::Encode(Deflated(text, 15 + 16))},
        {"raw deflate", Base64::Encode(Deflated(text, -15))},
        {"truncated", Base64::Encode(truncated)},
        {"bad Adler-32", Base64::Encode(badChecksum)},
        {"data after the stream", Base64::Encode(trailing)},
        {"no bytes", "    "},
    };
    // The untouched stream has to inflate first; otherwise the refusals below would prove nothing
    // about the damage.
    ASSERT_EQ(HelperFuncs::ZipDecompress(Base64::Encode(good)), text);
    for (const auto& [what, input] : cases) {
        LogCapture log;
        EXPECT_EQ(HelperFuncs::ZipDecompress(input), "") << what;
        EXPECT_TRUE(log.HasError("ZipDecompress fail ")) << what;
    }
}

// A small answer that would inflate to an unbounded size is refused instead of exhausting memory.
TEST(Zip, DecompressStopsAtTheSizeLimit) {
    // One byte over the limit is the smallest size that must be refused. The Base64 stays under
    // 200000 characters, so the input itself is small.
    std::string huge(HelperFuncs::kMaxInflatedBytes + 1, '0');
    std::string base64 = Base64::Encode(Deflated(huge, 15));
    EXPECT_LT(base64.size(), 200000u);
    LogCapture log;
    EXPECT_EQ(HelperFuncs::ZipDecompress(base64), "");
    EXPECT_TRUE(log.HasError("size limit"));
}

}  // namespace
}  // namespace NetWork
