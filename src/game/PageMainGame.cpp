#include "game/PageMainGame.h"

#include <cmath>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/CameraController.h"
#include "game/HeroController.h"
#include "game/TerrainController.h"
#include "meta/MessagePauseGame.h"
#include "meta/MessageSetting.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

void SetShown(const Modules::SceneRef& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// A straight step towards the target, never past it.
glm::vec3 HeroPoint(const HeroController& hero) {
    return hero.transform()->position();
}
void MoveHero(HeroController& hero, glm::vec3 point) {
    hero.transform()->SetPosition(point);
}

glm::vec3 StepTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    const glm::vec3 gap = to - from;
    const float length = glm::length(gap);
    if (length <= maxStep || length <= 0.0f) return to;
    return from + gap * (maxStep / length);
}

}  // namespace

PageMainGame::PageMainGame() {
    RegisterMethod("StartMainGame", &PageMainGame::StartMainGame);
    RegisterMethod("ResetGame", &PageMainGame::ResetGame);
    RegisterMethod("ButtonPauseGameClick", &PageMainGame::ButtonPauseGameClick);
    RegisterMethod("CheckAvatarEnemy", &PageMainGame::CheckAvatarEnemy);
    RegisterMethod("UpdateAvatarEnemy", &PageMainGame::UpdateAvatarEnemy);
}

HeroController* PageMainGame::Hero() {
    engine::GameObject* hero = Modules::mainCharacter.get();
    return hero ? hero->GetComponent<HeroController>() : nullptr;
}

void PageMainGame::Start() {
    ResetGame();
}

void PageMainGame::ShowLayers(bool menu) {
    SetShown(containUIMenu, menu);
    SetShown(containUIPlay, !menu);
}

void PageMainGame::ResetGame() {
    CancelInvoke();
    mesAniStart = false;
    playClicked_ = false;
    ShowLayers(true);
    // A named string: GCC 12 misreads a literal assigned here as an overlapping copy.
    static const std::string kNoCoins = "0";
    if (engine::Text* coins = Modules::textCoinPlay.get()) coins->text = kNoCoins;
    if (engine::Animator* page = gameObject()->GetComponent<engine::Animator>()) {
        page->SetEnabled(true);
        page->SetTrigger("TriReset");
    }
    if (engine::Animator* cam = cameraAnimator.get()) cam->SetTrigger("TriReset");
    SetShown(Modules::containMainGame, true);
    for (const Modules::SceneRef* page : {&Modules::containHeroConstruct, &Modules::containAchievement, &Modules::containShopItem,
                                 &Modules::containHighScore, &Modules::containOpenBox})
        SetShown(*page, false);
    Modules::ResetGame();
    auto* terrain = dynamic_cast<TerrainController*>(track.get());
    if (terrain) terrain->ResetTerrain();
    if (auto* follow = dynamic_cast<CameraController*>(camera.get())) follow->CallStart();
    if (engine::GameObject* street = menuStreet.get(); street && terrain && !terrain->listShowTerrain.empty())
        street->SetActive(false);
    ResetCharacter();
    if (Modules::autoTapPlay) {
        Modules::autoTapPlay = false;
        ClickPlayGame(false);
    }
}

void PageMainGame::ResetCharacter() {
    HeroController* hero = Hero();
    if (!hero) return;
    MoveHero(*hero, {0.0f, Modules::pointHeroTerrain, 0.0f});
    for (const auto& hidden : hero->listObjectHide)
        if (engine::GameObject* o = hidden.get()) o->SetActive(true);
}

void PageMainGame::ClickPlayGame(bool playAudio) {
    // A second tap while the first one's animation plays would start the run twice.
    if (Modules::statusGame != StatusGame::menu || playClicked_) return;
    playClicked_ = true;
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
    Modules::PlayAudioClipFree(Modules::audioPoStart, false);
    if (engine::Animator* cam = cameraAnimator.get()) cam->SetTrigger("TriPlay");
    SetShown(containUIMenu, false);
    engine::Animator* page = gameObject()->GetComponent<engine::Animator>();
    if (page && page->isActiveAndEnabled())
        page->SetTrigger("TriPlay");
    else
        StartMainGame();
}

void PageMainGame::StartMainGame() {
    if (Modules::statusGame != StatusGame::menu || mesAniStart) return;
    Modules::statusGame = StatusGame::start;
    SetupCharacterStart();
}

