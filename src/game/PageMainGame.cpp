/*
 * Runs the main page: it resets the scene to the menu, plays the short start scene, hands over to
 * the run and keeps the page's labels, counters, buttons and dialogs up to date. Control follows
 * Modules::statusGame: ResetGame prepares the menu, ClickPlayGame leads to StartMainGame (menu to
 * start), Update steps the start scene, and SetupCharacterPlay switches to play. Delayed steps are
 * scheduled by method name, so they depend on the names registered in the constructor. Scene
 * objects are looked up at each use and may be missing, in which case the step that needs them is
 * skipped.
 */
#include "game/PageMainGame.h"

#include <cmath>
#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ButtonItemBuy.h"
#include "game/CameraController.h"
#include "game/EnemyController.h"
#include "game/HeroController.h"
#include "game/ModulesItems.h"
#include "game/TerrainController.h"
#include "meta/AllLanguages.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/MessagePauseGame.h"
#include "meta/MessageRate.h"
#include "meta/MessageSetting.h"
#include "meta/MessageShareFB.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// A reference with no object behind it is ignored, so callers can pass optional scene parts
// without a check.
void SetShown(const Modules::SceneRef& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

glm::vec3 PointOf(const engine::Component& c) {
    return c.transform()->position();
}

// Moves at most maxStep along the straight line and lands exactly on the target. From z 0 to z 10
// with a step of 3 it gives 3, 6, 9 and then 10. The zero-length test keeps the division below
// from running on two equal points.
glm::vec3 StepTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    const glm::vec3 gap = to - from;
    const float length = glm::length(gap);
    if (length <= maxStep || length <= 0.0f) return to;
    return from + gap * (maxStep / length);
}

// The first component of `object` that answers to `method` runs it.
bool CallOnObject(engine::GameObject* object, std::string_view method) {
    if (!object) return false;
    // The search stops at the first component that has the method, and that call's own result is
    // returned. False can therefore also mean that the method was found and returned false.
    for (const auto& c : object->components())
        if (c->HasMethod(method)) return c->CallMethod(method);
    return false;
}

void SetLabel(const engine::Ref<engine::Text>& label, const AllLanguages::TextList& text,
              bool notes = false) {
    if (engine::Text* t = label.get())
        LanguageFont::SetLabel(t, text[Modules::indexLanguage], Modules::indexLanguage, notes);
}

void SetNumber(engine::Text* label, int value) {
    if (label) label->text = std::to_string(value);
}

}  // namespace

// The strings are the keys for calls by name. The Invoke, InvokeRepeating and CancelInvoke calls
// further down use the same spelling, "AudoHideChallenge" included, so a rename has to change both
// places. "SetTextLanguage" is the one name that differs from its method, ChangeAllLanguage.
PageMainGame::PageMainGame() {
    RegisterMethod("StartMainGame", &PageMainGame::StartMainGame);
    RegisterMethod("ResetGame", &PageMainGame::ResetGame);
    RegisterMethod("CheckTapNow", &PageMainGame::CheckTapNow);
    RegisterMethod("SetTextLanguage", &PageMainGame::ChangeAllLanguage);
    RegisterMethod("ButtonPauseGameClick", &PageMainGame::ButtonPauseGameClick);
    RegisterMethod("CheckAvatarEnemy", &PageMainGame::CheckAvatarEnemy);
    RegisterMethod("UpdateAvatarEnemy", &PageMainGame::UpdateAvatarEnemy);
    RegisterMethod("EffectAddSkisKeys", &PageMainGame::EffectAddSkisKeys);
    RegisterMethod("UpdateNewTotalSkis", &PageMainGame::UpdateNewTotalSkis);
    RegisterMethod("UpdateNewTotalKey", &PageMainGame::UpdateNewTotalKey);
    RegisterMethod("RefreshKeyAndSkisCount", &PageMainGame::RefreshKeyAndSkisCount);
    RegisterMethod("HideCarPolice", &PageMainGame::HideCarPolice);
    RegisterMethod("ShowRateBox", &PageMainGame::ShowRateBox);
    RegisterMethod("ShowMissionsChallenge", &PageMainGame::ShowMissionsChallenge);
    RegisterMethod("AudoHideChallenge", &PageMainGame::AudoHideChallenge);
    RegisterMethod("ReCreateButtonItemBuys", &PageMainGame::ReCreateButtonItemBuys);
}

// Looked up again on each call instead of being cached. The result is null when there is no
// character object or it has no HeroController, so callers have to test it.
HeroController* PageMainGame::Hero() {
    engine::GameObject* hero = Modules::mainCharacter.get();
    return hero ? hero->GetComponent<HeroController>() : nullptr;
}

