#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

// Every text key of the game, in table order. Each is one text per language; the data files
// (assets/lang/*.json) give them by these names. Kept as one list so that the members below,
// the loader and the lookup by name can never disagree.
// clang-format off
#define DASHVALE_TEXT_KEYS(X)                                                                      \
    X(menuWaitMoment) X(menuTapToPlay) X(menuGetFree) X(menuOn) X(menuOff) X(menuLow)              \
    X(menuMedium) X(menuHigh) X(menuFriend) X(menuCountry) X(menuApply) X(menuCancel)              \
    X(menuUpVideo) X(menuMissions) X(menuChallenge) X(menuTitleMissions) X(menuTitleChallenge)     \
    X(menuNoMissions) X(menuNoChallenge) X(menuNoteMissions) X(menuNoteChallenge) X(menuTopRun)   \
    X(menuHero) X(menuShop) X(menuOnline) X(menuPlay) X(menuGetHoverboard) X(menuGetKeys)          \
    X(menuShare) X(menuButtonShare) X(menuNoteShare) X(menuInvite) X(menuButtonInvite)             \
    X(menuNoteInvite) X(menuFindOpponents) X(menuRate) X(menuButtonRate) X(menuNoteRate)           \
    X(menuNoteHoverboard) X(menuNoteKeys) X(menuPleaseWait) X(menuClickView) X(menuSetting)        \
    X(menuLanguage) X(menuBGMusic) X(menuActionSound) X(menuLevelEffect) X(menuSkyEffect)          \
    X(menuSensitivity) X(menuSpeedJump) X(menuCompititor) X(menuCurvedWorld)                       \
    X(menuPrivacyPolicy) X(menuQuitGame) X(menuInforDetail) X(menuInforStart) X(menuInforEnd)      \
    X(menuMessageInvite) X(menuTitleInvite)                                                        \
    X(playBonus) X(playRoad) X(playWinTop) X(playLoseTop) X(playWinDown) X(playLoseDown)           \
    X(playYouWin) X(playYouLose) X(playCoins) X(playWinXTimes) X(playBonusTitle)                   \
    X(playBonusButton) X(playBonusContent) X(playHighScore) X(playSwipeLeft) X(playSwipeRight)     \
    X(playSwipeUp) X(playSwipeDown) X(playUseHoverboard) X(playUseHoverbike) X(playBeginMove)      \
    X(playSaveMe) X(playSetting) X(playGoHome) X(playStartIn) X(playKeyNeed)                       \
    X(heroCharacters) X(heroHoverboard) X(heroNotEnough) X(heroSelected) X(heroUnlocked)           \
    X(topScore) X(topNoName) X(topDoubleCoin) X(topLoading) X(topTopFriend) X(topTopCountry)       \
    X(topTopWorld) X(topTopMultiplayer) X(topLoginFacebook) X(topNoteGetStart) X(topNoteGetEnd)    \
    X(shopButtonBuy) X(shopBuyItem) X(shopUpgrades) X(shopBuyCoin) X(shopBuyKey) X(shopSingleUse)  \
    X(shopTotal) X(shopUseRight) X(shopNotEnough) X(shopMaxLevel) X(shopMaxNumber)                 \
    X(shopStartPurchase) X(shopEndCoinPurchase) X(shopEndKeysPurchase) X(shopHoverboard)           \
    X(shopChestBox) X(shopHeadStart) X(shopScoreBooster) X(shopJetpack) X(shopSneaker)             \
    X(shopCoinMagnet) X(shop2xMultiplier) X(shopHoverbike) X(shopDetailUpgrades)                   \
    X(shopDetailHoverboard) X(shopDetailChestbox) X(shopDetailHeadstart) X(shopDetailScoreBooster) \
    X(otherNewHighScore) X(otherTapContinue) X(otherTapOpen) X(notifiTitle) X(notifiContent)     \
    X(depositTitle) X(depositCard) X(depositContact) X(depositSandbox) X(depositPageOpen)      \
    X(cardTitle) X(cardNumber) X(cardValidThru) X(cardCvc) X(cardFirstName) X(cardLastName)       \
    X(cardEmail) X(cardConfirm) X(cardCvcHint) X(cardErrorNumber) X(cardErrorDate)                \
    X(cardErrorYearDigits) X(cardErrorYear) X(cardErrorCvc) X(cardErrorFirstName)                 \
    X(cardErrorLastName) X(cardErrorEmail)

// The lists of lists: (name, number of items). Indexed by item first, then by language.
#define DASHVALE_TEXT_TABLES(X)                                    \
    X(heroInfoHero, 7) X(heroInfoHoverboard, 10) X(shopPackage, 3) \
    X(otherNameItemBonus, 5) X(otherInfoItemBonus, 5)
// clang-format on

namespace Korvane::Dashvale {

// Every text the player sees, in each of the eleven languages, and the two fonts of each
// language. Lookups read like the rest of the game: AllLanguages::menuTapToPlay[indexLanguage],
// AllLanguages::heroInfoHero[noteHero][indexLanguage], AllLanguages::listFontLangA[indexLanguage].
//
// The texts are read once, on the first lookup, from the *.json files of the "lang" folder of
// AssetsFolder(). A missing folder, a malformed file or a missing entry is logged once, naming
// the key and the language, and the English text (or, without one, the key name) stands in:
// a lookup never fails. Lookups return references into tables that live for the whole process,
// so they cost no allocation. Main thread only.
class AllLanguages {
  public:
    static constexpr int languageCount = 11;

