/*
 * Fills the static fields of Modules from the values stored through SaveLoadData, with a default
 * for whatever comes back empty. Run drives the steps in a fixed order, because some of them
 * prepare or override what others read. Plain values pass through Text, which picks between stored
 * text and default, and Number or Thousandths then converts them, while Numbers splits records
 * joined by semicolons. Two steps also write to the store: the layout version check and the new
 * day check.
 */
#include "meta/ProgressLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "meta/AllLanguages.h"
#include "meta/Modules.h"
#include "meta/SaveLoadData.h"
#include "meta/TextSplit.h"

namespace Korvane::Dashvale {
namespace {

// These names must match the keys LoadTerrain reads: a key missing here would bring its value from
// the old layout into the new one.
constexpr std::string_view kTerrainKeysClearedByUpdate[] = {"SaveIndexTypeTerrain", "SaveIndexRunTerrain",
                                                            "SavePointRunTerrain", "SaveCodeRunTerrain"};

// The numbers of a ";"-joined record; fields it lacks read as 0 (reported once per load).
std::vector<int> Numbers(std::string_view key, const std::string& text, size_t count) {
    std::vector<std::string> fields = SplitText(text, ';');
    if (fields.size() < count)
        engine::Log::Warning("Saved progress: \"" + std::string(key) + "\" has fewer than " +
                             std::to_string(count) + " fields; the missing ones read as 0");
    // Starting from zeros keeps the result at exactly `count` entries, so callers can index it
    // without a check. With a count of 3, "4;7" gives 4, 7, 0, and fields past the third are
    // ignored.
    std::vector<int> numbers(count, 0);
    for (size_t i = 0; i < count && i < fields.size(); ++i) numbers[i] = Modules::IntParseFast(fields[i]);
    return numbers;
}

}  // namespace

void ProgressLoader::Run() {
    // The key is set before the first LoadData call, since all later steps read through it.
    SaveLoadData::UseDeviceKey();
    LoadTotals();
    LoadLanguage();
    LoadSettings();
    // Must come before LoadTerrain, which then finds the deleted keys empty and falls back to its
    // defaults.
    ClearTerrainAfterUpdate();
    LoadTerrain();
    std::string guide = SaveLoadData::LoadData("SaveGameGuide", true);
    Modules::gameGuide = guide.empty() ? "YES" : guide;
    // Must follow LoadSettings: on a new day it replaces the invite limit loaded there, and in the
    // reverse order the stored limit would overwrite the fresh one.
    CheckNewDay();
    LoadRecords();
}

std::string ProgressLoader::Text(std::string_view key, std::string_view defaultText) {
    std::string value = SaveLoadData::LoadData(key, true);
    return value.empty() ? std::string(defaultText) : value;
}

int ProgressLoader::Number(std::string_view key, std::string_view defaultText) {
    return Modules::IntParseFast(Text(key, defaultText));
}

// Reads a fraction stored as a whole number of thousandths. The sign is removed before parsing and
// put back afterwards, so "-1250" is parsed as 1250 and returned as -1.25. The "0" default
// guarantees that front() has a character to read.
float ProgressLoader::Thousandths(std::string_view key) {
    std::string text = Text(key, "0");
    if (text.front() != '-') return static_cast<float>(Modules::IntParseFast(text)) / 1000.0f;
    std::erase(text, '-');
    return -static_cast<float>(Modules::IntParseFast(text)) / 1000.0f;
}

// The defaults here replace the initial values in Modules, so a player with nothing saved starts
// with 0 keys and 3 head starts, not the 10 and 0 declared there.
void ProgressLoader::LoadTotals() {
    Modules::totalScore = static_cast<float>(Number("SaveScore", "100"));
    Modules::totalCoin = Number("SaveCoin", "0");
    Modules::totalKey = Number("SaveKey", "0");
    Modules::totalSkis = Number("SaveSkis", "5");
    Modules::totalHeadStart = Number("SaveHeadStart", "3");
    Modules::totalScoreBooster = Number("SaveScoreBooster", "0");
    Modules::codeHeroUse = Text("SaveBodyHero", "001");
    Modules::codeSkisUse = Text("SaveSkisHero", "001");
    Modules::levelUpgradeRocket = Number("SaveLevelRocket", "0");
    Modules::levelUpgradePower = Number("SaveLevelPower", "0");
    Modules::levelUpgradeMagnet = Number("SaveLevelMagnet", "0");
    Modules::levelUpgradeXPoint = Number("SaveLevelXPoint", "0");
    Modules::levelUpgradeCable = Number("SaveLevelCable", "0");
    Modules::levelUpgradeSkis = Number("SaveLevelSkis", "0");
    Modules::listHeroUnlock = SplitText(Text("SaveHeroUnlock", "001"), ';');
    Modules::listSkisUnlock = SplitText(Text("SaveSkisUnlock", "001"), ';');
}

void ProgressLoader::LoadLanguage() {
    std::string code = Text("SaveSetLanguage", "EN");
    const auto& codes = AllLanguages::listLangShort;
    auto found = std::find(codes.begin(), codes.end(), code);
    int position = found == codes.end() ? 0 : static_cast<int>(found - codes.begin());
    // An unknown code has already become position 0. A known but unsupported language leaves
    // indexLanguage as it was. The size test comes first because position was found in a different
    // list.
    if (position < static_cast<int>(AllLanguages::listSupport.size()) &&
        AllLanguages::listSupport[static_cast<size_t>(position)])
        Modules::indexLanguage = position;
    if (Modules::indexLanguage < 0) Modules::indexLanguage = 0;
    // Needs the final language index. Only the placeholder is replaced, so a name set earlier
    // survives another load.
    if (Modules::fbName == "Null") Modules::fbName = AllLanguages::topNoName[Modules::indexLanguage];
}

void ProgressLoader::LoadSettings() {
    Modules::volumeBackground = Number("SaveSetVolumeBG", "1");
    Modules::volumeAction = Number("SaveSetVolumeAT", "1");
    Modules::reducedEffect = Number("SaveReducedEffect", "0");
    // "SaveSkyEffect" is written with the settings but never read back.
    Modules::valueSensitivity = Number("SaveSensitivity", "60");
    Modules::countryEnemy = Number("SaveCountryEnemy", "1");
    Modules::curvedWorld = Number("SaveCurvedWorld", "1");
    Modules::clickRate = Number("SaveRateGame", "0");
    Modules::coinMaxInvite = Number("SaveCheckInviteFB", "5000");
}

// After an update that changed the saved layout the track restarts from scratch. The hero's
// height stays: it is valid in any layout.
void ProgressLoader::ClearTerrainAfterUpdate() {
    // Any difference counts, a lower stored number included. With no stored version the 0 differs
    // from versionCode 2, so a first launch takes this path too.
    if (SaveLoadData::GetInt("SaveVersionCode", 0) == Modules::versionCode) return;
    SaveLoadData::SetInt("SaveVersionCode", Modules::versionCode);
    for (std::string_view key : kTerrainKeysClearedByUpdate) SaveLoadData::DeleteVar(key);
    SaveLoadData::Flush();
}

void ProgressLoader::LoadTerrain() {
    Modules::indexTypeTerrain = Number("SaveIndexTypeTerrain", "0");
    Modules::indexRunTerrain = Number("SaveIndexRunTerrain", "0");
    Modules::pointRunTerrain = Thousandths("SavePointRunTerrain");
    Modules::pointHeroTerrain = Thousandths("SavePointHeroTerrain");
    Modules::listCodeTerrain = Text("SaveCodeRunTerrain", "");
}

void ProgressLoader::CheckNewDay() {
    std::tm now = engine::Device::Instance().LocalTime();
    std::vector<int> seen = Numbers("SaveOldDay", Text("SaveOldDay", "1;1;2000"), 3);
    // tm_mon counts from 0 and tm_year from 1900, so 2 and 130 are compared and stored as 3 and
    // 2030. Any other date than the stored one, even an earlier one, starts a new day.
    if (seen[0] == now.tm_mday && seen[1] == now.tm_mon + 1 && seen[2] == now.tm_year + 1900) {
        Modules::newMissions = false;
        Modules::newChallenge = false;
        return;
    }
    Modules::newMissions = true;
    Modules::newChallenge = true;
    SaveLoadData::SaveData("SaveOldDay",
                           std::to_string(now.tm_mday) + ";" + std::to_string(now.tm_mon + 1) + ";" +
                               std::to_string(now.tm_year + 1900),
                           true);
    Modules::coinMaxInvite = 5000;
    Modules::SaveCheckInviteFB();
}

void ProgressLoader::LoadRecords() {
    Modules::dataMissionsUse = SaveLoadData::LoadData("SaveDataMissions", true);
    Modules::dataChallengeUse = SaveLoadData::LoadData("SaveDataChallenge", true);
    Modules::dataMissionsOld = SaveLoadData::LoadData("SaveDataMissionsOld", true);
    Modules::dataChallengeOld = SaveLoadData::LoadData("SaveDataChallengeOld", true);
    std::vector<int> bonus = Numbers("SaveBonusWinFirst", Text("SaveBonusWinFirst", "0;0;0"), 3);
    Modules::bonusFirst = bonus[0];
    Modules::bonusWin = bonus[1];
    Modules::totalWin = bonus[2];
}

}  // namespace Korvane::Dashvale