EnemyController* PageMainGame::Chaser() {
    return EnemyController::Instance.get();
}

void PageMainGame::Start() {
    ChangeAllLanguage();
    InvokeRepeating("EffectAddSkisKeys", kCounterCheckSeconds, kCounterCheckSeconds);
    ResetGame();
}

// The two layers are switched together, so one call cannot leave both of them requested on or both
// off.
void PageMainGame::ShowLayers(bool menu) {
    SetShown(containUIMenu, menu);
    SetShown(containUIPlay, !menu);
}

// --- main-page reset -------------------------------------------------------------------------------

void PageMainGame::ResetGame() {
    // Only the run's own calls: the counters' check keeps its rhythm through every reset.
    for (const char* pending : {"CheckAvatarEnemy", "HideCarPolice", "AudoHideChallenge"})
        CancelInvoke(pending);
    // Clears both start flags. While either stayed set, ClickPlayGame or StartMainGame would
    // refuse the next start.
    mesAniStart = false;
    playClicked_ = false;
    if (engine::GameObject* fly = Modules::parSpeedFly.get())
        if (auto* particles = fly->GetComponent<engine::ParticleSystem>()) particles->Stop();
    DialogBox::Hide(rateBox.get());
    ShowLayers(true);
    // A named string: GCC 12 misreads a literal assigned here as an overlapping copy.
    static const std::string kNoCoins = "0";
    if (engine::Text* coins = Modules::textCoinPlay.get()) coins->text = kNoCoins;
    PlayMenuMusic();
    // The animator is enabled before the trigger is set, so that a page whose animator was
    // switched off can still play its reset.
    if (engine::Animator* page = gameObject()->GetComponent<engine::Animator>()) {
        page->SetEnabled(true);
        page->SetTrigger("TriReset");
    }
    if (engine::Animator* cam = cameraAnimator.get()) cam->SetTrigger("TriReset");
    SetShown(Modules::containMainGame, true);
    for (const Modules::SceneRef* page :
         {&Modules::containHeroConstruct, &Modules::containAchievement, &Modules::containShopItem,
          &Modules::containHighScore, &Modules::containOpenBox})
        SetShown(*page, false);
    RefreshKeyAndSkisCount();
    Modules::ResetGame();
    // The track is held as a general component. If it is something other than a TerrainController,
    // the cast gives null and the terrain steps are skipped.
    auto* terrain = dynamic_cast<TerrainController*>(track.get());
    if (terrain) terrain->ResetTerrain();
    if (auto* follow = dynamic_cast<CameraController*>(camera.get())) follow->CallStart();
    // The menu's own street is hidden once the reset terrain has at least one segment to show in
    // its place. With no terrain or an empty list it is left as it is.
    if (engine::GameObject* street = menuStreet.get(); street && terrain && !terrain->listShowTerrain.empty())
        street->SetActive(false);
    // Has to follow ResetTerrain, because ParkPoliceCar picks its parent from the segments the
    // terrain now shows.
    CreateCharacters();
    // Stays last: with autoTapPlay set this can start the run at once, and the start scene works
    // from the character positions set just above.
    CheckTapNow();
}

void PageMainGame::PlayMenuMusic() {
    // The music lives on the main camera, where the settings restart it and the bonus road puts
    // its own loop: playing the menu loop there hands the music back from a bonus road.
    engine::Component* follow = camera.get();
    // Without a camera component the object is searched by name; if that fails too, the music is
    // left alone.
    engine::GameObject* host = follow ? follow->gameObject() : engine::GameObject::Find("Main Camera");
    if (host) Modules::PlayAudioClipLoop(Modules::audioBackgrond, host->transform());
}

void PageMainGame::CheckTapNow() {
    // The flag is used up before the click, so one request starts one run and the next reset waits
    // for a tap again. An automatic start also skips the rate prompt, which needs three or more
    // uses and a clickRate of 0.
    if (Modules::autoTapPlay) {
        Modules::autoTapPlay = false;
        ClickPlayGame(false);
    } else if (Modules::totalUseGame >= 3 && Modules::clickRate == 0) {
        Invoke("ShowRateBox", 1.0f);
    }
}

// The rate prompt after a few launches stays a hook: the player opens the rate dialog himself.
void PageMainGame::ShowRateBox() {}