    // One key: a text per language. An index outside the language table gives English.
    class TextList {
      public:
        const std::string& operator[](int language) const;
        static constexpr int size() { return languageCount; }

      private:
        friend class AllLanguages;
        constexpr explicit TextList(int entry) : entry_(entry) {}
        int entry_;
    };

    // A list of lists. An item outside the list gives empty texts (and is logged once).
    class TextTable {
      public:
        TextList operator[](int item) const;
        constexpr int size() const { return count_; }

      private:
        friend class AllLanguages;
        constexpr TextTable(int table, int first, int count) : table_(table), first_(first), count_(count) {}
        int table_;
        int first_;
        int count_;
    };

    // A font name per language, as the font library names its faces ("Noto Sans Arabic Bold").
    // Until the scene assigns its own, each language has the Noto family of its script.
    class FontList {
      public:
        // An index outside the language table gives English's font.
        const std::string& operator[](int language) const;
        static constexpr int size() { return languageCount; }
        // The scene's fonts, by language index; an empty or missing entry keeps the default.
        void Assign(std::vector<std::string> fonts);

      private:
        friend class AllLanguages;
        enum class Role { titles, notes };
        constexpr explicit FontList(Role role) : role_(role) {}
        Role role_;
        std::vector<std::string> assigned_;
    };

    // The language table: display name, saved code, whether it may be chosen.
    static constexpr std::array<std::string_view, languageCount> listLanguage{
        "English", "Русский", "Français", "Deutsche", "Español",   "Português",
        "عربى",    "日本語",  "한국어",   "中文",     "Tiếng Việt"};
    static constexpr std::array<std::string_view, languageCount> listLangShort{
        "EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};
    static constexpr std::array<bool, languageCount> listSupport{true, true, true, true, true, true,
                                                                 true, true, true, true, true};
    static constexpr std::string_view gameName = "Dashvale";

#define DASHVALE_DECLARE_TEXT(name) static const TextList name;
    DASHVALE_TEXT_KEYS(DASHVALE_DECLARE_TEXT)
#undef DASHVALE_DECLARE_TEXT
#define DASHVALE_DECLARE_TABLE(name, count) static const TextTable name;
    DASHVALE_TEXT_TABLES(DASHVALE_DECLARE_TABLE)
#undef DASHVALE_DECLARE_TABLE

    // Font A: titles, values, buttons and short labels. Font B: longer notes.
    static FontList listFontLangA;
    static FontList listFontLangB;

    // Lookup by key name, for scenario dumps and tools (allocates: not for per-frame use).
    // An unknown key gives the key itself, logged once.
    static std::string Get(std::string_view key, int language);
    static std::string Get(std::string_view key, int item, int language);

    // Where the game's data lives: the shipped assets' root (engine::AssetReader::FindRoot,
    // "" on a phone, where asset paths are relative to the APK's assets).
    static std::string AssetsFolder();

    // Reads the texts of assetsFolder/lang again, replacing the tables in place (tools and tests;
    // the game never needs it). True when every key had every language.
    static bool Load(const std::string& assetsFolder);

    AllLanguages() = delete;

  private:
    enum class KeyIndex : int {
#define DASHVALE_KEY_ENUM(name) name,
        DASHVALE_TEXT_KEYS(DASHVALE_KEY_ENUM)
#undef DASHVALE_KEY_ENUM
            count
    };
    enum class TableIndex : int {
#define DASHVALE_TABLE_ENUM(name, count) name,
        DASHVALE_TEXT_TABLES(DASHVALE_TABLE_ENUM)
#undef DASHVALE_TABLE_ENUM
            count
    };
    static constexpr int keyCount = static_cast<int>(KeyIndex::count);
    static constexpr int tableCount = static_cast<int>(TableIndex::count);
    static constexpr std::array<int, tableCount> tableItems{
#define DASHVALE_TABLE_ITEMS(name, count) count,
        DASHVALE_TEXT_TABLES(DASHVALE_TABLE_ITEMS)
#undef DASHVALE_TABLE_ITEMS
    };
    // Tables follow the plain keys in one run of entries.
    static constexpr int FirstEntry(TableIndex table) {
        int first = keyCount;
        for (int t = 0; t < static_cast<int>(table); ++t) first += tableItems[static_cast<size_t>(t)];
        return first;
    }
    static constexpr TextTable MakeTable(TableIndex table) {
        return TextTable(static_cast<int>(table), FirstEntry(table), tableItems[static_cast<size_t>(table)]);
    }

    static const std::string& Text(int entry, int language);
    static void ReportItemOutOfRange(int table, int item);
    static const std::string& DefaultFont(bool titles, int language);
};

#define DASHVALE_DEFINE_TEXT(name)                              \
    inline constexpr AllLanguages::TextList AllLanguages::name{ \
        static_cast<int>(AllLanguages::KeyIndex::name)};
DASHVALE_TEXT_KEYS(DASHVALE_DEFINE_TEXT)
#undef DASHVALE_DEFINE_TEXT
#define DASHVALE_DEFINE_TABLE(name, count)                        \
    inline constexpr AllLanguages::TextTable AllLanguages::name = \
        AllLanguages::MakeTable(AllLanguages::TableIndex::name);
DASHVALE_TEXT_TABLES(DASHVALE_DEFINE_TABLE)
#undef DASHVALE_DEFINE_TABLE

inline constinit AllLanguages::FontList AllLanguages::listFontLangA{AllLanguages::FontList::Role::titles};
inline constinit AllLanguages::FontList AllLanguages::listFontLangB{AllLanguages::FontList::Role::notes};

}  // namespace Korvane::Dashvale