void PageMainGame::SetupCharacterStart() {
    Modules::PlayAudioClipFree(Modules::audioSurprise, false);
    HeroController* hero = Hero();
    timeAniStart = kStartSeconds;
    if (hero) {
        pointHeroTarget = HeroPoint(*hero);
        if (engine::GameObject* show = hero->pointShowHero.get()) {
            const glm::vec3 at = show->transform()->position();
            MoveHero(*hero, {at.x, Modules::pointHeroTerrain, at.z});
        }
        for (const auto& hidden : hero->listObjectHide)
            if (engine::GameObject* o = hidden.get()) o->SetActive(false);
        const float clip = hero->CallAniMenu(hero->aniOhNoMenu, 1.0f, false);
        if (clip > 0.0f) timeAniStart = clip;
    }
    runTimeAniStart = 0.0f;
    mesAniStart = true;
}

void PageMainGame::StepStartAnimation(float deltaTime) {
    if (!mesAniStart) return;
    if (HeroController* hero = Hero())
        MoveHero(*hero, StepTowards(HeroPoint(*hero), pointHeroTarget, kApproachSpeed * deltaTime));
    runTimeAniStart += deltaTime;
    if (runTimeAniStart >= timeAniStart) SetupCharacterPlay();
}

void PageMainGame::SetupCharacterPlay() {
    mesAniStart = false;
    if (Modules::statusGame != StatusGame::start) return;
    HeroController* hero = Hero();
    if (hero) MoveHero(*hero, pointHeroTarget);
    Modules::statusGame = StatusGame::play;
    ShowLayers(false);
    if (hero) {
        hero->SetupShowMenu(0);
        hero->ReStart();
    }
    Runtime = 0;
    Invoke("CheckAvatarEnemy", 1.0f);
    SetShown(Modules::panelMissions, false);
    SetShown(Modules::panelChallenge, false);
    if (Modules::gameGuide == "YES") Modules::distanceEnemy = 2;
}

void PageMainGame::CheckAvatarEnemy() {
    if (++Runtime > maxTime) {
        Runtime = 0;
        UpdateAvatarEnemy();
    } else {
        Invoke("CheckAvatarEnemy", 1.0f);
    }
}

void PageMainGame::UpdateAvatarEnemy() {
    Modules::totalScoreNow = Modules::totalScore;
    shownMissing_ = -1;
    SetShown(Modules::panelHighScoreNow, true);
    StepScoreToBeat();
}

// Counts down the points still missing; the marker goes once the best score is reached.
void PageMainGame::StepScoreToBeat() {
    engine::GameObject* marker = Modules::panelHighScoreNow.get();
    if (!marker || !marker->activeSelf()) return;
    if (Modules::scorePlayer >= Modules::totalScoreNow) {
        marker->SetActive(false);
        return;
    }
    const auto missing = static_cast<long long>(std::nearbyint(Modules::totalScoreNow - Modules::scorePlayer));
    if (missing == shownMissing_) return;
    shownMissing_ = missing;
    if (engine::Text* text = Modules::textHighScore.get()) text->text = std::to_string(missing);
}

void PageMainGame::ButtonPauseGameClick() {
    if (Modules::statusGame != StatusGame::play) return;
    engine::GameObject* dialog = mesPauseGame.get();
    if (auto* pause = dialog ? dialog->GetComponent<MessagePauseGame>() : nullptr) pause->OpenPause();
}

bool PageMainGame::CheckNoMessageShow() const {
    for (const auto& message : listMessages)
        if (const engine::GameObject* m = message.get(); m && m->activeSelf()) return false;
    return true;
}

bool PageMainGame::MainViewShown() const {
    const engine::GameObject* main = Modules::containMainGame.get();
    return main && main->activeInHierarchy();
}

void PageMainGame::BackKey() {
    // The press that just brought the main view back from another page is spent.
    if (!engine::Input::backKeyDown() || !shownLastFrame_ || !MainViewShown() || !CheckNoMessageShow()) return;
    if (Modules::statusGame == StatusGame::play) {
        ButtonPauseGameClick();
    } else if (Modules::statusGame == StatusGame::menu) {
        engine::GameObject* dialog = mesSetting.get();
        if (auto* setting = dialog ? dialog->GetComponent<MessageSetting>() : nullptr) setting->ShowMessageBox();
    }
}

void PageMainGame::Update() {
    if (engine::Time::timeScale == 0.0f) return;
    BackKey();
    // Return stands in for the tap on a desktop.
    if (engine::Input::GetKeyDown(engine::KeyCode::Return) && MainViewShown() && CheckNoMessageShow())
        ClickPlayGame(true);
    StepStartAnimation(engine::Time::deltaTime);
    if (Modules::statusGame == StatusGame::play) StepScoreToBeat();
}

void PageMainGame::LateUpdate() {
    shownLastFrame_ = MainViewShown();
}

}  // namespace Korvane::Dashvale
