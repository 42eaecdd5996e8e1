#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaTestSupport.h"
#include "engine/platform/Device.h"
#include "meta/SaveLoadData.h"

namespace Korvane::Dashvale {
namespace {

// Index of a character in the alphabet, which is also the shift it stands for as a key character;
// -1 means the alphabet lacks it.
int Pos(char c) {
    for (size_t i = 0; i < SaveLoadData::banKyTu.size(); ++i)
        if (SaveLoadData::banKyTu[i] == c) return static_cast<int>(i);
    return -1;
}

TEST(SaveLoadDataCipher, KeyStreamIsCutRepeatedAndSkipsForeignKeyCharacters) {
    // Expected shifts, one per text character: "abcdefg" under "xyz" runs through x, y, z twice
    // and ends on x, while "ab" uses just the first two characters of a longer key.
    struct Case {
        std::string text, key;
        std::vector<int> shifts;
    };
    const std::vector<Case> cases = {
        {"abcdefg", "xyz", {Pos('x'), Pos('y'), Pos('z'), Pos('x'), Pos('y'), Pos('z'), Pos('x')}},
        {"ab", "Kq;9/", {Pos('K'), Pos('q')}},
        // Foreign key characters are skipped: later shifts move forward, the tail stays 0.
        {"abcd", "a#b ", {Pos('a'), Pos('b'), 0, 0}},
        {"abc", "", {0, 0, 0}},
        {"", "key", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa(c.text, c.key), c.shifts) << c.text << " / " << c.key;
}

// Saved values are checked against their enciphered shadow: the cipher must keep to the key
// stream above character for character, foreign text characters taking their shift unused.
TEST(SaveLoadDataCipher, EveryCharacterIsShiftedByItsPlaceInTheKeyStream) {
    auto shifted = [](char c, int shift) {
        return SaveLoadData::banKyTu[static_cast<size_t>((Pos(c) + shift) % 67)];
    };
    struct Case {
        std::string text, key, expected;
    };
    const std::vector<Case> cases = {
        {"abcdefg",
         "xyz",
         {shifted('a', Pos('x')), shifted('b', Pos('y')), shifted('c', Pos('z')), shifted('d', Pos('x')),
          shifted('e', Pos('y')), shifted('f', Pos('z')), shifted('g', Pos('x'))}},
        {"abcd", "a#b ", {shifted('a', Pos('a')), shifted('b', Pos('b')), 'c', 'd'}},
        {"a b_c", "xyz", {shifted('a', Pos('x')), shifted('b', Pos('z')), shifted('c', Pos('y'))}},
        {"1250", "", "1250"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveLoadData::MaHoaVigenere(c.text, c.key), c.expected) << c.text << " / " << c.key;
        EXPECT_EQ(SaveLoadData::GiaiMaVigenere(c.expected, c.key).size(), c.expected.size());
    }
}

TEST(SaveLoadDataCipher, EnciphersOverTheAlphabetDropsForeignCharactersAndDeciphersBack) {
    const std::string key = "3f9a0";
    for (std::string text : {"0", "001;002;007", "-1500", "a;b;RUN;1;2,5", "1;1;2000", "YES", "Zz.-/,;"}) {
        std::string enciphered = SaveLoadData::MaHoaVigenere(text, key);
        EXPECT_EQ(enciphered.size(), text.size());
        // The one-character text "0" is shifted by the key's first character alone, so this also
        // needs '3' to sit somewhere other than position 0 of the alphabet.
        EXPECT_NE(enciphered, text);
        EXPECT_EQ(SaveLoadData::GiaiMaVigenere(enciphered, key), text);
    }
    // The shift wraps round the end of the alphabet: the last character moved by one gives the first.
    EXPECT_EQ(SaveLoadData::MaHoaVigenere(std::string(1, SaveLoadData::banKyTu.back()),
                                          std::string(1, SaveLoadData::banKyTu[1])),
              std::string(1, SaveLoadData::banKyTu[0]));
    // Characters outside the alphabet produce nothing, so such a value can never verify.
    EXPECT_EQ(SaveLoadData::MaHoaVigenere("a b_c", key).size(), 3u);
    // An empty key yields shifts of 0 throughout, so the text comes back unchanged.
    EXPECT_EQ(SaveLoadData::MaHoaVigenere("abc", "").compare("abc"), 0);
}

class SaveLoadDataStore : public metatest::StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Taken again for each test because the key is static and one test below overwrites it.
        SaveLoadData::UseDeviceKey();
    }
};

TEST_F(SaveLoadDataStore, KeyIsTheStartOfTheDeviceIdentifier) {
    std::string id = engine::Device::Instance().UniqueIdentifier();
    ASSERT_GE(id.size(), 5u);
    EXPECT_EQ(SaveLoadData::khoaBiMat, id.substr(0, 5));
}

TEST_F(SaveLoadDataStore, GuardedValueIsFlushedWithItsShadowAndReadsBackOnlyWhileTheyAgree) {
    SaveLoadData::SaveData("SaveCoin", "1250", true);
    EXPECT_EQ(OnDisk("SaveCoin"), "1250");
    EXPECT_EQ(OnDisk("SaveCoinmh"), SaveLoadData::MaHoaVigenere("1250", SaveLoadData::khoaBiMat));
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "1250");

    // Edited by hand without its partner.
    store().SetString("SaveCoin", "999999");
    // The shadow still enciphers "1250", so the guarded load refuses the new value, while the
    // unguarded load on the next line skips the comparison.
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", false), "999999");

    // A shadow without its value, a value without its shadow, and a foreign character.
    store().DeleteKey("SaveCoin");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
    store().SetString("SaveKey", "7");
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "");
    // The blank is dropped while enciphering, so the shadow has two characters against the value's
    // three.
    SaveLoadData::SaveData("CodeCountry", "U S", true);
    EXPECT_EQ(SaveLoadData::LoadData("CodeCountry", true), "");

    // The same file read under another device's key verifies nothing.
    SaveLoadData::SaveData("SaveSkis", "12", true);
    SaveLoadData::khoaBiMat = "Zq0-x";
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkis", true), "");
}

TEST_F(SaveLoadDataStore, UnguardedValuesAndDeletesGoStraightToDisk) {
    SaveLoadData::SaveData("plain", "text", false);
    EXPECT_EQ(OnDisk("plain"), "text");
    EXPECT_EQ(OnDisk("plainmh"), "<missing>");

    SaveLoadData::SaveData("SaveKey", "4", true);
    SaveLoadData::DeleteVar("SaveKey");
    EXPECT_EQ(OnDisk("SaveKey"), "<missing>");
    EXPECT_EQ(OnDisk("SaveKeymh"), "<missing>");

    SaveLoadData::SaveData("SaveCoin", "1", true);
    SaveLoadData::DeleteAllVar("ignored");
    EXPECT_EQ(OnDisk("SaveCoin"), "<missing>");
    // Saved at the start of this test and never named in the call, so its absence shows that the
    // argument does not limit what is deleted.
    EXPECT_EQ(OnDisk("plain"), "<missing>");
}

}  // namespace
}  // namespace Korvane::Dashvale
