/*
 * Checks the game's translated texts: that each key is filled in for each language, that
 * translations keep the script, markup and rough length they need, and that bad data or indexes
 * fall back predictably. AllEntries flattens the key and table macros into one named list, which
 * the tests over all texts walk, using small UTF-8 helpers to judge characters and width. The
 * tables are shared static state, so the fixture reloads the game's own data before and after each
 * test, and some tests load a temporary folder in between.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "meta/AllLanguages.h"
#include "meta/MetaTestSupport.h"

using Korvane::Dashvale::AllLanguages;

namespace {

// Positions in the language tables. DE, ES and PT fill 3 to 5 and are reached only through the
// loops over languages.
constexpr int EN = 0, RU = 1, FR = 2, SA = 6, JP = 7, KR = 8, CN = 9, VN = 10;

// Pairs a text with its key so that a failure can name the entry to correct.
struct Named {
    std::string name;
    AllLanguages::TextList texts;
};

// Every plain key and every item of every list of lists, by the name a translator sees.
std::vector<Named> AllEntries() {
    std::vector<Named> all;
// The macro turns each key into its name and its member, so menuOn gives {"menuOn",
// AllLanguages::menuOn}. Keys added to the list macros are covered by these tests without an edit
// here. Table items get an index, as in "heroInfoHero[0]", the same form the loader uses when it
// falls back to a name.
#define DV_ENTRY(name) all.push_back({#name, AllLanguages::name});
    DASHVALE_TEXT_KEYS(DV_ENTRY)
#undef DV_ENTRY
#define DV_TABLE_ENTRIES(name, count)                   \
    for (int i = 0; i < AllLanguages::name.size(); ++i) \
        all.push_back({#name "[" + std::to_string(i) + "]", AllLanguages::name[i]});
    DASHVALE_TEXT_TABLES(DV_TABLE_ENTRIES)
#undef DV_TABLE_ENTRIES
    return all;
}

// Keys that read the same in every language: the game's title and the shop's item names.
const std::set<std::string> kSameEverywhere = {
    "notifiTitle", "shopHoverboard", "shopChestBox",   "shopHeadStart",    "shopScoreBooster",
    "shopJetpack", "shopSneaker",    "shopCoinMagnet", "shop2xMultiplier", "shopHoverbike"};

// Turns UTF-8 into code points and expects well-formed input, since it does not check the
// continuation bytes.
std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and
        // pass for ASCII.
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow: 0xE3 is below 0xF0 but not below 0xE0, so two
        // follow.
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // Keeps only the payload bits of the lead byte: five, four or three for one, two or three
        // following bytes. For E3 81 82 the mask is 0x0F, leaving 3; the loop then gives 0xC1 and
        // finally 0x3042.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        // The bound on the size keeps a sequence cut off at the end of the text from reading past
        // it.
        for (int k = 1; k <= extra && i + static_cast<size_t>(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// One character inside one of the ranges is enough, so digits, tags and Latin names may stand
// beside the language's own script. Both ends of a range belong to it.
bool HasAny(const std::string& text, std::initializer_list<std::pair<char32_t, char32_t>> ranges) {
    for (char32_t c : Decode(text))
        for (auto [low, high] : ranges)
            if (c >= low && c <= high) return true;
    return false;
}

constexpr std::pair<char32_t, char32_t> kCyrillic{0x0400, 0x04FF}, kArabic{0x0600, 0x06FF},
    kKana{0x3040, 0x30FF}, kHan{0x4E00, 0x9FFF}, kHangul{0xAC00, 0xD7A3};

// Counts matches that do not overlap, since each search starts behind the last match. The searched
// text must not be empty, or the position would never move on.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// Collects whole opening tags such as "<color=lime>" in their order, so that comparing two lists
// notices a changed colour as well as a lost tag.
std::vector<std::string> ColorTags(const std::string& text) {
    std::vector<std::string> tags;
    for (size_t at = text.find("<color="); at != std::string::npos; at = text.find("<color=", at + 1))
        tags.push_back(text.substr(at, text.find('>', at) - at + 1));
    return tags;
}

// Columns a label needs: CJK and Hangul take two.
size_t Width(const std::string& text) {
    // The first wide range runs from CJK punctuation through kana and ideographs to the last
    // Hangul syllable, the second covers fullwidth forms. Three kana therefore need 6 columns,
    // while "Coin" needs 4.
    size_t width = 0;
    for (char32_t c : Decode(text))
        width += (c >= 0x3000 && c <= 0xD7A3) || (c >= 0xFF00 && c <= 0xFFEF) ? 2 : 1;
    return width;
}

// Gives failure messages the captured log, one line each.
std::string Joined(const std::vector<testsupport::LogCapture::Line>& lines) {
    std::string all;
    for (const auto& line : lines) all += line.text + "\n";
    return all;
}

// Every test starts from, and leaves behind, the game's own data.
class AllLanguagesTest : public ::testing::Test {
  protected:
    void SetUp() override { AllLanguages::Load(AllLanguages::AssetsFolder()); }
    // Tests that load a temporary folder leave its texts in the shared tables, so the real data
    // has to be loaded again.
    void TearDown() override { AllLanguages::Load(AllLanguages::AssetsFolder()); }
};

TEST_F(AllLanguagesTest, EveryKeyHasATextInEveryLanguage) {
    // The capture must exist before Load runs, or the loader's messages would be missed.
    metatest::LogCapture log;
    ASSERT_TRUE(AllLanguages::Load(AllLanguages::AssetsFolder())) << Joined(log.lines);
    EXPECT_TRUE(log.lines.empty()) << Joined(log.lines);

    // Counts the keys by expanding the list macro once more. The expected totals are fixed here,
    // so adding or removing a key or an item means changing them too.
    int plainKeys = 0;
#define DV_COUNT(name) ++plainKeys;
    DASHVALE_TEXT_KEYS(DV_COUNT)
#undef DV_COUNT
    EXPECT_EQ(plainKeys, 156);
    EXPECT_EQ(AllLanguages::heroInfoHero.size(), 7);
    EXPECT_EQ(AllLanguages::heroInfoHoverboard.size(), 10);
    EXPECT_EQ(AllLanguages::shopPackage.size(), 3);
    EXPECT_EQ(AllLanguages::otherNameItemBonus.size(), 5);
    EXPECT_EQ(AllLanguages::otherInfoItemBonus.size(), 5);

    for (const Named& e : AllEntries())
        for (int l = 0; l < AllLanguages::languageCount; ++l) {
            EXPECT_FALSE(e.texts[l].empty()) << e.name << " " << AllLanguages::listLangShort[l];
            // A missing text falls back to its key name, which is not empty, so the check for
            // emptiness alone would let it through.
            EXPECT_NE(e.texts[l], e.name) << "the key name stands in for a missing text";
        }
    // The lookup by name reaches the same tables as the members.
    EXPECT_EQ(AllLanguages::Get("menuTapToPlay", JP), AllLanguages::menuTapToPlay[JP]);
    EXPECT_EQ(AllLanguages::Get("heroInfoHoverboard", 3, KR), AllLanguages::heroInfoHoverboard[3][KR]);
    EXPECT_EQ(AllLanguages::Get("notifiContent", VN), AllLanguages::notifiContent[VN]);
}

TEST_F(AllLanguagesTest, QuotedEnglishTextsStandAsWritten) {
    // These texts are compared character for character, line breaks and tags included, so any
    // rewording of the English data has to be repeated here.
    const std::vector<std::pair<AllLanguages::TextList, std::string>> quoted = {
        {AllLanguages::menuTapToPlay, "Tap to play"},
        {AllLanguages::menuNoteMissions,
         "While running, you will see different items on your way. Pick them up, if you collect the "
         "neccessary "
         "number, you will be rewarded with the gift as shown above."},
        {AllLanguages::menuCompititor, "COMPETITOR\n(Need to reset)"},
        {AllLanguages::playWinXTimes, "WIN ? TIMES"},
        {AllLanguages::playUseHoverboard, "Double tap to\nuse <color=lime>HOVERBOARD</color>"},
        {AllLanguages::shopNotEnough, "Not enough coin"},
        {AllLanguages::shopMaxLevel, "Maximum level"},
        {AllLanguages::shopDetailUpgrades, "Increase time to use"},
        {AllLanguages::heroInfoHero[0],
         "Name: Max\nMale\nEuropian\n14 years old\nHeight: 145 cm\nWeight: 45 kg\nHobbies: Parkour"},
        {AllLanguages::otherNameItemBonus[0], "COIN PACKAGE"},
        {AllLanguages::otherNameItemBonus[1], "KEY PACKAGE"},
        {AllLanguages::otherNameItemBonus[2], "HOVERBOARD"},
        {AllLanguages::otherNameItemBonus[3], "HEADSTART"},
        {AllLanguages::otherNameItemBonus[4], "SCOREBOOSTER"},
        {AllLanguages::notifiContent, "You can be the best! Hurry back and put your skills at test!"},
        {AllLanguages::shopTotal, "Total:"},
        {AllLanguages::shopUseRight, "Use right after purchase"},
        {AllLanguages::menuPleaseWait, "Please wait!"},
        {AllLanguages::otherTapOpen, "Tap to open!"},
        {AllLanguages::otherTapContinue, "Tap to continue"},
        {AllLanguages::otherNewHighScore, "NEW HIGH SCORE"},
        {AllLanguages::heroSelected, "SELECTED"},
        {AllLanguages::heroUnlocked, "UNLOCKED"},
        {AllLanguages::heroNotEnough, "NOT ENOUGH"},
        {AllLanguages::playSetting, "SETTINGS"},
        {AllLanguages::playGoHome, "HOME"},
        {AllLanguages::playStartIn, "Resume in"},
        {AllLanguages::topLoading, "Loading"},
    };
    for (const auto& [texts, english] : quoted) EXPECT_EQ(texts[EN], english);
    // The results page builds "GET 10000 COINS IMMEDIATELY" from two keys.
    EXPECT_EQ(AllLanguages::topNoteGetStart[EN] + " 10000 " + AllLanguages::topNoteGetEnd[EN],
              "GET 10000 COINS IMMEDIATELY");
    // The title must match in Vietnamese too, which is why the test of item names leaves it out.
    for (int l = 0; l < AllLanguages::languageCount; ++l)
        EXPECT_EQ(AllLanguages::notifiTitle[l], AllLanguages::gameName)
            << "the reminder's title is the game's name";
}

TEST_F(AllLanguagesTest, ItemNamesStayEnglishExceptInVietnamese) {
    for (const Named& e : AllEntries()) {
        if (!kSameEverywhere.count(e.name) || e.name == "notifiTitle") continue;
        // Stops short of VN, which is the last language, so RU to CN must repeat the English name
        // and only Vietnamese must differ.
        for (int l = RU; l < VN; ++l) EXPECT_EQ(e.texts[l], e.texts[EN]) << e.name << " " << l;
        EXPECT_NE(e.texts[VN], e.texts[EN]) << e.name;
    }
}

TEST_F(AllLanguagesTest, PlaceholdersTagsAndLineBreaksSurviveTranslation) {
    for (const Named& e : AllEntries()) {
        // English serves as the pattern: "WIN ? TIMES" holds one question mark, so each
        // translation must hold exactly one as well.
        const std::string& english = e.texts[EN];
        for (int l = RU; l < AllLanguages::languageCount; ++l) {
            const std::string& text = e.texts[l];
            const std::string where = e.name + " " + std::string(AllLanguages::listLangShort[l]);
            EXPECT_EQ(Count(text, "?"), Count(english, "?")) << where << ": the number goes where \"?\" is";
            // Compares the tags in order and with their colours, so swapping two differently
            // coloured tags fails too.
            EXPECT_EQ(ColorTags(text), ColorTags(english)) << where;
            EXPECT_EQ(Count(text, "</color>"), Count(english, "</color>")) << where;
            EXPECT_EQ(Count(text, "\n"), Count(english, "\n")) << where << ": the layout counts on its lines";
        }
    }
}

TEST_F(AllLanguagesTest, EachLanguageIsWrittenInItsOwnScript) {
    for (const Named& e : AllEntries()) {
        if (kSameEverywhere.count(e.name)) continue;
        EXPECT_TRUE(HasAny(e.texts[RU], {kCyrillic})) << e.name << " RU: " << e.texts[RU];
        EXPECT_TRUE(HasAny(e.texts[SA], {kArabic})) << e.name << " SA: " << e.texts[SA];
        // Kana or Han alone will do, because a short Japanese label may be written entirely in
        // kanji.
        EXPECT_TRUE(HasAny(e.texts[JP], {kKana, kHan})) << e.name << " JP: " << e.texts[JP];
        EXPECT_TRUE(HasAny(e.texts[KR], {kHangul})) << e.name << " KR: " << e.texts[KR];
        EXPECT_TRUE(HasAny(e.texts[CN], {kHan})) << e.name << " CN: " << e.texts[CN];
        // Han characters also occur in Japanese, so finding them does not prove a text Chinese.
        // Kana or Hangul in this slot points to a text from another language.
        EXPECT_FALSE(HasAny(e.texts[CN], {kKana, kHangul})) << e.name << " CN: " << e.texts[CN];
    }
}

TEST_F(AllLanguagesTest, TranslationsAreNotCopiesOfTheEnglish) {
    // Loanwords that really are the same word in some languages.
    const std::set<std::string> loanwords = {
        "menuMissions", "menuShop",     "menuOnline",     "playBonus",
        "topScore",     "shopUpgrades", "heroHoverboard", "otherNameItemBonus[2]"};
    for (const Named& e : AllEntries()) {
        // The exemption goes by entry name and covers all languages, so a loanword may equal the
        // English anywhere. Only item 2 of otherNameItemBonus is exempt; the other items must
        // differ.
        if (kSameEverywhere.count(e.name) || loanwords.count(e.name)) continue;
        for (int l = RU; l < AllLanguages::languageCount; ++l)
            EXPECT_NE(e.texts[l], e.texts[EN]) << e.name << " " << AllLanguages::listLangShort[l];
    }
}

TEST_F(AllLanguagesTest, TextsStayCloseToTheLengthOfTheEnglish) {
    // Labels are laid out for the English texts on a 480-wide portrait screen.
    for (const Named& e : AllEntries()) {
        // "Tap to play" is 11 columns wide and allows 2 * 11 + 12 = 34, or 17 wide characters. The
        // fixed 12 gives very short labels room: a text of 2 columns may grow to 16.
        const size_t limit = 2 * Width(e.texts[EN]) + 12;
        for (int l = RU; l < AllLanguages::languageCount; ++l)
            EXPECT_LE(Width(e.texts[l]), limit)
                << e.name << " " << AllLanguages::listLangShort[l] << ": " << e.texts[l];
    }
}

TEST_F(AllLanguagesTest, IndexesOutsideTheTablesFallBack) {
    // Tries an index below the table, the first one past its end and one far beyond.
    for (int bad : {-1, AllLanguages::languageCount, 999}) {
        EXPECT_EQ(AllLanguages::menuTapToPlay[bad], "Tap to play");
        EXPECT_EQ(AllLanguages::heroInfoHero[0][bad], AllLanguages::heroInfoHero[0][EN]);
        EXPECT_EQ(AllLanguages::listFontLangA[bad], AllLanguages::listFontLangA[EN]);
    }
    // Seven heroes use items 0 to 6, so 7 is the first one outside. A bad item gives an empty
    // text, whereas a bad language gives the English one.
    EXPECT_EQ(AllLanguages::heroInfoHero[7][EN], "");
    EXPECT_EQ(AllLanguages::heroInfoHoverboard[-1][FR], "");
    EXPECT_EQ(AllLanguages::Get("shopPackage", 3, EN), "");
    // An unknown key comes back as its own name. The same happens when a key is asked for in the
    // wrong form, with or without an item.
    EXPECT_EQ(AllLanguages::Get("noSuchKey", EN), "noSuchKey");
    EXPECT_EQ(AllLanguages::Get("heroInfoHero", EN), "heroInfoHero") << "a list of lists needs its item";
    EXPECT_EQ(AllLanguages::Get("menuTapToPlay", 0, EN), "menuTapToPlay") << "a plain key has no items";
}

TEST_F(AllLanguagesTest, BrokenDataFallsBackToEnglishOrTheKeyAndIsReportedOnce) {
    metatest::TempDir dir;
    std::filesystem::create_directory(dir.File("lang"));
    // The stream is a temporary, so the file is written out and closed at the end of the
    // statement, before Load reads it. Its entries cover a missing language, an unknown code, a
    // number in place of a text, a short list and an unknown key.
    std::ofstream(dir.File("lang/a.json")) << R"({
        "menuTapToPlay": {"EN": "Tap!", "FR": "Touchez !"},
        "menuOn": {"EN": "On", "XX": "Huh", "RU": 5},
        "heroInfoHero": [{"EN": "Max"}],
        "menuTapToPlayy": {"EN": "typo"}
    })";
    // The closing braces are left out on purpose so that this file cannot be parsed, while a.json
    // beside it can.
    std::ofstream(dir.File("lang/b.json")) << R"({"menuOff": {"EN": "Off")";

    metatest::LogCapture log;
    // Load reports failure, yet the usable entries from a.json are still in place, as the next
    // checks show.
    EXPECT_FALSE(AllLanguages::Load(dir.File("")));
    EXPECT_EQ(AllLanguages::menuTapToPlay[FR], "Touchez !");
    EXPECT_EQ(AllLanguages::menuTapToPlay[JP], "Tap!") << "English stands in for a missing language";
    EXPECT_EQ(AllLanguages::menuOn[RU], "On") << "a value that is not a text counts as missing";
    EXPECT_EQ(AllLanguages::menuOff[EN], "menuOff") << "without English the key name is shown";
    EXPECT_EQ(AllLanguages::heroInfoHero[0][KR], "Max");
    // The file supplies only item 0, so item 1 shows its name with its index.
    EXPECT_EQ(AllLanguages::heroInfoHero[1][EN], "heroInfoHero[1]");

    EXPECT_TRUE(log.AnyContains("b.json is not valid JSON"));
    EXPECT_TRUE(log.AnyContains("menuTapToPlayy is not a text key"));
    EXPECT_TRUE(log.AnyContains("unknown language code \"XX\""));
    EXPECT_TRUE(log.AnyContains("heroInfoHero has 1 items, 7 expected"));
    int tapToPlayLines = 0;
    for (const auto& line : log.lines)
        if (line.text.find("menuTapToPlay has no") != std::string::npos) {
            ++tapToPlayLines;
            // The file gives EN and FR, so the other nine languages must be listed, in table
            // order.
            EXPECT_NE(line.text.find("RU, DE, ES, PT, SA, JP, KR, CN, VN"), std::string::npos) << line.text;
        }
    EXPECT_EQ(tapToPlayLines, 1) << "one line per key, naming every missing language";
    EXPECT_TRUE(log.AnyContains("more problems")) << "a broken file does not flood the log";

    // The count is taken after loading. JP is missing for this key, so a lookup that reported its
    // fallback would raise it.
    const size_t reported = log.lines.size();
    for (int i = 0; i < 3; ++i) (void)AllLanguages::menuTapToPlay[JP];
    EXPECT_EQ(log.lines.size(), reported) << "lookups do not report again";
}

TEST_F(AllLanguagesTest, AMissingFolderShowsKeyNamesAndSaysSoOnce) {
    metatest::TempDir dir;
    metatest::LogCapture log;
    // The folder exists but has no lang folder inside it, and that must give one message rather
    // than one for each key.
    EXPECT_FALSE(AllLanguages::Load(dir.File("")));
    EXPECT_EQ(AllLanguages::menuTapToPlay[EN], "menuTapToPlay");
    EXPECT_EQ(AllLanguages::otherInfoItemBonus[4][SA], "otherInfoItemBonus[4]");
    // ASSERT guards the access to the first line below.
    ASSERT_EQ(log.lines.size(), 1u) << Joined(log.lines);
    EXPECT_NE(log.lines[0].text.find("no text files"), std::string::npos);
}

TEST_F(AllLanguagesTest, TheAssetsFolderComesFromTheEnvironmentFirst) {
    const char* before = std::getenv("DASHVALE_ASSETS");
    // The value is copied because a later setenv may invalidate the pointer from getenv.
    // Afterwards the pointer only tells whether the variable was set at all.
    const std::string saved = before ? before : "";
    metatest::TempDir dir;
    std::filesystem::create_directory(dir.File("lang"));

    ::setenv("DASHVALE_ASSETS", dir.File("").c_str(), 1);
    // Compares the folders themselves, not their spelling, so a trailing separator makes no
    // difference.
    EXPECT_TRUE(std::filesystem::equivalent(AllLanguages::AssetsFolder(), dir.File("")));
    ::setenv("DASHVALE_ASSETS", dir.File("nowhere").c_str(), 1);
    // A wrong setting falls through to the data beside the executable or in the source tree.
    const std::string found = AllLanguages::AssetsFolder();
    // Looks for a real data file, since a folder that merely exists would prove little.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(found) / "lang" / "menu.json")) << found;

    // An unset variable and an empty one both give an empty saved text, so the pointer decides
    // between restoring and removing. The checks above use EXPECT because a failed ASSERT would
    // return before this point and leave the variable changed for later tests.
    if (before)
        ::setenv("DASHVALE_ASSETS", saved.c_str(), 1);
    else
        ::unsetenv("DASHVALE_ASSETS");
}

TEST_F(AllLanguagesTest, FontsFollowTheScriptOfEachLanguage) {
    // List A holds the bold fonts and list B the regular ones. English, Russian and Vietnamese
    // share Noto Sans, while Arabic and the CJK languages have fonts of their own.
    EXPECT_EQ(AllLanguages::listFontLangA[EN], "Noto Sans Bold");
    EXPECT_EQ(AllLanguages::listFontLangB[RU], "Noto Sans");
    EXPECT_EQ(AllLanguages::listFontLangA[SA], "Noto Sans Arabic Bold");
    EXPECT_EQ(AllLanguages::listFontLangB[SA], "Noto Sans Arabic");
    EXPECT_EQ(AllLanguages::listFontLangA[JP], "Noto Sans CJK JP Bold");
    EXPECT_EQ(AllLanguages::listFontLangB[KR], "Noto Sans CJK KR");
    EXPECT_EQ(AllLanguages::listFontLangA[CN], "Noto Sans CJK SC Bold");
    EXPECT_EQ(AllLanguages::listFontLangB[VN], "Noto Sans");

    // Slots follow the language indexes: 0 is EN, 1 is RU and is left empty, 2 is FR. Languages
    // from 3 on are not given at all.
    AllLanguages::listFontLangA.Assign({"Scene Title", "", "Scene French"});
    EXPECT_EQ(AllLanguages::listFontLangA[EN], "Scene Title");
    EXPECT_EQ(AllLanguages::listFontLangA[RU], "Noto Sans Bold") << "an empty slot keeps the default";
    EXPECT_EQ(AllLanguages::listFontLangA[FR], "Scene French");
    EXPECT_EQ(AllLanguages::listFontLangA[JP], "Noto Sans CJK JP Bold") << "a short list keeps the rest";
    EXPECT_EQ(AllLanguages::listFontLangB[EN], "Noto Sans") << "the two lists are separate";
    // An empty list brings back the defaults, which also keeps the scene's font names out of later
    // tests.
    AllLanguages::listFontLangA.Assign({});
    EXPECT_EQ(AllLanguages::listFontLangA[EN], "Noto Sans Bold");
}

}  // namespace
