/*
 * Feeds the readers behind the score board with input held in memory: score lines, geocoding XML,
 * service and avatar addresses, and avatar pictures. Most input is laid out in tables, where an
 * empty expected string stands for a refusal or no result. Small builders make the XML and the PNG
 * data so that a wrong pick shows up in the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/render/Texture.h"
#include "meta/AvatarPicture.h"
#include "meta/GeocodeAnswer.h"
#include "meta/GetCountryPlayer.h"
#include "meta/ScoreBoardAnswer.h"

namespace Korvane::Dashvale {
namespace {

// Flattens the lines to one string, each as index:name|avatar|score with a trailing space, so one
// comparison covers order, place and fields.
std::string Lines(const std::vector<ScoreBoardAnswer::Line>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += std::to_string(l.index) + ":" + l.name + "|" + l.avatar + "|" + l.score + " ";
    return out;
}

TEST(ScoreBoardAnswer, LinesKeepTheirPlaceAndShortLinesAreSkipped) {
    struct Case {
        const char* answer;
        const char* lines;
        int skipped;
    };
    // The index is the line's place in the answer: a blank second line leaves Cid at 2 and is not
    // counted as skipped. Lines with fewer than three fields are counted, a fourth field is
    // dropped, and ";;" is a full line of three empty fields.
    const Case cases[] = {
        {"null", "", 0},
        {"", "", 0},
        {"Ann;Null;900\n\nCid;http://a/p.png;700", "0:Ann|Null|900 2:Cid|http://a/p.png|700 ", 0},
        {"Ann;Null;900\r\nBo;Null;800\r\n", "0:Ann|Null|900 1:Bo|Null|800 ", 0},
        {"Ann\nBo;Null\nCid;Null;7", "2:Cid|Null|7 ", 2},
        {";;\nA;B;C;D", "0:|| 1:A|B|C ", 0},
        {"\n\n\n", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Starts at -1, so Read() has to write the count even when there is nothing to read.
        int skipped = -1;
        EXPECT_EQ(Lines(ScoreBoardAnswer::Read(c.answer, &skipped)), c.lines);
        EXPECT_EQ(skipped, c.skipped);
    }
    EXPECT_TRUE(ScoreBoardAnswer::IsEmpty("null"));
    EXPECT_FALSE(ScoreBoardAnswer::IsEmpty("NULL;x;1"));
}

std::string Geocode(const std::string& status, const std::string& components) {
    return "<?xml version=\"1.0\"?><GeocodeResponse><status>" + status + "</status><result>" + components +
           "</result></GeocodeResponse>";
}
// types goes in as raw markup, so one component can carry several types, as a country does.
std::string Component(const std::string& shortName, const std::string& types) {
    return "<address_component><long_name>x</long_name><short_name>" + shortName + "</short_name>" + types +
           "</address_component>";
}

TEST(GeocodeAnswer, TheCountryIsTheFirstCountryComponentOfTheFirstResultWhenTheStatusIsOk) {
    const std::string country = "<type>country</type><type>political</type>";
    struct Case {
        std::string xml;
        const char* code;  // "" = none
    };
    // A code is exactly two ASCII letters, returned in upper case: "de" gives DE, while GBR and G1
    // give nothing. With two country components the first, FR, wins.
    const Case cases[] = {
        {Geocode("OK", Component("High St", "<type>route</type>") + Component("GB", country)), "GB"},
        {Geocode("OK", Component("de", country)), "DE"},
        {Geocode("OK", Component("FR", country) + Component("GB", country)), "FR"},
        {Geocode("ZERO_RESULTS", Component("GB", country)), ""},
        {Geocode("OK", Component("GB", "<type>route</type>")), ""},
        {Geocode("OK", Component("GBR", country)), ""},
        {Geocode("OK", Component("G1", country)), ""},
        {Geocode("OK", Component("\xc3\x9c"
                                 "K",
                                 country)),
         ""},
        {Geocode("OK", Component("<b>GB</b>", country)), ""},
        {Geocode("OK", ""), ""},
        {"<GeocodeResponse><status>OK</status><result>" + Component("GB", country), ""},  // cut off
        {"not xml at all", ""},
        {"", ""},
        // Only the first result counts.
        {"<GeocodeResponse><status>OK</status><result>" + Component("X", "<type>route</type>") +
             "</result><result>" + Component("GB", country) + "</result></GeocodeResponse>",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(GeocodeAnswer::Country(c.xml).value_or(""), c.code);
    }
}

TEST(GetCountryPlayer, ThePositionGoesOnlyToAnHttpsHostOrThisMachine) {
    struct Case {
        const char* host;
        const char* address;  // "" = refused
    };
    // A trailing slash is not doubled. Plain http passes for the loopback address and localhost,
    // and the whole host is compared, so a name that merely begins with the loopback address is
    // refused.
    const Case cases[] = {
        {"https://maps.example.com",
         "https://maps.example.com/maps/api/geocode/xml?latlng=51.5,-0.125&sensor=true"},
        {"https://maps.example.com/",
         "https://maps.example.com/maps/api/geocode/xml?latlng=51.5,-0.125&sensor=true"},
        {"http://127.0.0.1:8080",
         "http://127.0.0.1:8080/maps/api/geocode/xml?latlng=51.5,-0.125&sensor=true"},
        {"http://localhost", "http://localhost/maps/api/geocode/xml?latlng=51.5,-0.125&sensor=true"},
        {"http://maps.example.com", ""},
        {"http://127.0.0.1.example.com", ""},
        {"ftp://maps.example.com", ""},
        {"https://", ""},
        {"https://maps.example.com/?x=1", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(GetCountryPlayer::GeocodeAddress(c.host, 51.5, -0.125).value_or(""), c.address);
    }
    EXPECT_EQ(GetCountryPlayer::ToCountryCode("English"), "US");
    // A language without a code gives the text Null, not an empty string.
    EXPECT_EQ(GetCountryPlayer::ToCountryCode("German"), "Null");
}

TEST(AvatarPicture, OnlyHttpAndHttpsAddressesAreFetched) {
    for (const char* good : {"http://a.example/p.png", "https://a.example/p.png", "HTTPS://127.0.0.1:9/a"})
        EXPECT_TRUE(AvatarPicture::AddressAllowed(good)) << good;
    for (const char* bad : {"Null", "", "file:///etc/passwd", "ftp://a.example/p.png", "javascript:alert(1)",
                            "data:image/png;base64,AAAA", "http://", "https:///p.png", "http://a b/p.png",
                            "/avatars/1.png", "http://a.example/p\n.png"})
        EXPECT_FALSE(AvatarPicture::AddressAllowed(bad)) << bad;
}

// stb hands the encoded bytes over through this callback; context is the string that collects
// them.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// A PNG whose pixel at (x, y from the top) has red = x, green = y.
std::string Gradient(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            // Coordinates must stay below 256 to fit one byte; the largest picture here is 250
            // high.
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y);
            p[2] = 9;
            p[3] = 255;
        }
    std::string png;
    stbi_write_png_to_func(&Append, &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

TEST(AvatarPicture, TheLowerLeftSquareIsShownAndBadPicturesAreIgnored) {
    struct Case {
        int width, height;
        int shownWidth, shownHeight;
    };
    // 200 x 180 is cut to 128 x 128: columns 0 to 127 and rows 52 to 179 from the top, since 180 -
    // 128 = 52. A side of up to 128 is kept whole, so 64 x 40 is unchanged.
    for (const Case& c : {Case{200, 180, 128, 128}, Case{64, 40, 64, 40}, Case{128, 250, 128, 128}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::optional<engine::Sprite> sprite = AvatarPicture::FromDownload(Gradient(c.width, c.height));
        ASSERT_TRUE(sprite && sprite->texture);
        const engine::Texture& shown = *sprite->texture;
        ASSERT_EQ(shown.width(), c.shownWidth);
        ASSERT_EQ(shown.height(), c.shownHeight);
        // Its top-left pixel is column 0 of the picture's row (height - shown height); its
        // bottom-right one the picture's last row.
        EXPECT_EQ(shown.pixels()[0], 0);
        EXPECT_EQ(shown.pixels()[1], c.height - c.shownHeight);
        const size_t last = shown.pixels().size() - 4;
        EXPECT_EQ(shown.pixels()[last], c.shownWidth - 1);
        EXPECT_EQ(shown.pixels()[last + 1], c.height - 1);
    }
    std::string cut = Gradient(50, 50);
    cut.resize(cut.size() / 2);
    std::string huge = Gradient(50, 50);
    // The picture data stays intact and zeros fill it up to one byte over the limit, so size alone
    // is the reason to refuse it.
    huge.resize(AvatarPicture::kMaxBytes + 1, '\0');
    // A PNG header that claims 100000 × 100000 pixels.
    std::string claims = Gradient(4, 4);
    // The width sits at byte 16 and the height at byte 20, after the 8-byte signature and the
    // chunk's length and type; 0x000186A0 is 100000, high byte first. The explicit length 4 is
    // needed because the bytes begin with a zero.
    for (int at : {16, 20}) claims.replace(static_cast<size_t>(at), 4, std::string("\x00\x01\x86\xA0", 4));
    for (const std::string& bad : {std::string("<html>not found</html>"), cut, huge, claims, std::string()})
        EXPECT_FALSE(AvatarPicture::FromDownload(bad)) << bad.size();
}

}  // namespace
}  // namespace Korvane::Dashvale
