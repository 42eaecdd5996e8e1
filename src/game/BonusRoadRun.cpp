/*
 * Carries the hero from the normal track to the bonus road and back, with both scene changes made
 * behind a screen cover. EnterBonusRoad starts the jump, BonusRoadTop switches the scene once the
 * cover is shown and later releases the hero, and SetDownBonusRoad starts the way back, which
 * CheckEffectBonusDone finishes by polling. Both transitions run under StatusGame::bonusEffect, so
 * overBonusRoad tells the return from the entry, while useBonus stays set from the pick-up until
 * the new normal scene is made. The banner, cover and music helpers work on shared panels and the
 * camera, and tolerate missing objects.
 */
#include "game/BonusRoadRun.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "game/CameraController.h"
#include "game/EnemyController.h"
#include "game/HeroController.h"
#include "game/ModulesItems.h"
#include "game/PowerUps.h"
#include "game/ShadowFixed.h"
#include "game/TerrainController.h"
#include "meta/AllLanguages.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

constexpr float kNoCap = -1.0f;
constexpr glm::vec4 kBannerOrange{1.0f, 0.59f, 0.0f, 1.0f};
constexpr glm::vec4 kBannerWin{1.0f, 0.92f, 0.02f, 1.0f};
constexpr glm::vec4 kBannerLose{0.92f, 0.25f, 0.2f, 1.0f};

// The bonus box's rewards: kinds 1 keys, 2 hoverboards, 3 head starts, 4 score boosters.
constexpr std::array<int, 4> kBoxAmounts{15, 15, 10, 7};
constexpr int kEndFell = 0, kEndCrash = 1, kEndBox = 2;

// The banner type still on screen; -1 none yet.
int bannerShown = -1;

TerrainController* Track() {
    return dynamic_cast<TerrainController*>(Modules::terrainController.get());
}

// Null stands for a missing panel as well as a missing animator, so callers treat both as having
// no animated cover.
engine::Animator* CoverAnimator() {
    engine::GameObject* panel = Modules::panelBGEffectBonus.get();
    return panel ? panel->GetComponent<engine::Animator>() : nullptr;
}

void SetText(engine::GameObject* panel, const char* child, const std::string& text, glm::vec4 color) {
    engine::GameObject* object = panel->FindChild(child);
    auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
    if (!label) return;
    label->text = text;
    label->color = color;
    // The engine's own face for the language's script, not the scene's fonts.
    const int language = std::clamp(Modules::indexLanguage, 0, AllLanguages::languageCount - 1);
    label->font = engine::FontLibrary::Instance().ForLanguage(
        AllLanguages::listLangShort[static_cast<size_t>(language)], engine::FontWeight::Bold);
}

}  // namespace

BonusRoadRun::BonusRoadRun() {
    // Invoke finds the poll by this name, so the string must match the one used in
    // SetDownBonusRoad and CheckEffectBonusDone.
    RegisterMethod("CheckEffectBonusDone", &BonusRoadRun::CheckEffectBonusDone);
}

// --- entry -------------------------------------------------------------------------------------------

void BonusRoadRun::EnterBonusRoad(float pointX) {
    HeroController* runner = Runner();
    if (!runner || Modules::useBonus || Modules::statusGame != StatusGame::play) return;
    if (auto* power = GetComponent<PowerUps>()) {
        power->SetLaneFollowItem(pointX);
    } else {
        // Rounds to the nearest lane: with lanes 2.5 apart, a pick-up at x = 2.3 gives 0.92 and so
        // lane 1. The clamp keeps a pick-up further out on an outer lane.
        const int lane = std::clamp(static_cast<int>(std::lround(pointX / runner->moveLeftRight)), -1, 1);
        runner->numberLaneOld = runner->numberLaneNew = lane;
    }
    // DropOntoNewScene shows the chaser again only at a distance of 1 or less, so with 2 it stays
    // hidden unless the value drops during the ride.
    Modules::distanceEnemy = 2;
    Modules::useBonus = true;
    ModulesItems::SetAllowHoverbike(false);
    // From here BonusRoadTop may act, while SetDownBonusRoad refuses to end the road until Release
    // puts the game back in play.
    Modules::statusGame = StatusGame::bonusEffect;
    Modules::runAffterDownBonus = false;
    runner->overBonusRoad = false;
    SetAniAddBonus(*runner);
    // The bonus case of the jump rises to jumpBonusHeight and opens the cover.
    runner->JumpHero();
}

