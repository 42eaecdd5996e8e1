#pragma once
#include <ctime>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "meta/HeroEntry.h"
#include "meta/ListChallengeClass.h"
#include "meta/ListMissionsClass.h"
#include "meta/StatusGame.h"

namespace engine {
class AudioSource;
class Component;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Korvane::Dashvale {

// The static game state shared by the run and the meta-game: flow state, run counters,
// persistent totals, tuning values and scene references, with the flow operations several
// components call and the load and save operations of every stored value.
//
// It lives in the meta folder because both folders use it and the run builds on the meta-game,
// not the other way round.
class Modules {
  public:
    Modules() = delete;

    using SceneRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;

    // --- run counters and flags ---------------------------------------------------------
    static inline StatusGame statusGame = StatusGame::menu;
    static inline float scorePlayer = 0.0f;
    static inline int coinPlayer = 0;
    static inline int xPointPlayer = 1;
    static inline int numberXpoint = 1;
    static inline int timeSaveMe = 0;
    static inline int chance = 0;
    static inline int chances = 0;
    static inline int totalMysteryBox = 0;
    static inline bool showScorePlay = false;
    static inline bool autoTapPlay = false;
    static inline bool startBonusRoad = false;
    static inline bool runAffterDownBonus = false;
    static inline bool runGameOverEffect = false;
    static inline bool getPointFirst = false;
    static inline bool useSkis = false;
    static inline bool usePower = false;
    static inline bool useMagnet = false;
    static inline bool useRocket = false;
    static inline bool useJumper = false;
    static inline bool useXPoint = false;
    static inline bool useCable = false;
    static inline bool useBonus = false;
    static inline bool allowUseHoverbike = true;
    static inline int distanceEnemy = 1;
    static inline float pitchCoin = 0.95f;
    static inline float oldTime = 0.0f;
    static inline int stepGuide = 0;

    // --- persistent totals and settings -----------------------------------------------------
    static inline int totalCoin = 0;
    static inline int totalKey = 10;
    static inline float totalScore = 100.0f;
    static inline float totalScoreNow = 0.0f;
    static inline int totalSkis = 5;
    static inline int totalHeadStart = 0;
    static inline int totalScoreBooster = 0;
    static inline int levelUpgradePower = 0;
    static inline int levelUpgradeMagnet = 0;
    static inline int levelUpgradeRocket = 0;
    static inline int levelUpgradeXPoint = 0;
    static inline int levelUpgradeCable = 0;
    static inline int levelUpgradeSkis = 0;
    static inline std::string gameGuide = "YES";
    static inline int indexTypeTerrain = 0;
    static inline int indexRunTerrain = 0;
    static inline float pointRunTerrain = 0.0f;
    static inline float pointHeroTerrain = 0.0f;
    static inline std::string listCodeTerrain;
    static inline int totalUseGame = 0;
    static inline int valueSensitivity = 60;
    static inline int volumeBackground = 1;
    static inline int volumeAction = 1;
    static inline int clickRate = 0;
    static inline int bonusFirst = 0;
    static inline int bonusWin = 0;
    static inline int totalWin = 0;
    static inline std::string codeHeroUse = "001";
    static inline std::string codeSkisUse = "001";
    static inline std::vector<std::string> listHeroUnlock = {"001"};
    static inline std::vector<std::string> listSkisUnlock = {"001"};
    // The characters and hoverboards in shop order (ListCharacterUse puts the scene's here).
    static inline std::vector<HeroEntry> listHeroUse;
    static inline std::vector<SkisEntry> listSkisUse;
    static inline int versionCode = 2;
    static inline int indexLanguage = 0;
    static inline int reducedEffect = 0;
    static inline int skyEffect = 0;
    static inline int countryEnemy = 1;
    static inline int curvedWorld = 1;
    static inline int coinMaxInvite = 5000;
    static inline int coinBonusInvite = 300;
    // The social display name; "Null" until the load puts the localized "no name" text there.
    static inline std::string fbName = "Null";