void PageMainGame::ChangeAllLanguage() {
    SetLabel(textTapToPlay, AllLanguages::menuTapToPlay);
    SetLabel(textButMission, AllLanguages::menuMissions);
    SetLabel(textButChallenge, AllLanguages::menuChallenge);
    SetLabel(textButUpVideo, AllLanguages::menuUpVideo);
    SetLabel(textButTopRun, AllLanguages::menuTopRun);
    SetLabel(textButHero, AllLanguages::menuHero);
    SetLabel(textButShop, AllLanguages::menuShop);
    SetLabel(textButOnline, AllLanguages::menuOnline);
    SetLabel(textButApply, AllLanguages::menuApply);
    SetLabel(textButCancel, AllLanguages::menuCancel);
    SetLabel(textFindOpponents, AllLanguages::menuFindOpponents);
    SetLabel(textTitleBonusFirst, AllLanguages::playBonusTitle, true);
    SetLabel(textContentBonusFirst, AllLanguages::playBonusContent);
    SetLabel(textButtonBonusFirst, AllLanguages::playBonusButton, true);
    SetLabel(textNoteGetFree, AllLanguages::menuGetFree);
    // The counters get a new font and keep their text, since they hold plain numbers that
    // SetNumber writes.
    for (engine::Text* counter : {textTotalSkis.get(), textTotalKeys.get()})
        if (counter) counter->font = LanguageFont::A(Modules::indexLanguage);
    // The guide's font is set here, while its wording is filled in by ShowGuide when the guide
    // opens.
    engine::GameObject* guide = Modules::panelGameGuide.get();
    engine::GameObject* text = guide ? guide->FindChild("TextGuide") : nullptr;
    if (auto* label = text ? text->GetComponent<engine::Text>() : nullptr)
        label->font = LanguageFont::A(Modules::indexLanguage);
}

// --- menu characters ----------------------------------------------------------------------------------

void PageMainGame::CreateCharacters() {
    PlaceCamera();
    if (HeroController* hero = Hero()) {
        // The swap comes first because it replaces hero.aniHero and the shown model; the menu
        // animation requested below is then meant for the new character.
        SwapHeroModel(*hero);
        hero->transform()->SetLocalScale(glm::vec3(scaleHero));
        hero->transform()->SetPosition({0.0f, Modules::pointHeroTerrain, 0.0f});
        // Undoes SetupCharacterStart, which switches the same objects off when a run begins.
        for (const auto& hidden : hero->listObjectHide)
            if (engine::GameObject* o = hidden.get()) o->SetActive(true);
        hero->CallAniMenu(hero->aniActionMenu, 1.0f, true);
    }
    // A hide still waiting from an earlier start would otherwise switch off the newly parked car.
    CancelInvoke("HideCarPolice");
    ParkPoliceCar();
    // Runs after the model swap, because the board is attached to a bone inside the current model.
    if (HeroController* hero = Hero()) StandOnBoard(*hero);
    PlaceChaser();
    chaserPending_ = true;
}

void PageMainGame::PlaceCamera() {
    if (engine::GameObject* rig = parentCam.get())
        rig->transform()->SetPosition({0.0f, Modules::pointHeroTerrain, 0.0f});
}

// The hero object carries the run's components; only its model follows the chosen character.
void PageMainGame::SwapHeroModel(HeroController& hero) {
    // idHero names the model now shown. A reset with the same character chosen returns here and
    // builds nothing.
    if (!buildHeroModel || hero.idHero == Modules::codeHeroUse) return;
    // The old player is remembered before the build, since aniHero is the link to the model that
    // has to go.
    engine::AnimationPlayer* old = hero.aniHero.get();
    engine::GameObject* model = buildHeroModel(Modules::codeHeroUse, hero.gameObject());
    if (!model) {
        engine::Log::Error("PageMainGame: there is no character \"" + Modules::codeHeroUse +
                           "\"; the shown one stays");
        return;
    }
    // The old model is destroyed after its replacement exists, so a failed build leaves a
    // character on screen. When the player sits on the hero object itself nothing is destroyed,
    // because that object carries the run's components.
    if (old && old->gameObject() != hero.gameObject()) engine::Object::Destroy(old->gameObject());
    hero.aniHero = model->GetComponent<engine::AnimationPlayer>();
    hero.idHero = Modules::codeHeroUse;
}

void PageMainGame::StandOnBoard(HeroController& hero) {
    engine::Transform* root = hero.transform();
    // The board of an earlier menu visit is removed first, so repeated resets do not stack boards.
    // The lookup goes by the name "Skis", which the last line of this method gives to the new
    // board.
    ModulesItems::RemoveModelUseItem(root, "Skis");
    if (!buildBoardModel) return;
    engine::AnimationPlayer* player = hero.aniHero.get();
    // The bone is searched below the animated model when there is one, otherwise below the hero
    // itself. Without the bone no board is built.
    engine::GameObject* bone = ModulesItems::FindDeep(player ? player->transform() : root, "BoneSkis");
    if (!bone) return;
    if (engine::GameObject* board = buildBoardModel(Modules::codeSkisUse, bone)) board->name = "Skis";
}