// Nothing carries over onto the bonus road: every power-up ends without its own clips. Without
// the power-ups on the hero only their flags need clearing.
void BonusRoadRun::SetAniAddBonus(HeroController& runner) {
    if (auto* power = GetComponent<PowerUps>()) return power->SetAniAddBonus();
    Modules::useSkis = Modules::usePower = Modules::useMagnet = false;
    Modules::useXPoint = Modules::useCable = Modules::useRocket = false;
    runner.typeAniRun = TypeAniRun::runNormal;
    runner.CallAniNew(runner.aniRunBonus, TypeAniRun::runBonus, true, 1.0f, Modules::moreSpeedAni,
                      Modules::maxSpeedAni);
}

// --- the reversed road -----------------------------------------------------------------------------------

void BonusRoadRun::BonusRoadTop() {
    HeroController* runner = Runner();
    // overBonusRoad shuts this out during the return, which has the same game state but is driven
    // by CheckEffectBonusDone.
    if (!runner || Modules::statusGame != StatusGame::bonusEffect || runner->overBonusRoad) return;
    if (Modules::startBonusRoad) {
        Release(*runner);
        return;
    }
    // hideMeshBonus lets the switch happen once per ride, although this runs every frame while the
    // hero waits at the top.
    if (!runner->hideMeshBonus && CoverShown()) CoverAndSwitch(*runner);
}

// Does everything the player must not see: hides the hero and chaser, builds the bonus scene and
// moves the camera. CloseCover comes last, so the view opens on a finished scene.
void BonusRoadRun::CoverAndSwitch(HeroController& runner) {
    runner.hideMeshBonus = true;
    ShowHero(runner, false);
    runner.numberLaneOld = runner.numberLaneNew = 0;
    // Centred on the track but at the height the jump reached, since the hero hangs there until
    // Release.
    const glm::vec3 held(0.0f, runner.transform()->position().y, 0.0f);
    runner.transform()->SetPosition(held);
    runner.oldPointBefore = held;
    if (EnemyController* chaser = EnemyController::Instance.get()) chaser->HideMesh();
    if (TerrainController* track = Track()) track->SetBonusScene();
    if (auto* camera = dynamic_cast<CameraController*>(runner.cameraController.get()))
        camera->SetPointAngle(kShowPoint, kShowAngle, Modules::timeShowChest, 1.0f);
    PlayMusic(true);
    CloseCover();
}

// The track runs forwards again: the hero drops onto the bonus road (the jump's fall follows
// at the next top check, now in play).
void BonusRoadRun::Release(HeroController& runner) {
    // Left set, this flag would make the first BonusRoadTop of the next ride release the hero
    // before its cover had closed.
    Modules::startBonusRoad = false;
    // Back in play, the road can now be ended by SetDownBonusRoad.
    Modules::statusGame = StatusGame::play;
    // Move and back requests made during the wait are dropped and their actions marked as
    // finished, so the hero lands without an old swipe still running.
    runner.mesStartMove = false;
    runner.doneMoveLeftRight = true;
    runner.stopMoveLeftRight = false;
    runner.mesStartBack = false;
    runner.doneBackHero = true;
    // Arms CoverAndSwitch for the next ride.
    runner.hideMeshBonus = false;
    ShowHero(runner, true);
    ShowMessageBonusRoad(2);
}