    // --- missions and challenges ------------------------------------------------------------
    static inline std::string dataMissionsUse;
    static inline std::string dataMissionsNew;
    static inline std::string dataMissionsOld;
    static inline std::string dataChallengeUse;
    static inline std::string dataChallengeNew;
    static inline std::string dataChallengeOld;
    static inline bool newMissions = false;
    static inline bool newChallenge = false;
    static inline bool autoGetMissions = true;
    static inline bool autoGetChallenge = true;
    static inline int indexItemMissions = 0;
    static inline int totalItemMissions = 0;
    static inline int runItemMissions = 0;
    static inline int indexBonusMissions = 0;
    static inline int totalBonusMissions = 0;
    static inline std::vector<std::string> listTextRequire;
    static inline std::vector<std::string> listTextColect;
    static inline int indexBonusChallenge = 0;
    static inline int totalBonusChallenge = 0;
    // The mission item kinds and the challenge letters (icons and track models), filled by the scene.
    static inline std::vector<ListMissionsClass> listMissions;
    static inline std::vector<ListChallengeClass> listChallenge;
    // The reward icons by reward kind: coins, keys, hoverboards, head starts, score boosters.
    static inline std::vector<engine::Sprite> listIconBonus;
    // The mission service's two endpoints ("/get-missions", "/get-challenge"): the settings of
    // the same names, else the back end the game runs itself; empty until one is known.
    static inline std::string linkGetMissions;
    static inline std::string linkGetChallenge;
    // The score service's four endpoints ("/post-score", "/get-score", "/get-score-country",
    // "/get-data-multiplayer"), set like the mission links; empty until one is known.
    static inline std::string linkPost, linkGet, linkGetCountry, linkGetDataMultiplayer;
    // The picture address sent with the score ("Null": none) and the win, loss and failure
    // counters sent with it.
    static inline std::string fbLinkAvatar = "Null";
    static inline int winNow = 0;
    static inline int loseNow = 0;
    static inline int failNow = 0;
    // The background of the score boards' odd rows, and the score service's polling pace.
    static inline glm::vec4 colorListLine{1.0f, 1.0f, 1.0f, 0.08f};
    static inline float requestTime = 0.1f;
    static inline float maxTime = 10.0f;

    // The run's mission panel: the item's icon and "taken/required".
    static void UpdateValueMissions();
    // The run's challenge panel: one letter per required letter, the collected ones highlighted.
    static void UpdateValueChallenge();
    // Grants a reward of kind `indexBonus` (coins, keys, hoverboards, head starts, score
    // boosters), writes it and shows it on the bonus panel; an empty title hides the title.
    // The panel has its own place in the HUD: `pointShow` is not used for it.
    static void BonusMissionsChallenge(int indexBonus, std::string_view title, int valueBonus,
                                       glm::vec3 pointShow);
    // A mission item was taken: counts it, and completes the mission at its last item.
    static void AddProgressMissions();
    // A letter was taken (its text and its place in the word): counts it when it is the next
    // one, and completes the challenge at the last letter.
    static void AddProgressChallenge(std::string_view valueText, int indexText);

    // --- tuning -----------------------------------------------------------------------------
    static inline float speedGame = 0.78f;
    static inline float maxSpeedGame = 1.5f;
    static inline float moreSpeedAni = 0.0f;
    static inline float maxSpeedAni = 1.75f;
    static inline float speedSlowCollider = 0.0f;
    static inline float speedAddUseRocket = 2.0f;
    static inline float speedAddMoreUse = 1.0f;
    static inline glm::vec2 timeUseSkis{10.0f, 12.0f};
    static inline glm::vec2 timeUsePower{5.0f, 10.0f};
    static inline glm::vec2 timeUseMagnet{5.0f, 10.0f};
    static inline glm::vec2 timeUseRocket{5.0f, 10.0f};
    static inline glm::vec2 timeUseXPoint{5.0f, 10.0f};
    static inline glm::vec2 timeUseCable{5.0f, 10.0f};
    static inline float timeAddPerLevel = 3.0f;
    static inline int maxLevelItem = 10;
    static inline int maxHoverboard = 9999;
    static inline int maxHeadstart = 10;
    static inline int maxScorebooster = 7;
    static inline int timeFarEnemy = 5;
    static inline float rangeReborn = 100.0f;
    static inline float rangeRunObj = 100.0f;
    static inline float rangeShowCoin = 50.0f;
    static inline float rangeTakeOff = 30.0f;
    static inline float rangeHireBack = 10.0f;
    static inline float timeShowChest = 1.5f;
    static inline float maxPitchCoin = 0.95f;
    static inline float minPitchCoin = 0.75f;
    static inline float numChangePith = 0.04f;
    static inline int timeShowInterstitial = 2;
    static inline int runTimeShowInterstitial = 0;
    static inline glm::vec2 KTCScenes{480.0f, 800.0f};
    static inline std::string codeSkisReward = "002";
    static inline std::string codeHeroReward = "002";
    static inline std::string nextPageOpenBox = "ShowAchievement";
    // The timed reward being given ("Key" or "Skis") and the ranges its amount is drawn from
    // (lower bound included, upper excluded).
    static inline std::string itemBonusViewAds = "Skis";
    static inline glm::vec2 numberSkisBonus{1.0f, 3.0f};
    static inline glm::vec2 numberKeyBonus{1.0f, 2.0f};