void PageMainGame::ParkPoliceCar() {
    engine::GameObject* original = policeCar.get();
    if (!original) return;
    // A fresh copy is made on each reset because the previous one hangs under a segment that may
    // have moved away or been reused.
    if (engine::GameObject* old = carPolice.get()) engine::Object::Destroy(old);
    // Under the segment beside it, so the car stays behind as the track starts to move.
    const glm::vec3 at = pointPoliceCar + glm::vec3(0.0f, Modules::pointHeroTerrain, 0.0f);
    engine::GameObject* parent = nullptr;
    if (auto* terrain = dynamic_cast<TerrainController*>(track.get())) {
        // Picks the segment whose origin is nearest to the car along z. With the car at z 20 and
        // segments at 0 and 60 the gaps are 20 and 40, so the first one wins; on a tie the earlier
        // segment stays. With no segment the parent remains null.
        float nearest = 1e9f;
        for (const auto& ref : terrain->listShowTerrain)
            if (engine::GameObject* segment = ref.get()) {
                const float gap = std::abs(segment->transform()->position().z - at.z);
                if (gap < nearest) nearest = gap, parent = segment;
            }
    }
    engine::GameObject* car = engine::GameObject::Instantiate(*original, parent);
    car->SetActive(true);
    // The position is set after the copy has its parent, so the car ends up at the chosen point
    // whichever segment was picked.
    car->transform()->SetPosition(at);
    car->transform()->SetEulerAngles({0.0f, anglePoliceCar, 0.0f});
    carPolice = car;
}

void PageMainGame::HideCarPolice() {
    // The car is hidden, not destroyed; ParkPoliceCar destroys it when it makes the next one.
    SetShown(carPolice, false);
}

// Can run twice for one reset, from CreateCharacters and again from LateUpdate, so it sets fixed
// values and adds nothing to the current ones.
void PageMainGame::PlaceChaser() {
    EnemyController* chaser = Chaser();
    if (!chaser) return;
    createEnemyLeft = chaser->gameObject();
    chaser->transform()->SetPosition(pointStartEnemyLeft + glm::vec3(0.0f, Modules::pointHeroTerrain, 0.0f));
    chaser->transform()->SetLocalScale(glm::vec3(scaleHero));
    chaser->ShowMesh();
    chaser->CallAniMenu(chaser->aniIdleStart, 1.0f);
}

// --- the start animation ------------------------------------------------------------------------------

void PageMainGame::ClickPlayGame(bool playAudio) {
    // A second tap while the first one's animation plays would start the run twice.
    if (Modules::statusGame != StatusGame::menu || playClicked_) return;
    // Stays set until ResetGame, which covers the time in which the status is still menu although
    // the start is under way.
    playClicked_ = true;
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
    Modules::PlayAudioClipFree(Modules::audioPoStart, false);
    if (engine::Animator* cam = cameraAnimator.get()) cam->SetTrigger("TriPlay");
    DialogBox::Hide(rateBox.get());
    SetShown(containUIMenu, false);
    engine::Animator* page = gameObject()->GetComponent<engine::Animator>();
    // With an active animator this method just sets the trigger, and the run begins when
    // StartMainGame is called later. Without one there is no animation to wait for, so the start
    // is immediate.
    if (page && page->isActiveAndEnabled())
        page->SetTrigger("TriPlay");
    else
        StartMainGame();
}

void PageMainGame::StartMainGame() {
    // The status test and mesAniStart make a repeated call harmless: the first call leaves the
    // menu status, and a second one returns here.
    if (Modules::statusGame != StatusGame::menu || mesAniStart) return;
    Modules::statusGame = StatusGame::start;
    SetupCharacterStart();
}

