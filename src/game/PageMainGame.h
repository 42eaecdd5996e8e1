#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

class EnemyController;
class HeroController;

// The main page: the menu with its characters, counters and buttons, the tap that starts a
// run, the start animation that brings the hero and the chaser to their start points, the
// switch from the menu layer to the in-run layer with its item buttons, the main-page reset,
// the back key on the main view and the score-to-beat marker. The touch steering is
// PageMainGameInput's.
//
// The page animator (on this object) fires "TriPlay" when the player taps; its clip calls
// StartMainGame at its event. Without a page animator the start follows the tap at once.
class PageMainGame : public engine::Component {
  public:
    // The hero and the chaser approach their start points no faster than this (units/s).
    static constexpr float kApproachSpeed = 7.5f;
    // The start animation's length when the hero has no start clip.
    static constexpr float kStartSeconds = 1.5f;
    // The in-run item buttons stand this far apart, the first one at (0, 0).
    static constexpr float kItemButtonSpacing = 120.0f;
    // How long a "+N" stays next to a menu counter before the counter takes the new value.
    static constexpr float kCounterEffectSeconds = 0.3f;
    static constexpr float kCounterCheckSeconds = 2.0f;
    static constexpr float kHideCarSeconds = 5.0f;
    static constexpr float kChallengeReminderSeconds = 2.0f;

    PageMainGame();
    PageMainGame(const PageMainGame&) = default;

    // --- layers, dialogs and holders ---------------------------------------------------------------
    engine::Ref<engine::GameObject> containUIMenu, containUIPlay;
    engine::Ref<engine::GameObject> mesPauseGame, mesSetting, getSkisBox, getKeysBox, missionsBox,
        challengeBox, rateBox, shareFBBox, inviteFBBox;
    // Every dialog that, while shown, keeps the back key from the page.
    std::vector<engine::Ref<engine::GameObject>> listMessages;
    engine::Ref<engine::Animator> cameraAnimator;
    engine::Ref<engine::Component> track;   // TerrainController
    engine::Ref<engine::Component> camera;  // CameraController
    // The menu's painted street, which the real track replaces once it is laid.
    engine::Ref<engine::GameObject> menuStreet;
    // Template of an in-run item button (ButtonItemBuy with "Icon", "Number", "IconLock").
    engine::Ref<engine::GameObject> panelShowBuyItems;
    engine::Sprite iconHeadStart, iconScoreBooster;

    // --- counters ----------------------------------------------------------------------------------
    engine::Ref<engine::Text> textTotalSkis, textTotalKeys, textNeedKeys, textTotalKeySave;
    engine::Ref<engine::GameObject> parentSkis, parentKey;
    int oldValueSkis = 0;
    int oldValueKeys = 0;

    // --- menu characters -----------------------------------------------------------------------------
    engine::Ref<engine::GameObject> policeCar;  // template of the parked car
    glm::vec3 pointPoliceCar{0.0f};
    float anglePoliceCar = 0.0f;  // the parked car's heading, degrees about the vertical
    glm::vec3 pointStartEnemyLeft{0.0f}, pointStartEnemyRight{0.0f};
    engine::Ref<engine::GameObject> parentCam;
    float scaleHero = 3.0f;
    engine::Ref<engine::GameObject> carPolice;
    engine::Ref<engine::GameObject> createEnemyLeft;
    // Builds a character's model (by hero code) or a hoverboard (by board code) below `parent`;
    // null for an unknown code. The scene's model builders: the run has no models of its own.
    std::function<engine::GameObject*(const std::string&code, engine::GameObject*parent)> buildHeroModel,
        buildBoardModel;

    // --- start animation -------------------------------------------------------------------------------
    bool mesAniStart = false;
    float timeAniStart = 1.0f;
    float runTimeAniStart = 0.0f;
    glm::vec3 pointHeroTarget{0.0f};
    glm::vec3 pointEnemyLeftTarget{0.0f};
    // The score-to-beat marker shows after this many checks, a second apart.
    int maxTime = 5;
    int Runtime = 0;

    // --- localized texts ---------------------------------------------------------------------------------
    engine::Ref<engine::Text> textTapToPlay, textButMission, textButChallenge, textButTopRun, textButHero,
        textButShop, textButOnline, textButApply, textButCancel, textButUpVideo, textFindOpponents,
        textTitleBonusFirst, textContentBonusFirst, textButtonBonusFirst, textNoteGetFree;

    void ClickPlayGame(bool playAudio);
    void StartMainGame();
    void ResetGame();
    void ChangeAllLanguage();

    // --- buttons of the page ---------------------------------------------------------------------------
    void ButtonPauseGameClick();
    void ButtonSettingClick();
    void ButtonRankingClick();
    void ButtonHeroClick();
    void ButtonShopClick();
    void ButtonOnlineClick();
    void ButtonSkisMenuClick();
    void ButtonKeyMenuClick();
    void ButtonMissionsClick();
    void ButtonChallengeClick();
    void ButtonRateClick();
    void ButtonShareFacebook();
    void ButtonInviteFacebook();
    void ButtonRecord();
    void ButtonStopRecord();
    void ShowRateBox();

    // --- counters ----------------------------------------------------------------------------------------
    void RefreshKeyAndSkisCount();
    void EffectAddSkisKeys();
    void UpdateNewTotalSkis();
    void UpdateNewTotalKey();
    void UpdateKeys();
    void UpdateNeedKeys(int total);

    bool CheckNoMessageShow() const;
    void CheckTapNow();

    // --- characters and the run's start ----------------------------------------------------------------
    void CreateCharacters();
    void SetupCharacterStart();
    void SetupCharacterPlay();
    void HideCarPolice();

    // --- in-run item buttons, reminders and the score to beat -------------------------------------------
    void CreateButtonItemBuys();
    void ReCreateButtonItemBuys();
    void CallButtonItemBuy(float pointX, float pointY, const engine::Sprite& iconButton, int totalTime,
                           const std::string& codeItem);
    void ShowMissionsChallenge();
    void AudoHideChallenge();
    void CheckAvatarEnemy();
    void UpdateAvatarEnemy();

    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    static HeroController* Hero();
    static EnemyController* Chaser();
    void ShowLayers(bool menu);
    void StepStartAnimation(float deltaTime);
    void BackKey();
    bool MainViewShown() const;
    void PlaceCamera();
    void SwapHeroModel(HeroController& hero);
    void StandOnBoard(HeroController& hero);
    void ParkPoliceCar();
    void PlaceChaser();
    void StepScoreToBeat();
    void OpenPage(const engine::Ref<engine::GameObject>& container);
    void OpenDialog(const engine::Ref<engine::GameObject>& dialog, const char* refill);
    void ShowGuide();
    void PlayMenuMusic();

    bool playClicked_ = false;
    bool countersShown_ = false;
    bool shownLastFrame_ = false;
    bool chaserPending_ = false;
    long long shownMissing_ = -1;
};

}  // namespace Korvane::Dashvale
