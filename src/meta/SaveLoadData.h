#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Dashvale {

// The preference-store wrapper of the saved progress. A guarded value is written together with
// an enciphered shadow copy under its key + "mh"; it reads back only while the shadow still
// deciphers to it, so a value edited by hand (or a store copied from another device, whose key
// differs) reads as missing and the caller falls back to its default.
//
// This is tamper evidence against casual edits, not secrecy: the values themselves are stored in
// the clear.
class SaveLoadData {
  public:
    SaveLoadData() = delete;

    static constexpr std::string_view kShadowSuffix = "mh";

    // The cipher key. It starts as a fixed text and is replaced by the device key (UseDeviceKey)
    // before the first guarded value is read or written.
    static inline std::string khoaBiMat = "Rk4wQz";
    // The 26 upper-case and 26 lower-case letters, the ten digits and "-/;,." in a fixed
    // scrambled order. Changing the order makes every stored shadow fail to verify.
    static constexpr std::array<char, 67> banKyTu = {
        'q', 'M', '7', 'z', 'E', ';', 'b', 'T', '2', 'x', 'K', 'g', 'U', '.', 'r', 'A', 'w',
        '5', 'N', 'f', 'J', 'o', 'S', '0', 'h', 'D', ',', 'y', 'L', '8', 'c', 'V', 'n', 'G',
        '3', 'p', 'Z', 'i', 'B', '-', 'k', 'Q', '9', 'e', 'W', 'u', 'H', '1', 'C', 'm', 'Y',
        '/', 'a', 'X', '6', 'v', 'O', 'j', 'F', '4', 's', 'R', 'd', 'I', 'P', 'l', 't'};

    // Sets khoaBiMat to the first five characters of the device's unique identifier; without a
    // usable identifier the current key stays and the failure is logged. The load does this
    // first; a guarded read or write that comes earlier (or after the store was moved to another
    // file) does it itself, because a value written under the fixed key would never verify after
    // the next launch.
    static void UseDeviceKey();

    static void SaveData(std::string_view varName, std::string_view data, bool MaHoa);
    static std::string LoadData(std::string_view varName, bool MaHoa);
    static void DeleteVar(std::string_view varName);
    // Clears the whole store; the argument is not used.
    static void DeleteAllVar(std::string_view varName);

    static std::string MaHoaVigenere(std::string_view banro, std::string_view khoa);
    static std::string GiaiMaVigenere(std::string_view banma, std::string_view khoa);
    static std::vector<int> ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa);

    // Plain integer values, which bypass the cipher. SetInt does not flush: callers batch a few
    // and then call Flush.
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static void Flush();

  private:
    static int PositionOf(char c);
    static std::string Shift(std::string_view text, std::string_view khoa, int direction);
    static void EnsureDeviceKey();
    // The store file the device key was taken for.
    static inline std::string keyedStore_;
};

}  // namespace Korvane::Dashvale