void PageMainGame::SetupCharacterStart() {
    Modules::PlayAudioClipFree(Modules::audioSurprise, false);
    HeroController* hero = Hero();
    // The fallback length of the start scene. It is replaced below when the hero's clip reports a
    // length above zero.
    timeAniStart = kStartSeconds;
    if (hero) {
        ModulesItems::RemoveModelUseItem(hero->transform(), "Skis");
        // The hero's standing point is saved before he is moved to the show point.
        // StepStartAnimation then brings him back to it, so reading it any later would make him
        // stay at the show point.
        pointHeroTarget = PointOf(*hero);
        if (engine::GameObject* show = hero->pointShowHero.get()) {
            const glm::vec3 at = show->transform()->position();
            // Takes x and z from the show point but the height from the terrain, so the hero
            // stands on the ground whatever the marker's own height is.
            hero->transform()->SetPosition({at.x, Modules::pointHeroTerrain, at.z});
        }
        for (const auto& hidden : hero->listObjectHide)
            if (engine::GameObject* o = hidden.get()) o->SetActive(false);
        const float clip = hero->CallAniMenu(hero->aniOhNoMenu, 1.0f, false);
        if (clip > 0.0f) timeAniStart = clip;
    }
    if (EnemyController* chaser = Chaser()) {
        chaser->CallAniMenu(chaser->aniRun, 1.0f);
        // The chaser's run point sets x and z; its present height is kept, so it approaches
        // without rising or sinking.
        pointEnemyLeftTarget = {chaser->pointX, PointOf(*chaser).y, chaser->pointZNear};
    }
    Invoke("HideCarPolice", kHideCarSeconds);
    // Time and flag are set last, when both targets are known, because StepStartAnimation starts
    // moving the characters as soon as mesAniStart is true.
    runTimeAniStart = 0.0f;
    mesAniStart = true;
}

void PageMainGame::StepStartAnimation(float deltaTime) {
    if (!mesAniStart) return;
    // The step is speed times frame time, so the approach takes equally long at different frame
    // rates.
    const float step = kApproachSpeed * deltaTime;
    if (HeroController* hero = Hero())
        hero->transform()->SetPosition(StepTowards(PointOf(*hero), pointHeroTarget, step));
    if (EnemyController* chaser = Chaser())
        chaser->transform()->SetPosition(StepTowards(PointOf(*chaser), pointEnemyLeftTarget, step));
    runTimeAniStart += deltaTime;
    // Time alone ends the scene, not arrival. A character who gets there early waits at the
    // target, and a hero who is late is put there by SetupCharacterPlay. With a length of 1 second
    // and frames of 0.02 that is about fifty frames.
    if (runTimeAniStart >= timeAniStart) SetupCharacterPlay();
}

void PageMainGame::SetupCharacterPlay() {
    // Cleared before the status test, so the scene stops even when the status has changed
    // meanwhile and the run must not begin.
    mesAniStart = false;
    if (Modules::statusGame != StatusGame::start) return;
    HeroController* hero = Hero();
    // Removes whatever distance the approach has not covered, so the run starts from the exact
    // saved point.
    if (hero) hero->transform()->SetPosition(pointHeroTarget);
    Modules::statusGame = StatusGame::play;
    ShowLayers(false);
    CreateButtonItemBuys();
    if (hero) {
        hero->SetupShowMenu(0);
        hero->ReStart();
    }
    if (EnemyController* chaser = Chaser()) chaser->ReStart(false);
    // Restarts the seconds count that CheckAvatarEnemy keeps through its own repeated Invoke.
    Runtime = 0;
    Invoke("CheckAvatarEnemy", 1.0f);
    SetShown(Modules::panelMissions, false);
    SetShown(Modules::panelChallenge, false);
    // A guided run shows the swipe guide in place of the mission and challenge reminders, which
    // were hidden just above.
    if (Modules::gameGuide == "YES") {
        ModulesItems::SetAllowHoverbike(false);
        ShowGuide();
        Modules::distanceEnemy = 2;
    } else {
        ShowMissionsChallenge();
    }
}

void PageMainGame::ShowGuide() {
    engine::GameObject* guide = Modules::panelGameGuide.get();
    if (!guide) return;
    guide->SetActive(true);
    engine::GameObject* text = guide->FindChild("TextGuide");
    if (auto* label = text ? text->GetComponent<engine::Text>() : nullptr)
        LanguageFont::SetLabel(label, AllLanguages::playSwipeLeft[Modules::indexLanguage],
                               Modules::indexLanguage);
}

// --- in-run item buttons ---------------------------------------------------------------------------------

void PageMainGame::CreateButtonItemBuys() {
    // y is the next free row. With both items owned, head start sits at 0 and the score booster at
    // kItemButtonSpacing; with the booster alone it takes row 0, leaving no gap.
    float y = 0.0f;
    if (Modules::totalHeadStart >= 1) {
        CallButtonItemBuy(0.0f, y, iconHeadStart, Modules::totalHeadStart, ButtonItemBuy::kHeadStart);
        y += kItemButtonSpacing;
    }
    if (Modules::totalScoreBooster >= 1)
        CallButtonItemBuy(0.0f, y, iconScoreBooster, Modules::totalScoreBooster,
                          ButtonItemBuy::kScoreBooster);
    ModulesItems::SetAllowHoverbike(false);
}

void PageMainGame::ReCreateButtonItemBuys() {
    // The old buttons are removed first, so that the new set shows the current totals and takes
    // its rows from the top again.
    if (engine::GameObject* holder = Modules::containButtonBuy.get())
        for (const auto& child : holder->children()) engine::Object::Destroy(child.get());
    CreateButtonItemBuys();
}