void BonusRoadRun::Prepare(const HeroController& runner) {
    // Hiding stores at most one entry per child, and clearing a vector keeps its capacity, so one
    // reserve serves later rides too. Children added after this call can still cause an
    // allocation.
    hidden_.reserve(runner.gameObject()->children().size());
}

// Hiding must not run twice in a row: the second call would empty the list and then find the
// children already inactive, so showing would bring nothing back. The hideMeshBonus test in
// BonusRoadTop prevents that.
void BonusRoadRun::ShowHero(HeroController& runner, bool show) {
    engine::GameObject* hero = runner.gameObject();
    auto* shadow = hero->GetComponent<ShadowFixed>();
    if (!shadow) shadow = hero->GetComponentInChildren<ShadowFixed>(true);
    if (shadow) shadow->SetActiveShadow(show);
    if (show) {
        // A child may have been destroyed while it was hidden, so its reference is checked before
        // use.
        for (const auto& child : hidden_)
            if (engine::GameObject* object = child.get()) object->SetActive(true);
        hidden_.clear();
        return;
    }
    // Only what is shown now comes back: a model hidden for its own reason stays hidden.
    hidden_.clear();
    for (const auto& child : hero->children()) {
        if (!child->activeSelf()) continue;
        hidden_.emplace_back(child.get());
        child->SetActive(false);
    }
}

// --- the end of the bonus road ----------------------------------------------------------------------------

void BonusRoadRun::BelowBonusRoad() {
    SetDownBonusRoad(kEndFell);
}

void BonusRoadRun::SetDownBonusRoad(int typeAni) {
    HeroController* runner = Runner();
    // The bonusEffect test lets the first ending win: a hero who takes the box and then drops
    // below the road keeps the box ending. It also blocks an ending during the entry.
    if (!runner || !Modules::useBonus || Modules::statusGame == StatusGame::bonusEffect) return;
    // Must be set before the poll is scheduled, because CheckEffectBonusDone gives up when it is
    // false.
    runner->overBonusRoad = true;
    Modules::statusGame = StatusGame::bonusEffect;
    PlayEndClip(*runner, typeAni);
    // The cover has to be opened before the first poll, since CoverShown counts an inactive panel
    // as already covering and the scene would change in plain view.
    OpenCover();
    Invoke("CheckEffectBonusDone", kCoverPoll);
}

void BonusRoadRun::PlayEndClip(HeroController& runner, int typeAni) {
    using T = TypeAniRun;
    if (typeAni == kEndCrash)
        return runner.CallAniNew(runner.aniDieBack, T::dieBack, false, 1.0f, 0.0f, kNoCap);
    if (typeAni == kEndBox)
        return runner.CallAniNew(runner.aniIdleMenu, T::idleMenu, true, 1.0f, 0.0f, kNoCap);
    // Only a fall depends on what the hero was doing, so that the clip matches a magnet, skis or
    // both. DropOntoNewScene also comes through here with kEndFell.
    switch (runner.typeAniRun) {
        case T::runMagnet:
            return runner.CallAniNew(runner.aniFallMagnet, T::fallMagnet, false, 1.0f, 0.0f, kNoCap);
        case T::runSkis:
            return runner.CallAniNew(runner.aniFallSkis, T::fallSkis, false, 1.0f, 0.0f, kNoCap);
        case T::runSkisMagnet:
            return runner.CallAniNew(runner.aniFallSkisMagnet, T::fallSkisMagnet, false, 1.0f, 0.0f, kNoCap);
        default:
            return runner.CallAniNew(runner.aniFallNormal, T::fallNormal, false, 1.0f, 0.0f, kNoCap);
    }
}

void BonusRoadRun::CheckEffectBonusDone() {
    HeroController* runner = Runner();
    if (!runner || !runner->overBonusRoad) return;
    if (!CoverShown()) {
        // Invoke runs once, so the poll renews itself every 0.1 seconds until the screen is
        // covered.
        Invoke("CheckEffectBonusDone", kCoverPoll);
        return;
    }
    DropOntoNewScene(*runner);
}