    // --- scene references (assigned by the main page, the loading and start-up objects) -----
    static inline SceneRef mainCharacter;
    static inline SceneRef itemSkis, itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable;
    static inline TextRef textCoinPlay, textScorePlay, textXPointPlay, textHighScore;
    static inline SceneRef panelShowEatItemsLeft, panelShowEatItemsRight, panelEffectAddPoint,
        panelHighScoreNow, panelGameGuide, panelMissions, panelChallenge, panelBonus, panelCrackGlass,
        panelBGEffectBonus, panelTextEffectBonus, panelTextEffectWinLose, panelFakeCity;
    static inline SceneRef containMesItems, containButtonBuy, containEffectAddPoint, containMainGame,
        containHeroConstruct, containAchievement, containShopItem, containHighScore, containOpenBox;
    static inline SceneRef mesSaveMeBox, mesNotEnoughKey, bonusFirstBox;
    static inline SceneRef parReborn, parSkisCollider, parSpeedFly;
    static inline SceneRef poolTerrains, poolOthers;
    static inline SceneRef listResources;
    // The track controller (a TrackResumeSource) and the main page (SwipeThresholds), which
    // put themselves here when created.
    static inline engine::Ref<engine::Component> terrainController;
    static inline engine::Ref<engine::Component> pageMainGame;
    // The sound-effect pool.
    static inline std::vector<engine::Ref<engine::AudioSource>> audioSource;
    static inline engine::AudioClipPtr audioBackgrond, audioRoadBonus, audioButton, audioTapPlay,
        audioOpenBox, audioSwipeMove, audioSwipeUp, audioSwipeDown, audioUpSkis, audioCollider,
        audioColliderDie, audioSurprise, audioShowMessage, audioRocket, audioCable, audioTrapoline,
        audioBrokenGlass, audioParReborn, audioParColSkis, audioBonusText, audioEatBonusBox, audioPoStart,
        audioPoNear, audioPoFar;

    // --- flow ---------------------------------------------------------------------------------
    static void ResetGame();
    static void RebornGame();
    static void HandleGameOver();
    static void UpdateIndexRunTerrain();
    static void CheckShowAds();
    static int SecondsToTimePerFrame(int seconds);
    static void UpdateValueSensitivity();
    static void ResetMissions();
    static void ResetChallenge();
    // Gives the timed reward named by itemBonusViewAds and saves it; any other name gives nothing.
    static void RewardKeysSkis();
    // Calls a named operation of the main page (the object pageMainGame sits on); false when
    // there is no main page or none of its components has that operation.
    static bool CallMainPage(std::string_view method);

    // The track's distance for this frame: numEditSpeed × speedGame × speedAddMoreUse × dt.
    static float RunDistance(float numEditSpeed, float deltaTime);
    // Scores `d` units of track (none during the first-run guide or while the track runs
    // backwards) and refreshes the score label.
    static void AddScorePlayer(float d, float pointBySpeed, bool forwards);
    // The score as shown: nearest integer (halves to even), at least 7 digits ("0001234").
    static std::string ScoreText(float score);

    static void PlayAudioClipFree(const engine::AudioClipPtr& audio, bool typeCoin);
    static void PlayAudioClipLoop(const engine::AudioClipPtr& audio, engine::Transform* tran);

    // --- saved progress -------------------------------------------------------------------------
    // Counts this launch (1 to 1000) and, on the very first one, starts the free-reward cooldowns.
    static void CountLaunch();
    static void LoadDataSave();
    static void SaveScore();
    static void SaveCoin();
    static void SaveKey();
    static void SaveSkis();
    static void SaveHeadStart();
    static void SaveScoreBooster();
    static void SaveBodyHero();
    static void SaveSkisHero();
    static void SaveLevelRocket();
    static void SaveLevelPower();
    static void SaveLevelMagnet();
    static void SaveLevelXPoint();
    static void SaveLevelCable();
    static void SaveLevelSkis();
    static void SaveListHeroUnlock();
    static void SaveListSkisUnlock();
    static void SaveBonusWinFirst();
    static void SaveCheckInviteFB();
    static void SaveRateGame();
    static void SaveGameGuide();
    static void SaveDataMissions();
    static void SaveDataChallenge();
    static void SaveDataMissionsOld();
    static void SaveDataChallengeOld();
    static void SaveIndexTypeTerrain();
    static void SaveIndexRunTerrain();
    static void SavePointRunTerrain();
    static void SavePointHeroTerrain();
    static void SaveCodeRunTerrain();
    static void SaveSettingValue();
    static void SaveNewDateTime(std::string_view firstSave);
    // The stamp as a local calendar time (normalised; tm_isdst worked out by the C library).
    static std::tm LoadOldDateTime(std::string_view firstSave);
    static int IntParseFast(std::string_view value);
};

}  // namespace Korvane::Dashvale
