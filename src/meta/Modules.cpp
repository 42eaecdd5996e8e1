/*
 * Carries out the operations on the game state that the run and the menus share. A run begins with
 * ResetGame, may continue through RebornGame, and ends in HandleGameOver, which banks the coins
 * and score and picks the next page. The active mission and challenge are kept as text records and
 * unpacked into counters at each reset. Changing a field does not store it: the matching Save
 * function has to be called afterwards. Two file-local caches, for the score label and the drawn
 * challenge reward, live beside the static fields and must be kept in step with them.
 */
#include "meta/Modules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/ADSController.h"
#include "meta/AllLanguages.h"
#include "meta/ProgressLoader.h"
#include "meta/RoundHalfEven.h"
#include "meta/SaveLoadData.h"
#include "meta/SwipeThresholds.h"
#include "meta/TextSplit.h"
#include "meta/TrackResumeSource.h"

namespace Korvane::Dashvale {
namespace {

constexpr float kCoinSoundMinGap = 0.1f;
constexpr float kCoinChainWindow = 0.5f;
constexpr int kMaxLaunchCount = 1000;
constexpr size_t kMissionFields = 6;
constexpr size_t kChallengeFields = 5;

// The score label shows a new text only when the shown number or the label changes, so a
// steady run formats nothing.
struct ShownScore {
    const engine::Text* label = nullptr;
    // No run starts at -1, so this value makes the next refresh write the label.
    int value = -1;
    char text[16] = {};
};
ShownScore shownScore;

// The challenge record whose reward amount was last drawn: the amount is fixed once per record
// that becomes active, not redrawn at every run reset.
std::string drawnChallenge;

template <class T>
T* ComponentOn(engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

void SetText(engine::Text* label, std::string_view text) {
    if (label) label->text.assign(text);
}

void Hide(const Modules::SceneRef& object) {
    if (object) object->SetActive(false);
}

void DestroyChildren(const Modules::SceneRef& parent) {
    if (!parent) return;
    for (const auto& child : parent->children()) engine::Object::Destroy(child.get());
}

// The first component of `object` that answers to `method`, called; false when there is none.
bool CallNamed(engine::GameObject* object, std::string_view method) {
    if (!object) return false;
    // Only the first component with the method is called, and its own result is returned; later
    // components with the same method are not reached.
    for (const auto& component : object->components())
        if (component->HasMethod(method)) return component->CallMethod(method);
    return false;
}

void ClearPowerUpFlags() {
    Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = false;
    Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useBonus = false;
}

void ResetRunFields() {
    Modules::speedGame = 0.78f;
    Modules::speedAddMoreUse = 1.0f;
    Modules::allowUseHoverbike = true;
    Modules::distanceEnemy = 1;
    Modules::statusGame = StatusGame::menu;
    Modules::startBonusRoad = false;
    Modules::coinPlayer = 0;
    Modules::scorePlayer = 0.0f;
    Modules::xPointPlayer = 1;
    Modules::numberXpoint = 1;
    ClearPowerUpFlags();
    Modules::timeSaveMe = 0;
    Modules::totalMysteryBox = 0;
    Modules::pitchCoin = 0.95f;
    // Zero means that no coin has sounded yet, so TakeCoinPitch starts the next one at the lowest
    // pitch whatever pitchCoin holds.
    Modules::oldTime = 0.0f;
    Modules::showScorePlay = false;
    Modules::runGameOverEffect = false;
    Modules::getPointFirst = false;
}

void HideRunPanels() {
    Hide(Modules::panelCrackGlass);
    Hide(Modules::panelHighScoreNow);
    Hide(Modules::panelBonus);
    Hide(Modules::panelBGEffectBonus);
    Hide(Modules::panelTextEffectBonus);
    Hide(Modules::panelTextEffectWinLose);
}

void ResetGuidePanel() {
    Modules::stepGuide = 0;
    engine::GameObject* panel = Modules::panelGameGuide.get();
    if (!panel) return;
    for (const auto& child : panel->children()) child->SetActive(true);
    SetText(ComponentOn<engine::Text>(panel->FindChild("TextGuide")), "Swipe left");
    if (engine::GameObject* arrow = panel->FindChild("ArrowGuide"))
        arrow->transform()->SetLocalEulerAngles(glm::vec3(0.0f));
    // Only the image component is switched off; its object was made active with the other children
    // above.
    if (auto* icon = ComponentOn<engine::Image>(panel->FindChild("IconItemBuy"))) icon->SetEnabled(false);
}

void RefreshScoreText() {
    engine::Text* label = Modules::textScorePlay.get();
    int value = RoundHalfEven(Modules::scorePlayer);
    // The label is compared as well as the number, because a newly assigned label needs its text
    // even when the score has not moved.
    if (!label || (label == shownScore.label && value == shownScore.value)) return;
    shownScore.label = label;
    shownScore.value = value;
    std::snprintf(shownScore.text, sizeof shownScore.text, "%07d", value);
    SetText(label, shownScore.text);
}

// Shows `container` instead of the main game and starts the page on its "MainCamera".
void StartPage(const Modules::SceneRef& container, std::string_view pageName) {
    if (!container) {
        // The main game stays in view rather than leaving the player on an empty screen.
        engine::Log::Error("Modules: the " + std::string(pageName) + " container is not assigned");
        return;
    }
    container->SetActive(true);
    Hide(Modules::containMainGame);
    if (!CallNamed(container->FindChild("MainCamera"), "CallStart"))
        engine::Log::Error("Modules: the " + std::string(pageName) +
                           " container has no page to start on \"MainCamera\"");
}

// Applies the coin-sound timing; false when the coin must stay silent.
bool TakeCoinPitch() {
    // Coins taken in quick succession climb in pitch. With the default tuning, coins 0.2 s apart
    // sound at 0.75, 0.79, 0.83 and so on up to 0.95, where they stay. A gap of 0.5 s or more
    // starts again at 0.75. A clock that has gone backwards counts as no previous coin.
    float now = engine::Time::time;
    float elapsed = now - Modules::oldTime;
    bool previous = Modules::oldTime != 0.0f && elapsed >= 0.0f;
    // A silenced coin leaves oldTime alone, so the gap is measured from the last coin let through.
    // Otherwise a dense row of coins would keep pushing the time forward and stay silent.
    if (previous && elapsed < kCoinSoundMinGap) return false;
    if (previous && elapsed < kCoinChainWindow)
        Modules::pitchCoin = std::min(Modules::pitchCoin + Modules::numChangePith, Modules::maxPitchCoin);
    else
        Modules::pitchCoin = Modules::minPitchCoin;
    Modules::oldTime = now;
    return true;
}

engine::AudioSource* FreeSoundSource() {
    for (const auto& entry : Modules::audioSource)
        if (engine::AudioSource* source = entry.get(); source && !source->isPlaying()) return source;
    // With every source busy the new sound is dropped, rather than cutting off one that is
    // playing.
    return nullptr;
}

std::string IntText(int value) {
    return std::to_string(value);
}

// Terrain points are kept as thousandths; they are the only stored values that may be negative.
std::string ThousandthsText(float value) {
    // For example, -1.25 is stored as "-1250" and 12.3456 as "12346"; anything finer than a
    // thousandth is lost.
    return IntText(RoundHalfEven(static_cast<double>(value) * 1000.0));
}

// The text must keep to the characters MissionRecordCheck::Storable accepts. Plain decimals, a
// minus sign and lists joined with ';' all do.
void SaveGuarded(std::string_view key, std::string_view text) {
    SaveLoadData::SaveData(key, text, true);
}

}  // namespace

// --- flow -----------------------------------------------------------------------------------------

void Modules::ResetGame() {
    // Runs first because the multiplier label below is written from xPointPlayer, which this sets
    // back to 1. It also clears the run's coins and score, so HandleGameOver must have banked them
    // before.
    ResetRunFields();
    ResetMissions();
    ResetChallenge();
    HideRunPanels();
    if (gameGuide == "YES") ResetGuidePanel();
    DestroyChildren(containButtonBuy);
    DestroyChildren(containMesItems);
    SetText(textXPointPlay.get(), "x" + IntText(xPointPlayer));
    if (poolOthers && !CallNamed(poolOthers.get(), "ResetAllItems"))
        engine::Log::Warning("Modules: the item pool has no \"ResetAllItems\"");
    // The score label is not written here. Spoiling the cached number makes the next
    // AddScorePlayer write it, even if the score is still the one last shown.
    shownScore.value = -1;
}

// Puts the player back into the same run: coins, score, multiplier and mission progress are kept,
// while active power-ups end. timeSaveMe counts the revivals since the last ResetGame.
void Modules::RebornGame() {
    ClearPowerUpFlags();
    speedAddMoreUse = 1.0f;
    statusGame = StatusGame::play;
    distanceEnemy = 2;
    timeSaveMe += 1;
    Hide(panelCrackGlass);
    runGameOverEffect = false;
    getPointFirst = false;
}

void Modules::HandleGameOver() {
    CheckShowAds();
    UpdateIndexRunTerrain();
    showScorePlay = true;
    // coinPlayer is not cleared here, so this must run once per run; a second call before
    // ResetGame would add the same coins again.
    totalCoin += coinPlayer;
    SaveCoin();
    // Exactly one page is chosen. A new record comes before mystery boxes, and boxes before the
    // plain results. A score equal to the best is not a record: against the initial best of 100, a
    // run needs more than 100.
    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        SaveScore();
        StartPage(containHighScore, "new-record");
    } else if (totalMysteryBox >= 1) {
        nextPageOpenBox = "ShowAchievement";
        StartPage(containOpenBox, "mystery-box");
    } else {
        StartPage(containAchievement, "results");
    }
}

void Modules::UpdateIndexRunTerrain() {
    // The reference holds a plain component, so the cast finds out whether it can supply a resume
    // point; an unassigned reference ends in the same branch.
    auto* track = dynamic_cast<TrackResumeSource*>(terrainController.get());
    if (!track) {
        engine::Log::Warning(
            "Modules: no track controller to take the resume point from; the last one stays");
        return;
    }
    glm::vec4 point = track->GetPointRunTerrain();
    // The four numbers travel in one float vector: theme, segment, track position and hero
    // position. The first two are whole numbers, so they are rounded rather than cut off, which
    // would turn 2.9999 into 2.
    int theme = RoundHalfEven(point.x);
    int segment = RoundHalfEven(point.y);
    // A negative segment leaves before the first assignment, so the stored theme, segment,
    // positions and track codes go on describing one and the same point.
    if (segment < 0) return;
    indexTypeTerrain = theme;
    indexRunTerrain = segment;
    pointRunTerrain = point.z;
    pointHeroTerrain = point.w;
    listCodeTerrain = track->GetListCodeTerrain();
    SaveIndexTypeTerrain();
    SaveIndexRunTerrain();
    SavePointRunTerrain();
    SavePointHeroTerrain();
    SaveCodeRunTerrain();
}

void Modules::CheckShowAds() {
    // With timeShowInterstitial at 2, the first call only raises the counter to 1 and the second
    // asks for the ad and returns it to 0, so every second game over asks for one. The counter
    // starts again even when there is no ad controller.
    if (runTimeShowInterstitial < timeShowInterstitial - 1) {
        ++runTimeShowInterstitial;
        return;
    }
    if (ADSController* ads = ADSController::Instance.get()) ads->ShowInterstitial();
    runTimeShowInterstitial = 0;
}

int Modules::SecondsToTimePerFrame(int seconds) {
    const double step = engine::Time::fixedDeltaTime;
    // Written as a negated comparison so that a NaN step is caught too, since every comparison
    // with NaN is false.
    if (!(step > 0.0)) {
        engine::Log::Error("Modules: the physics step length is not positive; counting no steps");
        return 0;
    }
    // The step is a float (0.02 is not exact): without the allowance 1 s would count 51 steps.
    return static_cast<int>(std::ceil(seconds / step - 1e-3));
}

void Modules::UpdateValueSensitivity() {
    // The neutral setting is 50. The default 60 gives -2, which shortens the swipe needed by 2
    // units; 30 gives 4 and lengthens it. The offset is added to the original distances, so
    // repeated calls do not add up.
    int delta = RoundHalfEven((50 - valueSensitivity) / 10.0 * 2.0);
    auto* page = dynamic_cast<SwipeThresholds*>(pageMainGame.get());
    if (!page) return;
    page->minSwipeDistY = page->originSwipeDistY + static_cast<float>(delta);
    page->minSwipeDistX = page->originSwipeDistX + static_cast<float>(delta);
}

void Modules::ResetMissions() {
    // Progress goes back to zero even when no mission is active or the record cannot be read.
    runItemMissions = 0;
    if (dataMissionsUse.empty()) return;
    std::vector<std::string> fields = SplitText(dataMissionsUse, ';');
    if (fields.size() != kMissionFields) {
        engine::Log::Error("Modules: the active mission \"" + dataMissionsUse + "\" does not have 6 fields");
        return;
    }
    // A record "x;y;2;30;0;500" asks for 30 items of kind 2 and pays 500 of reward kind 0. The
    // field order is the one MissionRecordCheck::MissionProblem tests, so the two must change
    // together.
    indexItemMissions = IntParseFast(fields[2]);
    totalItemMissions = IntParseFast(fields[3]);
    indexBonusMissions = IntParseFast(fields[4]);
    totalBonusMissions = IntParseFast(fields[5]);
}

void Modules::ResetChallenge() {
    listTextColect.clear();
    if (dataChallengeUse.empty()) return;
    std::vector<std::string> fields = SplitText(dataChallengeUse, ';');
    // When the field count is wrong, fields[4] may not exist. The list of fields then merely fills
    // the variable, and the test below refuses the record by its count.
    std::vector<std::string> range = fields.size() == kChallengeFields ? SplitText(fields[4], ',') : fields;
    if (fields.size() != kChallengeFields || range.size() != 2) {
        engine::Log::Error("Modules: the active challenge \"" + dataChallengeUse +
                           "\" is not word;kind;min,max");
        return;
    }
    listTextRequire.clear();
    const std::string& word = fields[2];
    for (size_t i = 0; i < word.size();) {
        // One entry per character, a multi-byte UTF-8 character included whole.
        size_t length = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so they join the entry before
        // them. A word with a repeated letter keeps one entry for each occurrence: "BOOK" gives
        // four.
        while (i + length < word.size() && (static_cast<unsigned char>(word[i + length]) & 0xC0) == 0x80)
            ++length;
        listTextRequire.push_back(word.substr(i, length));
        i += length;
    }
    indexBonusChallenge = IntParseFast(fields[3]);
    // Without this comparison each reset would change the promised reward. For "5,10" the draw
    // gives 5 to 9 and the result holds until a different record becomes active. It is remembered
    // in memory only, so a restart draws afresh.
    if (drawnChallenge != dataChallengeUse) {
        totalBonusChallenge = engine::Random::Range(IntParseFast(range[0]), IntParseFast(range[1]));
        drawnChallenge = dataChallengeUse;
    }
}

void Modules::RewardKeysSkis() {
    if (itemBonusViewAds == "Skis") {
        // The default range of 1 to 3 gives 1 or 2 hoverboards, and the total is capped at
        // maxHoverboard. Keys are drawn the same way but have no cap.
        const int n =
            engine::Random::Range(RoundHalfEven(numberSkisBonus.x), RoundHalfEven(numberSkisBonus.y));
        totalSkis = std::min(totalSkis + n, maxHoverboard);
        SaveSkis();
    } else if (itemBonusViewAds == "Key") {
        totalKey += engine::Random::Range(RoundHalfEven(numberKeyBonus.x), RoundHalfEven(numberKeyBonus.y));
        SaveKey();
    }
}

bool Modules::CallMainPage(std::string_view method) {
    engine::Component* page = pageMainGame.get();
    return page && CallNamed(page->gameObject(), method);
}

float Modules::RunDistance(float numEditSpeed, float deltaTime) {
    return numEditSpeed * speedGame * speedAddMoreUse * deltaTime;
}

void Modules::AddScorePlayer(float d, float pointBySpeed, bool forwards) {
    if (gameGuide != "YES" && forwards) scorePlayer += d * pointBySpeed * static_cast<float>(xPointPlayer);
    // Refreshed even when nothing was scored, so the label still shows its number during the
    // guide.
    RefreshScoreText();
}

std::string Modules::ScoreText(float score) {
    // The longest int takes 11 characters, so 16 leaves room for the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%07d", RoundHalfEven(score));
    return text;
}

void Modules::PlayAudioClipFree(const engine::AudioClipPtr& audio, bool typeCoin) {
    // The mute test comes before TakeCoinPitch, so coins taken with effects off do not move the
    // pitch sequence on.
    if (!audio || volumeAction < 1) return;
    if (typeCoin && !TakeCoinPitch()) return;
    // The coin timing has already been updated by now, so a coin that finds no free source still
    // counts as a step in the sequence.
    engine::AudioSource* source = FreeSoundSource();
    if (!source) return;
    // Sources are reused, so clip, loop and pitch are all set again; otherwise an ordinary sound
    // could inherit the pitch of the last coin.
    source->SetClip(audio);
    source->SetLoop(false);
    source->SetPitch(typeCoin ? pitchCoin : 1.0f);
    source->Play();
}

void Modules::PlayAudioClipLoop(const engine::AudioClipPtr& audio, engine::Transform* tran) {
    if (!audio || !tran) return;
    engine::GameObject* owner = tran->gameObject();
    // One source per object is reused, so starting another loop on the same object replaces the
    // clip of the earlier one.
    auto* source = owner->GetComponent<engine::AudioSource>();
    if (!source) {
        source = owner->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    source->SetClip(audio);
    source->SetLoop(true);
    source->SetPitch(1.0f);
    // A background volume of 0 still starts the loop, only silently.
    source->SetVolume(static_cast<float>(volumeBackground));
    source->Play();
}

// --- saved progress ---------------------------------------------------------------------------------

void Modules::CountLaunch() {
    totalUseGame = SaveLoadData::GetInt("SaveTotalUseGame", 0);
    // Zero is also what a missing counter reads as. The stamps are written before the counter, so
    // a first launch cut short between them is treated as the first again next time.
    if (totalUseGame == 0) {
        SaveNewDateTime("GetSkis");
        SaveNewDateTime("GetKey");
    }
    // The count stops at 1000, and a negative stored value becomes 1. It cannot return to 0, which
    // would restart the cooldowns.
    totalUseGame = std::clamp(totalUseGame + 1, 1, kMaxLaunchCount);
    SaveLoadData::SetInt("SaveTotalUseGame", totalUseGame);
    SaveLoadData::Flush();
}

void Modules::LoadDataSave() {
    ProgressLoader::Run();
}

void Modules::SaveScore() {
    // The best score is stored as a whole number, so 1234.6 comes back as 1235.
    SaveGuarded("SaveScore", IntText(RoundHalfEven(totalScore)));
}
void Modules::SaveCoin() {
    SaveGuarded("SaveCoin", IntText(totalCoin));
}
void Modules::SaveKey() {
    SaveGuarded("SaveKey", IntText(totalKey));
}
void Modules::SaveSkis() {
    SaveGuarded("SaveSkis", IntText(totalSkis));
}
void Modules::SaveHeadStart() {
    SaveGuarded("SaveHeadStart", IntText(totalHeadStart));
}
void Modules::SaveScoreBooster() {
    SaveGuarded("SaveScoreBooster", IntText(totalScoreBooster));
}
void Modules::SaveBodyHero() {
    SaveGuarded("SaveBodyHero", codeHeroUse);
}
void Modules::SaveSkisHero() {
    SaveGuarded("SaveSkisHero", codeSkisUse);
}
void Modules::SaveLevelRocket() {
    SaveGuarded("SaveLevelRocket", IntText(levelUpgradeRocket));
}
void Modules::SaveLevelPower() {
    SaveGuarded("SaveLevelPower", IntText(levelUpgradePower));
}
void Modules::SaveLevelMagnet() {
    SaveGuarded("SaveLevelMagnet", IntText(levelUpgradeMagnet));
}
void Modules::SaveLevelXPoint() {
    SaveGuarded("SaveLevelXPoint", IntText(levelUpgradeXPoint));
}
void Modules::SaveLevelCable() {
    SaveGuarded("SaveLevelCable", IntText(levelUpgradeCable));
}
void Modules::SaveLevelSkis() {
    SaveGuarded("SaveLevelSkis", IntText(levelUpgradeSkis));
}
void Modules::SaveListHeroUnlock() {
    // The separator is not escaped, so a code must not contain ';' or it would be split in two
    // when read back.
    SaveGuarded("SaveHeroUnlock", JoinText(listHeroUnlock, ';'));
}
void Modules::SaveListSkisUnlock() {
    SaveGuarded("SaveSkisUnlock", JoinText(listSkisUnlock, ';'));
}
void Modules::SaveBonusWinFirst() {
    // Three counters share one key in a fixed order, for example "1;0;12"; whatever reads them
    // back must use the same order.
    SaveGuarded("SaveBonusWinFirst", IntText(bonusFirst) + ";" + IntText(bonusWin) + ";" + IntText(totalWin));
}
void Modules::SaveCheckInviteFB() {
    SaveGuarded("SaveCheckInviteFB", IntText(coinMaxInvite));
}
void Modules::SaveRateGame() {
    SaveGuarded("SaveRateGame", IntText(clickRate));
}
void Modules::SaveGameGuide() {
    SaveGuarded("SaveGameGuide", gameGuide);
}
void Modules::SaveDataMissions() {
    SaveGuarded("SaveDataMissions", dataMissionsUse);
}
void Modules::SaveDataChallenge() {
    SaveGuarded("SaveDataChallenge", dataChallengeUse);
}
void Modules::SaveDataMissionsOld() {
    SaveGuarded("SaveDataMissionsOld", dataMissionsOld);
}
void Modules::SaveDataChallengeOld() {
    SaveGuarded("SaveDataChallengeOld", dataChallengeOld);
}
void Modules::SaveIndexTypeTerrain() {
    SaveGuarded("SaveIndexTypeTerrain", IntText(indexTypeTerrain));
}
void Modules::SaveIndexRunTerrain() {
    SaveGuarded("SaveIndexRunTerrain", IntText(indexRunTerrain));
}
void Modules::SavePointRunTerrain() {
    SaveGuarded("SavePointRunTerrain", ThousandthsText(pointRunTerrain));
}
void Modules::SavePointHeroTerrain() {
    SaveGuarded("SavePointHeroTerrain", ThousandthsText(pointHeroTerrain));
}
void Modules::SaveCodeRunTerrain() {
    SaveGuarded("SaveCodeRunTerrain", listCodeTerrain);
}

void Modules::SaveSettingValue() {
    const auto& codes = AllLanguages::listLangShort;
    bool known = indexLanguage >= 0 && indexLanguage < static_cast<int>(codes.size());
    // The language is stored by its short code, so a saved choice survives a reordering of the
    // list. An index outside the list is stored as the first language.
    SaveGuarded("SaveSetLanguage", known ? codes[static_cast<size_t>(indexLanguage)] : codes[0]);
    SaveGuarded("SaveSetVolumeBG", IntText(volumeBackground));
    SaveGuarded("SaveSetVolumeAT", IntText(volumeAction));
    SaveGuarded("SaveReducedEffect", IntText(reducedEffect));
    SaveGuarded("SaveSkyEffect", IntText(skyEffect));
    SaveGuarded("SaveSensitivity", IntText(valueSensitivity));
    SaveGuarded("SaveCountryEnemy", IntText(countryEnemy));
    SaveGuarded("SaveCurvedWorld", IntText(curvedWorld));
}

void Modules::SaveNewDateTime(std::string_view firstSave) {
    std::tm now = engine::Device::Instance().LocalTime();
    const std::string prefix(firstSave);
    // The prefix keeps each stamp's six numbers apart, as in "GetSkisYear". The C library counts
    // years from 1900 and months from 0; the stored values are calendar numbers, so a tm_mon of 2
    // is kept as 3. LoadOldDateTime undoes both shifts.
    SaveLoadData::SetInt(prefix + "Year", now.tm_year + 1900);
    SaveLoadData::SetInt(prefix + "Month", now.tm_mon + 1);
    SaveLoadData::SetInt(prefix + "Day", now.tm_mday);
    SaveLoadData::SetInt(prefix + "Hour", now.tm_hour);
    SaveLoadData::SetInt(prefix + "Minute", now.tm_min);
    SaveLoadData::SetInt(prefix + "Second", now.tm_sec);
    SaveLoadData::Flush();
}

std::tm Modules::LoadOldDateTime(std::string_view firstSave) {
    std::tm now = engine::Device::Instance().LocalTime();
    const std::string prefix(firstSave);
    std::tm stamp{};
    // Each missing part falls back to the current time, so a stamp that was never saved reads as
    // just made and no waiting time appears to have passed.
    stamp.tm_year = SaveLoadData::GetInt(prefix + "Year", now.tm_year + 1900) - 1900;
    stamp.tm_mon = SaveLoadData::GetInt(prefix + "Month", now.tm_mon + 1) - 1;
    stamp.tm_mday = SaveLoadData::GetInt(prefix + "Day", now.tm_mday);
    stamp.tm_hour = SaveLoadData::GetInt(prefix + "Hour", now.tm_hour);
    stamp.tm_min = SaveLoadData::GetInt(prefix + "Minute", now.tm_min);
    stamp.tm_sec = SaveLoadData::GetInt(prefix + "Second", now.tm_sec);
    stamp.tm_isdst = -1;
    // Called for its effect on the stamp: it fills in the weekday and day of the year and carries
    // over values out of range, so minute 75 becomes one hour and 15 minutes.
    std::mktime(&stamp);
    return stamp;
}

int Modules::IntParseFast(std::string_view value) {
    // Unsigned arithmetic: an over-long text wraps instead of overflowing.
    unsigned result = 0;
    bool plain = true;
    for (char c : value) {
        // Other characters are not skipped: they enter the sum by their distance from '0' and lead
        // to the warning. "-5" gives -3 * 10 + 5 = -25, not -5. Empty text gives 0 with no
        // warning. An over-long number can come out negative, so a result used as an index needs a
        // range check, as Icon in the missions dialog does.
        result = result * 10u + static_cast<unsigned>(c - '0');
        plain = plain && c >= '0' && c <= '9';
    }
    if (!plain) engine::Log::Warning("Modules: \"" + std::string(value) + "\" is not a plain decimal number");
    return static_cast<int>(result);
}

}  // namespace Korvane::Dashvale