void PageMainGame::CallButtonItemBuy(float pointX, float pointY, const engine::Sprite& iconButton,
                                     int totalTime, const std::string& codeItem) {
    engine::GameObject* original = panelShowBuyItems.get();
    engine::GameObject* holder = Modules::containButtonBuy.get();
    // Both the template and the holder are needed. The child parts looked up below are optional,
    // and a missing one just leaves its part of the button unset.
    if (!original || !holder) return;
    engine::GameObject* button = engine::GameObject::Instantiate(*original, holder);
    button->name = codeItem;
    button->SetActive(true);
    if (auto* rect = button->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {pointX, pointY};
    // The code is stored in the component as well as in the object's name, so the button itself
    // knows which item it stands for.
    if (auto* item = button->GetComponent<ButtonItemBuy>()) item->codeItem = codeItem;
    engine::GameObject* icon = button->FindChild("Icon");
    if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr) image->sprite = iconButton;
    engine::GameObject* number = button->FindChild("Number");
    engine::Text* count = number ? number->GetComponent<engine::Text>() : nullptr;
    // Counts of up to three digits laid out now, with the button: a count going down in the
    // run then allocates nothing.
    if (count) count->Prepare({"8", "88", "888"});
    SetNumber(count, totalTime);
    if (auto* animator = button->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
}

// --- reminders and the score to beat ---------------------------------------------------------------------

void PageMainGame::ShowMissionsChallenge() {
    if (!Modules::dataMissionsUse.empty()) {
        // Values are updated before the panel is shown, so that it does not open with old
        // progress.
        Modules::UpdateValueMissions();
        SetShown(Modules::panelMissions, true);
    }
    if (!Modules::dataChallengeUse.empty()) {
        Modules::UpdateValueChallenge();
        SetShown(Modules::panelChallenge, true);
        // The challenge panel is hidden again after a delay. The missions panel gets no such timer
        // here.
        Invoke("AudoHideChallenge", kChallengeReminderSeconds);
    }
}

void PageMainGame::AudoHideChallenge() {
    SetShown(Modules::panelChallenge, false);
}

void PageMainGame::CheckAvatarEnemy() {
    // Counts one-second calls and schedules itself again until the limit is passed. With maxTime
    // 5, calls one to five wait on and the sixth shows the marker, about six seconds into the run.
    // The chain then ends, as that branch makes no new Invoke.
    if (++Runtime > maxTime) {
        Runtime = 0;
        UpdateAvatarEnemy();
    } else {
        Invoke("CheckAvatarEnemy", 1.0f);
    }
}

void PageMainGame::UpdateAvatarEnemy() {
    // The score to beat is copied at this moment, so StepScoreToBeat counts towards a fixed goal
    // even if totalScore changes later.
    Modules::totalScoreNow = Modules::totalScore;
    // The missing points are not negative while the goal is ahead, so -1 matches no real value and
    // forces the first text to be written.
    shownMissing_ = -1;
    SetShown(Modules::panelHighScoreNow, true);
    StepScoreToBeat();
}

// Counts down the points still missing; the marker goes once the best score is reached.
void PageMainGame::StepScoreToBeat() {
    engine::GameObject* marker = Modules::panelHighScoreNow.get();
    // Called on every frame of play that Update does not skip, so it leaves at once while the
    // marker is hidden, both before its first showing and after the goal is reached.
    if (!marker || !marker->activeSelf()) return;
    if (Modules::scorePlayer >= Modules::totalScoreNow) {
        marker->SetActive(false);
        return;
    }
    // Rounded to the nearest whole point: a goal of 1000 with 400.4 scored leaves 599.6 and shows
    // 600.
    const auto missing =
        static_cast<long long>(std::nearbyint(Modules::totalScoreNow - Modules::scorePlayer));
    // The text is rebuilt when the whole number changes, not on each frame, which saves a new
    // string for small score steps.
    if (missing == shownMissing_) return;
    shownMissing_ = missing;
    if (engine::Text* text = Modules::textHighScore.get()) text->text = std::to_string(missing);
}

// --- counters ---------------------------------------------------------------------------------------------

void PageMainGame::RefreshKeyAndSkisCount() {
    // The first time the counters simply show the totals. Afterwards a gain keeps its counter
    // at the old count until the next check floats "+N" by it (rewards, keys of a run); a
    // spend or an unchanged count is shown at once.
    if (!countersShown_) {
        countersShown_ = true;
        oldValueSkis = Modules::totalSkis;
        oldValueKeys = Modules::totalKey;
    }
    // With an old count of 50, a total of 30 is written at once and becomes the old count. A total
    // of 80 leaves both the label and the old count at 50, and that difference is what
    // EffectAddSkisKeys later finds.
    if (Modules::totalSkis <= oldValueSkis) {
        oldValueSkis = Modules::totalSkis;
        SetNumber(textTotalSkis.get(), Modules::totalSkis);
    }
    if (Modules::totalKey <= oldValueKeys) {
        oldValueKeys = Modules::totalKey;
        SetNumber(textTotalKeys.get(), Modules::totalKey);
    }
}

void PageMainGame::EffectAddSkisKeys() {
    // A gain made on another page floats once the player is back on the menu.
    if (Modules::statusGame != StatusGame::menu || !MainViewShown()) return;
    // Going from 50 to 80 floats "+30" and writes 80 into the label when the effect time is over.
    // A lower total gets no effect but takes the same delayed update.
    if (Modules::totalSkis != oldValueSkis) {
        if (Modules::totalSkis > oldValueSkis)
            ModulesItems::ShowPanelEffectAddPoint(Modules::totalSkis - oldValueSkis, glm::vec3(0.0f),
                                                  parentSkis.get(), kCounterEffectSeconds);
        Invoke("UpdateNewTotalSkis", kCounterEffectSeconds);
        // The old count is moved on now, not when the label changes; otherwise the next repeated
        // check could float the same gain again.
        oldValueSkis = Modules::totalSkis;
    }
    if (Modules::totalKey != oldValueKeys) {
        if (Modules::totalKey > oldValueKeys)
            ModulesItems::ShowPanelEffectAddPoint(Modules::totalKey - oldValueKeys, glm::vec3(0.0f),
                                                  parentKey.get(), kCounterEffectSeconds);
        Invoke("UpdateNewTotalKey", kCounterEffectSeconds);
        oldValueKeys = Modules::totalKey;
    }
}

void PageMainGame::UpdateNewTotalSkis() {
    // Reads the total when the call fires, so a change made during the delay is included.
    SetNumber(textTotalSkis.get(), Modules::totalSkis);
}

void PageMainGame::UpdateNewTotalKey() {
    SetNumber(textTotalKeys.get(), Modules::totalKey);
}

void PageMainGame::UpdateKeys() {
    SetNumber(textTotalKeySave.get(), Modules::totalKey);
}

// Joins the translated phrase, a space and the number, so a total of 3 ends the label in " 3".
void PageMainGame::UpdateNeedKeys(int total) {
    if (engine::Text* label = textNeedKeys.get())
        LanguageFont::SetLabel(
            label, AllLanguages::playKeyNeed[Modules::indexLanguage] + " " + std::to_string(total),
            Modules::indexLanguage);
}

// --- buttons of the page
// --------------------------------------------------------------------------------------

void PageMainGame::ButtonPauseGameClick() {
    // Pausing is accepted in play alone; a click during the menu or the start scene does nothing.
    if (Modules::statusGame != StatusGame::play) return;
    engine::GameObject* dialog = mesPauseGame.get();
    if (auto* pause = dialog ? dialog->GetComponent<MessagePauseGame>() : nullptr) pause->OpenPause();
}

void PageMainGame::ButtonSettingClick() {
    DialogBox::ButtonSound();
    engine::GameObject* dialog = mesSetting.get();
    if (auto* setting = dialog ? dialog->GetComponent<MessageSetting>() : nullptr) setting->ShowMessageBox();
}

void PageMainGame::OpenPage(const engine::Ref<engine::GameObject>& container) {
    DialogBox::ButtonSound();
    engine::GameObject* page = container.get();
    // Checked before the main page is hidden, so a missing page leaves the player on the menu
    // instead of on an empty screen.
    if (!page) {
        engine::Log::Error("PageMainGame: the page to open is not in the scene");
        return;
    }
    SetShown(Modules::containMainGame, false);
    page->SetActive(true);
    // The page is switched on before its camera's CallStart is run. A false result is just logged,
    // and the page stays open.
    if (!CallOnObject(page->FindChild("MainCamera"), "CallStart"))
        engine::Log::Warning("PageMainGame: page \"" + page->name + "\" has no CallStart on its MainCamera");
}

void PageMainGame::ButtonRankingClick() {
    OpenPage(Modules::containAchievement);
}
void PageMainGame::ButtonHeroClick() {
    OpenPage(Modules::containHeroConstruct);
}
void PageMainGame::ButtonShopClick() {
    OpenPage(Modules::containShopItem);
}
void PageMainGame::ButtonOnlineClick() {
    DialogBox::ButtonSound();
}

// Shows a dialog after letting its component fill it (`refill`, when it has one), with "TriOpen".
void PageMainGame::OpenDialog(const engine::Ref<engine::GameObject>& dialog, const char* refill) {
    DialogBox::ButtonSound();
    engine::GameObject* box = dialog.get();
    if (!box) {
        engine::Log::Error("PageMainGame: the dialog to open is not in the scene");
        return;
    }
    // The result is ignored on purpose of the flow: a dialog without such a method still opens
    // with the content it has.
    CallOnObject(box, refill);
    DialogBox::Open(*box);
}

void PageMainGame::ButtonSkisMenuClick() {
    OpenDialog(getSkisBox, "ShowMessageBox");
}
void PageMainGame::ButtonKeyMenuClick() {
    OpenDialog(getKeysBox, "ShowMessageBox");
}
void PageMainGame::ButtonMissionsClick() {
    OpenDialog(missionsBox, "UpdateLanguage");
}
void PageMainGame::ButtonChallengeClick() {
    OpenDialog(challengeBox, "UpdateLanguage");
}

void PageMainGame::ButtonRateClick() {
    engine::GameObject* box = rateBox.get();
    // A box with a MessageRate shows itself, so the button sound is played here. The other path
    // gets its sound from OpenDialog, and either way it is heard once.
    if (auto* rate = box ? box->GetComponent<MessageRate>() : nullptr) {
        DialogBox::ButtonSound();
        rate->ShowMessageBox();
    } else {
        OpenDialog(rateBox, "StartShowMessage");
    }
}

void PageMainGame::ButtonShareFacebook() {
    engine::GameObject* box = shareFBBox.get();
    // Same split as for the rate dialog: the component opens its own box when present, otherwise
    // OpenDialog does it and adds the sound.
    if (auto* share = box ? box->GetComponent<MessageShareFB>() : nullptr) {
        DialogBox::ButtonSound();
        share->ShowMessageBox();
    } else {
        OpenDialog(shareFBBox, "StartShowMessage");
    }
}

void PageMainGame::ButtonInviteFacebook() {
    OpenDialog(inviteFBBox, "");
}
void PageMainGame::ButtonRecord() {}
void PageMainGame::ButtonStopRecord() {}

// --- frame
// ------------------------------------------------------------------------------------------------------

bool PageMainGame::CheckNoMessageShow() const {
    for (const auto& message : listMessages)
        if (const engine::GameObject* m = message.get(); m && m->activeSelf()) return false;
    return true;
}

bool PageMainGame::MainViewShown() const {
    const engine::GameObject* main = Modules::containMainGame.get();
    // Uses the state in the hierarchy, so the view also counts as hidden when one of its parents
    // is switched off.
    return main && main->activeInHierarchy();
}

void PageMainGame::BackKey() {
    // The press that just brought the main view back from another page is spent.
    if (!engine::Input::backKeyDown() || !shownLastFrame_ || !MainViewShown() || !CheckNoMessageShow())
        return;
    // The back key pauses a run or opens the settings on the menu. In any other status, such as
    // the start scene, it has no effect.
    if (Modules::statusGame == StatusGame::play) {
        ButtonPauseGameClick();
    } else if (Modules::statusGame == StatusGame::menu) {
        engine::GameObject* dialog = mesSetting.get();
        if (auto* setting = dialog ? dialog->GetComponent<MessageSetting>() : nullptr)
            setting->ShowMessageBox();
    }
}

void PageMainGame::Update() {
    // With time stopped the whole step is skipped: keys are not read here and the start scene does
    // not advance.
    if (engine::Time::timeScale == 0.0f) return;
    BackKey();
    // Return stands in for the tap on a desktop.
    if (engine::Input::GetKeyDown(engine::KeyCode::Return) && MainViewShown() && CheckNoMessageShow())
        ClickPlayGame(true);
    // Runs before the score step, so the frame that ends the start scene already counts as play
    // below.
    StepStartAnimation(engine::Time::deltaTime);
    if (Modules::statusGame == StatusGame::play) StepScoreToBeat();
}

void PageMainGame::LateUpdate() {
    // Recorded after Update has used the earlier value, which lets BackKey compare this frame with
    // the one before. It is also kept current while time is stopped, because the early return is
    // in Update alone.
    shownLastFrame_ = MainViewShown();
    // The chaser puts itself at its run point when it starts; on the menu it waits where the
    // page placed it, so the placement is made again once every component of the frame has run.
    if (chaserPending_) {
        chaserPending_ = false;
        // The status is tested again because an automatic start may have left the menu since the
        // reset; placing the chaser then would pull it out of its approach.
        if (Modules::statusGame == StatusGame::menu) PlaceChaser();
    }
}

}  // namespace Korvane::Dashvale