// Behind the cover: a new normal scene, and the hero dropping onto it from high up.
void BonusRoadRun::DropOntoNewScene(HeroController& runner) {
    runner.RemoveSpeedSlow();
    // Cleared before the new scene is made, while the state is still bonusEffect:
    // BarrierController::StateAllows then admits only things beyond rangeTakeOff, which keeps the
    // landing place clear.
    Modules::useBonus = false;
    ModulesItems::SetAllowHoverbike(true);
    runner.ResetDown(false, false);
    runner.numberLaneOld = runner.numberLaneNew = 0;
    const glm::vec3 above(0.0f, runner.jumpCableHeight, 0.0f);
    // The hero starts at jumpCableHeight over the middle lane. oldPointBefore gets the same point,
    // so no trace of the bonus road position remains in it.
    runner.transform()->SetPosition(above);
    runner.oldPointBefore = above;
    runner.mesStartMove = runner.mesStartJump = runner.mesStartBack = false;
    runner.doneMoveLeftRight = runner.doneBackHero = true;
    runner.stopMoveLeftRight = false;
    runner.addMoreMove = 0;
    // The hero is put into the middle of a fall rather than a finished jump, to match the clip and
    // StatusHero::fall set below.
    runner.doneJumpHero = false;
    runner.checkFalling = true;
    PlayEndClip(runner, kEndFell);
    runner.statusHero = StatusHero::fall;
    runner.SetRigibodyNormal();
    runner.AddForceHero(runner.pushAfterAction);
    if (Modules::distanceEnemy <= 1) {
        if (EnemyController* chaser = EnemyController::Instance.get()) chaser->ShowMesh();
        runner.Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    }
    if (auto* camera = dynamic_cast<CameraController*>(runner.cameraController.get()))
        camera->ResetTimeFollow();
    if (TerrainController* track = Track()) track->SetNewScene(-1);
    Modules::runAffterDownBonus = true;
    PlayMusic(false);
    CloseCover();
    // The transition flags change last, when the hero, track and music are ready. Clearing
    // overBonusRoad also stops any poll still to come.
    runner.overBonusRoad = false;
    // Ends the far-only placement rule and allows a new bonus pick-up, which EnterBonusRoad
    // accepts only in play.
    Modules::statusGame = StatusGame::play;
}

void BonusRoadRun::TakeBoxBonus() {
    if (!Modules::useBonus) return;
    Modules::PlayAudioClipFree(Modules::audioEatBonusBox, false);
    // The upper bound is exclusive, so kinds run from 1 to 4 and index the amounts from 0: a draw
    // of 3 reads entry 2 and grants 10.
    const int kind = engine::Random::Range(1, 5);
    DV_ASSERT(kind >= 1 && static_cast<size_t>(kind) <= kBoxAmounts.size());
    Modules::BonusMissionsChallenge(kind, "", kBoxAmounts[static_cast<size_t>(kind - 1)], glm::vec3(0.0f));
    SetDownBonusRoad(kEndBox);
}

// --- banner, cover, music
// ------------------------------------------------------------------------------------

void BonusRoadRun::PrepareBanner() {
    static int preparedFor = -1;  // the language whose lines are laid out
    engine::GameObject* panel = Modules::panelTextEffectBonus.get();
    // Without a panel the language is not recorded, so a later call tries again.
    if (!panel || preparedFor == Modules::indexLanguage) return;
    preparedFor = Modules::indexLanguage;
    const size_t language = static_cast<size_t>(Modules::indexLanguage);
    auto prepare = [&](const char* child, const std::string& win, const std::string& lose,
                       const std::string& bonus) {
        // SetText goes first because it also sets the font for the language, and the lines must be
        // laid out in that font.
        SetText(panel, child, bonus, kBannerOrange);
        if (engine::GameObject* object = panel->FindChild(child))
            if (auto* label = object->GetComponent<engine::Text>()) label->Prepare({win, lose, bonus});
    };
    prepare("TextTop", AllLanguages::playWinTop[language], AllLanguages::playLoseTop[language],
            AllLanguages::playBonus[language]);
    prepare("TextDown", AllLanguages::playWinDown[language], AllLanguages::playLoseDown[language],
            AllLanguages::playRoad[language]);
}

void BonusRoadRun::ShowMessageBonusRoad(int typeMessage) {
    engine::GameObject* panel = Modules::panelTextEffectBonus.get();
    if (!panel) return;
    // A win or lose banner holds its place while its panel is active; the bonus road banner can be
    // replaced. Once the panel is off, the old type no longer matters.
    if (panel->activeSelf() && (bannerShown == 0 || bannerShown == 1)) return;
    switch (typeMessage) {
        case 0:
            SetText(panel, "TextTop", AllLanguages::playWinTop[Modules::indexLanguage], kBannerWin);
            SetText(panel, "TextDown", AllLanguages::playWinDown[Modules::indexLanguage], kBannerWin);
            break;
        case 1:
            SetText(panel, "TextTop", AllLanguages::playLoseTop[Modules::indexLanguage], kBannerLose);
            SetText(panel, "TextDown", AllLanguages::playLoseDown[Modules::indexLanguage], kBannerLose);
            break;
        case 2:
            SetText(panel, "TextTop", AllLanguages::playBonus[Modules::indexLanguage], kBannerOrange);
            SetText(panel, "TextDown", AllLanguages::playRoad[Modules::indexLanguage], kBannerOrange);
            break;
        default:
            engine::Log::Warning("bonus road: no banner of type " + std::to_string(typeMessage));
            // Leaves before bannerShown and the panel change, so an unknown type does not disturb
            // a banner on screen.
            return;
    }
    bannerShown = typeMessage;
    panel->SetActive(true);
    if (auto* animator = panel->GetComponent<engine::Animator>()) animator->Play(kBannerClip, 0.0f);
}

// Without a cover (or its animator) there is nothing to wait for.
bool BonusRoadRun::CoverShown() {
    engine::GameObject* panel = Modules::panelBGEffectBonus.get();
    engine::Animator* animator = CoverAnimator();
    // An inactive panel also counts as shown, so that a poll cannot wait forever on an animation
    // that is not running.
    if (!panel || !animator || !panel->activeInHierarchy()) return true;
    return animator->IsName(kCoverShown);
}

void BonusRoadRun::OpenCover() {
    engine::GameObject* panel = Modules::panelBGEffectBonus.get();
    if (!panel) return;
    panel->SetActive(true);
    if (engine::Animator* animator = CoverAnimator()) {
        // Clears a close request not yet used, which could otherwise shut the cover right after it
        // opens. CloseCover does the reverse.
        animator->ResetTrigger("TriClose");
        animator->SetTrigger("TriOpen");
    }
}

void BonusRoadRun::CloseCover() {
    if (engine::Animator* animator = CoverAnimator()) {
        animator->ResetTrigger("TriOpen");
        animator->SetTrigger("TriClose");
    } else if (engine::GameObject* panel = Modules::panelBGEffectBonus.get()) {
        // With no animator to play the closing, the panel is simply switched off so that it does
        // not stay over the screen.
        panel->SetActive(false);
    }
}

// The music plays on the main camera, where the menu starts it.
void BonusRoadRun::PlayMusic(bool bonus) {
    TerrainController* track = Track();
    // The track component sits on the camera object, so the search by name is needed only when
    // there is no track.
    engine::GameObject* camera = track ? track->gameObject() : engine::GameObject::Find("Main Camera");
    if (!camera) return;
    Modules::PlayAudioClipLoop(bonus ? Modules::audioRoadBonus : Modules::audioBackgrond,
                               camera->transform());
}

HeroController* BonusRoadRun::Runner() const {
    return GetComponent<HeroController>();
}

}  // namespace Korvane::Dashvale
