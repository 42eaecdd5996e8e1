/*
 * Starts and ends the hero's power-ups. RunFunctionItem attaches the gear model, sets the
 * power-up's flag in Modules, opens its timer panel and picks the matching run clip; the Remove
 * methods undo this, called by the closing panel for ground items and by FlightItemEnded for
 * flights. The Modules flags say what is active, while the hero's typeAniRun remembers which run
 * clip to return to after a jump or fall, so both must change together. On the menu, Update clears
 * leftover gear and prepares spares for the next run.
 */
#include "game/PowerUps.h"

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BalloonFlight.h"
#include "game/BonusRoadRun.h"
#include "game/HeroContacts.h"
#include "game/HeroController.h"
#include "game/ModulesItems.h"
#include "game/PanelShowUseItem.h"
#include "game/PlaySparksSkis.h"
#include "meta/AllLanguages.h"
#include "meta/Modules.h"
#include "meta/RoundHalfEven.h"

namespace Korvane::Dashvale {
namespace {

using T = TypeAniRun;

// Icons of the timer panels, by their place in ModulesItems::listIconItem.
enum Icon : int {
    kIconSkis = 0,
    kIconPower = 1,
    kIconMagnet = 2,
    kIconRocket = 3,
    kIconXPoint = 4,
    kIconCable = 5
};

// Used both for the time of the "+N" effect and for the delay of UpdateXPoint, so the multiplier
// label changes when the effect's time is up.
constexpr float kEffectSeconds = 0.3f;
constexpr float kGuideEndSeconds = 1.0f;
// Goes to CallAniNew for one-shot clips, in the place where the looping run clips pass
// Modules::maxSpeedAni.
constexpr float kNoCap = -1.0f;

// Returns a reference, so the fallback for an index outside the list is a static empty sprite that
// outlives the call.
const engine::Sprite& IconOf(int index) {
    static const engine::Sprite none;
    const auto& icons = ModulesItems::listIconItem;
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[static_cast<size_t>(index)] : none;
}

bool InPlay() {
    return Modules::statusGame == StatusGame::play;
}
// Relies on the order of TypeAniRun: the run clips must stay in one block from runNormal to
// runJumper, or SwitchFamily would take a running hero for a jumping one.
bool IsRunClip(T clip) {
    return static_cast<int>(clip) >= static_cast<int>(T::runNormal) &&
           static_cast<int>(clip) <= static_cast<int>(T::runJumper);
}

void PlayParticle(const Modules::SceneRef& ref, bool play) {
    engine::GameObject* object = ref.get();
    if (!object) return;
    if (play) object->SetActive(true);
    if (auto* particle = object->GetComponent<engine::ParticleSystem>())
        play ? particle->Play() : particle->Stop();
}

// Finished panels stay under the holder, switched off for reuse, so finding one of the right kind
// is not enough: Gone() must be checked too. A panel still playing its closing animation counts as
// shown.
bool PanelShown(TypeItems kind) {
    engine::GameObject* holder = Modules::containMesItems.get();
    if (!holder) return false;
    for (const auto& child : holder->children())
        if (auto* panel = child->GetComponent<PanelShowUseItem>();
            panel && panel->codeItemNow == kind && !panel->Gone() && !child->IsMarkedForDestroy())
            return true;
    return false;
}

}  // namespace

// Invoke and CallMethod find methods by these names, so a renamed method needs its string changed
// with it. The cast picks the UseSkis overload without a parameter.
PowerUps::PowerUps() {
    RegisterMethod("UpdateXPoint", &PowerUps::UpdateXPoint);
    RegisterMethod("RemoveGuide", &PowerUps::RemoveGuide);
    RegisterMethod("ResetItemUse", &PowerUps::ResetItemUse);
    RegisterMethod("UseSkis", static_cast<void (PowerUps::*)()>(&PowerUps::UseSkis));
}

HeroController* PowerUps::Runner() const {
    return GetComponent<HeroController>();
}

engine::GameObject* PowerUps::Attach(engine::Transform* tran, const std::string& codeBody,
                                     engine::GameObject* itemAdd, const std::string& nameItem,
                                     bool autoScale) {
    engine::GameObject* model = ModulesItems::SetModelUseItem(tran, codeBody, itemAdd, nameItem, autoScale);
    // Stays true once a model has been attached, even if a later Attach returns null. ResetItemUse
    // clears it.
    modelsOn_ = modelsOn_ || model;
    return model;
}

// The run's reset does not reach the hero's attachments: a magnet left in the hand at the end
// of a run would go on pulling coins in the next one.
void PowerUps::Update() {
    if (Modules::statusGame != StatusGame::menu) return;
    // ResetItemUse clears modelsOn_, so the cleanup runs once per return to the menu, whereas
    // PrepareSpares runs on each menu frame.
    if (modelsOn_) ResetItemUse();
    PrepareSpares();
}

// Every gear model, timer panel and hero effect a run may need, made on the menu: a power-up's
// start in the run switches on what is there.
void PowerUps::PrepareSpares() {
    // The body code and board are read afresh on each call, so the spares follow whatever the hero
    // has at that moment.
    HeroController* hero = Runner();
    if (!hero) return;
    engine::Transform* tran = transform();
    ModulesItems::PrepareModelUseItem(tran, hero->codeBody, Modules::itemShoeLeft.get(), "ShoeLeft");
    ModulesItems::PrepareModelUseItem(tran, hero->codeBody, Modules::itemShoeRight.get(), "ShoeRight");
    ModulesItems::PrepareModelUseItem(tran, hero->codeBody, Modules::itemMagnet.get(), "Magnet");
    ModulesItems::PrepareModelUseItem(tran, hero->codeBody, Modules::itemRocket.get(), "Rocket");
    ModulesItems::PrepareModelUseItem(tran, hero->codeBody, Modules::itemCable.get(), "Cable");
    ModulesItems::PrepareModelUseItem(tran, hero->codeBody, hero->mySkis.get(), "Skis");
    ModulesItems::PreparePanels(kSparePanels);
    if (auto* road = GetComponent<BonusRoadRun>()) road->Prepare(*hero);
    BonusRoadRun::PrepareBanner();
    if (auto* flight = GetComponent<BalloonFlight>()) flight->PrepareSpare();
    PrepareCoinCounter();
    if (Modules::panelEffectAddPoint)
        ModulesItems::PrepareEffectAddPoint(Modules::containEffectAddPoint.get());
    for (const Modules::SceneRef* effect :
         {&Modules::parSpeedFly, &Modules::parSkisCollider, &Modules::parReborn})
        if (engine::GameObject* object = effect->get())
            if (auto* particles = object->GetComponent<engine::ParticleSystem>()) particles->Reserve();
}

// The run's coin count laid out for every length it reaches (the score keeps seven digits):
// a count gaining a digit in the run allocates nothing.
void PowerUps::PrepareCoinCounter() {
    engine::Text* label = Modules::textCoinPlay.get();
    // Remembers the label by its address: the work is done once, and again only if the scene
    // supplies another label.
    if (!label || label == coinCounterReady_) return;
    coinCounterReady_ = label;
    label->Prepare({"8", "88", "888", "8888", "88888", "888888"});
}

// --- starts ----------------------------------------------------------------------------------------

void PowerUps::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    // The common entry for picked-up and bought items. Ground items and the two timed flights test
    // their flag before setting it, so taking the same item again renews the timer without a
    // second model or a second doubling.
    HeroController* hero = Runner();
    if (!hero) return;
    engine::Transform* tran = transform();
    switch (codeItem) {
        case TypeItems::sneaker:
            if (!Modules::usePower) {
                Attach(tran, hero->codeBody, Modules::itemShoeLeft.get(), "ShoeLeft", true);
                Attach(tran, hero->codeBody, Modules::itemShoeRight.get(), "ShoeRight", true);
            }
            Modules::usePower = true;
            return ModulesItems::SetPanelShowItem(codeItem, IconOf(kIconPower));
        case TypeItems::magnet:
            if (!Modules::useMagnet) Attach(tran, hero->codeBody, Modules::itemMagnet.get(), "Magnet", true);
            Modules::useMagnet = true;
            ModulesItems::SetPanelShowItem(codeItem, IconOf(kIconMagnet));
            return SetAniAddMagnet();
        case TypeItems::xpoint:
            // Stores the amount added, not the old total to restore. With a multiplier of 3,
            // numberXpoint becomes 3 and the multiplier 6. A second pick-up leaves it at 6. If a
            // score booster raises it to 7 meanwhile, the end subtracts 3 and leaves 4, so the
            // booster's point survives.
            if (!Modules::useXPoint) {
                const int old = Modules::xPointPlayer;
                Modules::xPointPlayer = 2 * old;
                Modules::numberXpoint = old;
                ModulesItems::ShowPanelEffectAddPoint(old, glm::vec3(0.0f),
                                                      Modules::containEffectAddPoint.get(), kEffectSeconds);
                Invoke("UpdateXPoint", kEffectSeconds);
            }
            Modules::useXPoint = true;
            return ModulesItems::SetPanelShowItem(codeItem, IconOf(kIconXPoint));
        case TypeItems::scoreBooster:
            // Works only when bought. It sets no flag and opens no panel, so no timer takes the
            // extra point back.
            if (!useBuy) return;
            Modules::xPointPlayer += 1;
            ModulesItems::ShowPanelEffectAddPoint(1, glm::vec3(0.0f), Modules::containEffectAddPoint.get(),
                                                  kEffectSeconds);
            return Invoke("UpdateXPoint", kEffectSeconds);
        case TypeItems::jetpack:
            if (!Modules::useRocket) Attach(tran, hero->codeBody, Modules::itemRocket.get(), "Rocket", true);
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            Modules::useRocket = true;
            ModulesItems::SetPanelShowItem(codeItem, IconOf(kIconRocket));
            // The flight effect may be set before SetAniAddRocket ends a running hoverbike or
            // trampoline flight, because those are removed with setAni false and so do not reset
            // speed and collider. The hoverbike case below relies on the same thing.
            CreateEffectItemFly(1.0f);
            SetAniAddRocket();
            return hero->JumpHero();
        case TypeItems::hoverbike:
            if (!Modules::useCable) Attach(tran, hero->codeBody, Modules::itemCable.get(), "Cable", true);
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            Modules::useCable = true;
            ModulesItems::SetPanelShowItem(codeItem, IconOf(kIconCable));
            CreateEffectItemFly(1.0f);
            SetAniAddCable();
            return hero->JumpHero();
        // This flight has no gear model and no timer panel; it lasts until FlightItemEnded removes
        // it. Its added speed is three quarters of that of the other two flights.
        case TypeItems::trampoline:
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            Modules::useJumper = true;
            CreateEffectItemFly(0.75f);
            SetAniAddJumper();
            return hero->JumpHero();
        case TypeItems::roadBonus:
            if (auto* road = GetComponent<BonusRoadRun>()) road->EnterBonusRoad(pointXItems);
            return;
        default:
            // The balloon starts at its pick-up (BalloonFlight::TakeBalloon needs the pick-up itself).
            return;
    }
}

void PowerUps::UpdateXPoint() {
    if (engine::Text* text = Modules::textXPointPlay.get())
        text->text = "x" + std::to_string(Modules::xPointPlayer);
}

void PowerUps::SetLaneFollowItem(float pointItems) {
    HeroController* hero = Runner();
    if (!hero) return;
    const int rounded = RoundHalfEven(pointItems);
    // The position is a world x, not a lane number: anything that rounds to -1, 0 or 1 is the
    // middle lane. An x of 1.5 rounds to 2 and gives lane 1, an x of 0.5 rounds to 0 and gives
    // lane 0.
    const int lane = rounded < -1 ? -1 : (rounded > 1 ? 1 : 0);
    // Old and new lane are set alike and the hero is put straight onto the lane's x, so no
    // sideways move is left over. The height is kept and z goes back to 0.
    hero->numberLaneOld = hero->numberLaneNew = lane;
    glm::vec3 position = transform()->position();
    position = glm::vec3(static_cast<float>(lane) * hero->moveLeftRight, position.y, 0.0f);
    transform()->SetPosition(position);
    hero->oldPointBefore = position;
}

void PowerUps::CreateEffectItemFly(float speedMore) {
    Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
    PlayParticle(Modules::parSpeedFly, true);
    HeroController* hero = Runner();
    if (engine::GameObject* collider = hero ? hero->myCollider.get() : nullptr) {
        glm::vec3 scale = collider->transform()->localScale();
        // Doubled from the original width, not the current one, so a flight that follows another
        // does not widen the collider again.
        scale.x = 2.0f * hero->originScaleX;
        collider->transform()->SetLocalScale(scale);
    }
}

// The counterpart of CreateEffectItemFly. It restores fixed values, so calling it with no flight
// running does no harm.
void PowerUps::RemoveEffectItemFly() {
    Modules::speedAddMoreUse = 1.0f;
    PlayParticle(Modules::parSpeedFly, false);
    HeroController* hero = Runner();
    if (engine::GameObject* collider = hero ? hero->myCollider.get() : nullptr) {
        glm::vec3 scale = collider->transform()->localScale();
        scale.x = hero->originScaleX;
        collider->transform()->SetLocalScale(scale);
    }
}

// --- hoverboard --------------------------------------------------------------------------------------

void PowerUps::UseSkis(HeroController&) {
    UseSkis();
}

// Spends one hoverboard and puts the hero on it. Nothing is spent unless a run is in play, with no
// bonus road, board or flight active and at least one board owned.
void PowerUps::UseSkis() {
    HeroController* hero = Runner();
    if (!hero || !InPlay() || Modules::useBonus) return;
    if (Modules::useSkis || Modules::useRocket || Modules::useJumper || Modules::useCable) return;
    if (Modules::totalSkis < 1) return;
    if (Modules::gameGuide == "YES") {
        // While the guide runs the board is for its hoverboard step only.
        if (Modules::stepGuide != 4) return;
        // Steps the guide on before the board is spent. With no head start left this also ends the
        // guide.
        AdvanceGuideToMove();
    }
    Modules::PlayAudioClipFree(Modules::audioUpSkis, false);
    ModulesItems::SetPanelShowItem(TypeItems::hoverboard, IconOf(kIconSkis));
    Modules::useSkis = true;
    Modules::totalSkis -= 1;
    // Saved together with the decrement, so the spent board does not come back if the game closes
    // during the run.
    Modules::SaveSkis();
    hero->skisNow = Attach(transform(), hero->codeBody, hero->mySkis.get(), "Skis", true);
    // Read before typeAniRun is overwritten, because the fallback below needs it again to choose
    // between the two board clips.
    const bool magnet = hero->typeAniRun == T::runMagnet;
    hero->typeAniRun = magnet ? T::runSkisMagnet : T::runSkis;
    engine::AnimationPlayer* player = hero->aniHero.get();
    if (player && !hero->aniCallSkis.empty() && player->GetClip(hero->aniCallSkis)) {
        // The call clip plays once. The board's family is already in typeAniRun, so the return to
        // running finds the right clip.
        hero->CallAniNew(hero->aniCallSkis, T::callSkis, false, 1.0f, 0.0f, kNoCap);
    } else {
        hero->RemoveSpeedSlow();
        // Without the call clip nothing else would bring the board's run clip.
        hero->CallAniNew(magnet ? hero->aniRunSkisMagnet : hero->aniRunSkis, hero->typeAniRun, true, 1.0f,
                         Modules::moreSpeedAni, Modules::maxSpeedAni);
    }
    hero->ResetDown(false, false);
}

// Leaves the hoverboard step in one of two ways. With a head start owned, the guide stays on and
// points to the hoverbike button; without one, it is saved as finished and its panel disappears
// after a second.
void PowerUps::AdvanceGuideToMove() {
    Modules::stepGuide = 5;
    engine::GameObject* panel = Modules::panelGameGuide.get();
    engine::GameObject* textObject = panel ? panel->FindChild("TextGuide") : nullptr;
    engine::Text* text = textObject ? textObject->GetComponent<engine::Text>() : nullptr;
    const int language = Modules::indexLanguage;
    if (Modules::totalHeadStart > 0) {
        ModulesItems::SetAllowHoverbike(true);
        if (text) text->text = AllLanguages::playUseHoverbike[language];
        if (engine::GameObject* icon = panel ? panel->FindChild("IconItemBuy") : nullptr) {
            icon->SetActive(true);
            if (auto* image = icon->GetComponent<engine::Image>()) image->SetEnabled(true);
        }
        return;
    }
    if (text) text->text = AllLanguages::playBeginMove[language];
    Modules::gameGuide = "NO";
    Modules::SaveGameGuide();
    Invoke("RemoveGuide", kGuideEndSeconds);
}

void PowerUps::RemoveGuide() {
    if (engine::GameObject* panel = Modules::panelGameGuide.get()) panel->SetActive(false);
    engine::Component* page = Modules::pageMainGame.get();
    // The page is held as a plain Component, so the method is looked up by name, and a page that
    // lacks it is left alone.
    if (page && page->HasMethod("ShowMissionsChallenge")) page->CallMethod("ShowMissionsChallenge");
}

void PowerUps::StartWallRide(bool leftWall) {
    HeroController* hero = Runner();
    if (!hero) return;
    hero->JumpHero();
    const bool magnet = Modules::useMagnet;
    // 1 stands for the left wall and 2 for the right one.
    hero->handleJumpSkisWall = leftWall ? 1 : 2;
    if (leftWall)
        hero->CallAniNew(magnet ? hero->aniLeftSkisWallMagnet : hero->aniLeftSkisWall,
                         magnet ? T::wallLeftSkisMagnet : T::wallLeftSkis, false, 1.0f, 0.0f, kNoCap);
    else
        hero->CallAniNew(magnet ? hero->aniRightSkisWallMagnet : hero->aniRightSkisWall,
                         magnet ? T::wallRightSkisMagnet : T::wallRightSkis, false, 1.0f, 0.0f, kNoCap);
    // The sparks belong to the board model, so without a board in skisNow the ride goes on without
    // them.
    if (engine::GameObject* board = hero->skisNow.get())
        if (auto* sparks = board->GetComponentInChildren<PlaySparksSkis>(true))
            sparks->PlayParticle(leftWall);
    hero->doneMoveLeftRight = true;
    hero->stopMoveLeftRight = true;
}

void PowerUps::PlayShield() {
    PlayParticle(Modules::parSkisCollider, true);
}

// --- ends ----------------------------------------------------------------------------------------------

void PowerUps::RemoveSkisItem(bool setAni) {
    Modules::useSkis = false;
    ModulesItems::RemoveModelUseItem(transform(), "Skis");
    HeroController* hero = Runner();
    if (!hero) return;
    // Both references are dropped because the board may be the one in use or the one hidden for a
    // flight. This happens even with setAni false, when the caller chooses the clip itself.
    hero->skisNow = nullptr;
    hero->skisHide = nullptr;
    if (setAni) SetAniRemoveSkis();
}

void PowerUps::RemovePowerItem() {
    Modules::usePower = false;
    ModulesItems::RemoveModelUseItem(transform(), "ShoeLeft");
    ModulesItems::RemoveModelUseItem(transform(), "ShoeRight");
}

void PowerUps::RemoveMagnetItem(bool setAni) {
    // The flag must fall before the clip changes, since SetAniAfterFall reads it to choose the
    // family for the next landing.
    Modules::useMagnet = false;
    ModulesItems::RemoveModelUseItem(transform(), "Magnet");
    if (setAni) SetAniRemoveMagnet();
}

void PowerUps::RemoveXPointItem() {
    // The flag makes the subtraction happen once, so the timer, the bonus road and ResetItemUse
    // may each call this without lowering the multiplier twice.
    if (Modules::useXPoint) {
        Modules::xPointPlayer -= Modules::numberXpoint;
        UpdateXPoint();
    }
    Modules::useXPoint = false;
}

void PowerUps::RemoveRocketItem(bool setAni) {
    Modules::useRocket = false;
    ModulesItems::RemoveModelUseItem(transform(), "Rocket");
    HeroController* hero = Runner();
    // With setAni false only the flag and the model go. Speed, particles and collider width stay,
    // because a flight that replaces this one has already set them for itself.
    if (!setAni || !hero) return;
    hero->CallAniNew(hero->aniFallRocket, T::fallRocket, false, 1.0f, 0.0f, kNoCap);
    // The fall clip is already playing. This only records the family to run with after landing,
    // according to the board and magnet still held.
    SetAniAfterFall();
    RemoveEffectItemFly();
}

void PowerUps::RemoveJumperItem(bool setAni) {
    Modules::useJumper = false;
    HeroController* hero = Runner();
    if (!setAni || !hero) return;
    hero->CallAniNew(hero->aniFallJumper, T::fallJumper, false, 1.0f, 0.0f, kNoCap);
    SetAniAfterFall();
    RemoveEffectItemFly();
}

void PowerUps::RemoveCableItem(bool setAni) {
    Modules::useCable = false;
    ModulesItems::RemoveModelUseItem(transform(), "Cable");
    HeroController* hero = Runner();
    if (!setAni || !hero) return;
    hero->CallAniNew(hero->aniFallCable, T::fallCable, false, 1.0f, 0.0f, kNoCap);
    SetAniAfterFall();
    RemoveEffectItemFly();
}

// Used when one flight replaces another. The panels run out on their next physics step, and a
// jetpack or hoverbike panel ends no power-up when it closes, so the flags remain the business of
// the code that switches flights.
void PowerUps::RemoveProgress(TypeItems codeItem) {
    engine::GameObject* holder = Modules::containMesItems.get();
    if (!holder) return;
    for (const auto& child : holder->children())
        if (auto* panel = child->GetComponent<PanelShowUseItem>(); panel && panel->codeItemNow == codeItem)
            panel->RemovePanel(true);
}

// The continue clears the flags itself; what it cannot see are the models and the doubling.
void PowerUps::ResetItemUse() {
    // Cleared first, so that Update on the menu does not repeat the reset on the next frame.
    modelsOn_ = false;
    for (const char* name : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Parasol", "Cable"})
        ModulesItems::RemoveModelUseItem(transform(), name);
    // Of the power-up flags only useXPoint is cleared here, along with the multiplier it raised.
    RemoveXPointItem();
    RemoveEffectItemFly();
    if (HeroController* hero = Runner()) {
        hero->skisNow = nullptr;
        hero->skisHide = nullptr;
    }
}

// --- clip families ---------------------------------------------------------------------------------------

namespace {

const std::string& RunClipOf(const HeroController& hero, T family) {
    switch (family) {
        case T::runMagnet:
            return hero.aniRunMagnet;
        case T::runSkis:
            return hero.aniRunSkis;
        case T::runSkisMagnet:
            return hero.aniRunSkisMagnet;
        case T::runRocket:
            return hero.aniRunRocket;
        case T::runRocketMagnet:
            return hero.aniRunRocketMagnet;
        case T::runCable:
            return hero.aniRunCable;
        case T::runCableMagnet:
            return hero.aniRunCableMagnet;
        case T::runJumper:
            return hero.aniRunJumper;
        case T::runBonus:
            return hero.aniRunBonus;
        // Families without a clip of their own here fall back to the normal run.
        default:
            return hero.aniRunNormal;
    }
}

// A new family takes over the clip only while a run clip shows; jumps, rolls and falls keep
// theirs and the return to running picks the family up.
void SwitchFamily(HeroController& hero, T family) {
    hero.typeAniRun = family;
    // A hero with no clip yet counts as running, so the first run clip is not held back.
    if (IsRunClip(hero.mesAniRunNow) || hero.mesAniRunNow == T::none)
        hero.CallAniNew(RunClipOf(hero, family), family, true, 1.0f, Modules::moreSpeedAni,
                        Modules::maxSpeedAni);
}

// Plays the family's clip at once, even in the middle of a jump or roll, where SwitchFamily would
// wait for the return to running.
void LoopFamily(HeroController& hero, T family) {
    hero.typeAniRun = family;
    hero.CallAniNew(RunClipOf(hero, family), family, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

}  // namespace

void PowerUps::SetAniAddMagnet() {
    HeroController* hero = Runner();
    if (!hero) return;
    // Families that already include the magnet are left alone, so a second magnet does not restart
    // the clip. The trampoline flight has no magnet clip either; SetAniAfterFall picks the magnet
    // up when it ends.
    switch (hero->typeAniRun) {
        case T::runNormal:
            return SwitchFamily(*hero, T::runMagnet);
        case T::runSkis:
            return SwitchFamily(*hero, T::runSkisMagnet);
        case T::runRocket:
            return SwitchFamily(*hero, T::runRocketMagnet);
        case T::runCable:
            return SwitchFamily(*hero, T::runCableMagnet);
        default:
            return;
    }
}

void PowerUps::SetAniRemoveMagnet() {
    HeroController* hero = Runner();
    if (!hero) return;
    // The mirror of SetAniAddMagnet: the hero keeps the board or the flight and loses only the
    // magnet part of the clip.
    switch (hero->typeAniRun) {
        case T::runMagnet:
            return SwitchFamily(*hero, T::runNormal);
        case T::runSkisMagnet:
            return SwitchFamily(*hero, T::runSkis);
        case T::runRocketMagnet:
            return SwitchFamily(*hero, T::runRocket);
        case T::runCableMagnet:
            return SwitchFamily(*hero, T::runCable);
        default:
            return;
    }
}

void PowerUps::SetAniRemoveSkis() {
    HeroController* hero = Runner();
    if (!hero) return;
    // During a flight neither test holds, so the flight clip goes on. With useSkis already false,
    // SetAniAfterFall then lands the hero on foot.
    if (hero->typeAniRun == T::runSkisMagnet)
        LoopFamily(*hero, T::runMagnet);
    else if (hero->typeAniRun == T::runSkis)
        LoopFamily(*hero, T::runNormal);
    hero->ResetDown(false, false);
}

// The board is hidden, not ended: useSkis stays true and its timer stands still while the flight
// lasts, so SetAniAfterFall brings back the board's run family.
void PowerUps::HideBoardForFlight() {
    HeroController* hero = Runner();
    if (!hero || !Modules::useSkis) return;
    if (engine::GameObject* board = ModulesItems::HideModelUseItem(transform(), "Skis"))
        hero->skisHide = board;
}

void PowerUps::SetAniAddRocket() {
    HeroController* hero = Runner();
    if (!hero) return;
    RemoveProgress(TypeItems::hoverbike);
    HideBoardForFlight();
    // The flight being replaced is ended without its fall clip, or the hero would start falling
    // just as the new flight begins.
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useJumper) RemoveJumperItem(false);
    LoopFamily(*hero, Modules::useMagnet ? T::runRocketMagnet : T::runRocket);
}

void PowerUps::SetAniAddCable() {
    HeroController* hero = Runner();
    if (!hero) return;
    RemoveProgress(TypeItems::jetpack);
    HideBoardForFlight();
    if (Modules::useRocket) RemoveRocketItem(false);
    if (Modules::useJumper) RemoveJumperItem(false);
    LoopFamily(*hero, Modules::useMagnet ? T::runCableMagnet : T::runCable);
}

// Closes both flight timers, as this flight can replace either a jetpack or a hoverbike.
void PowerUps::SetAniAddJumper() {
    HeroController* hero = Runner();
    if (!hero) return;
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    HideBoardForFlight();
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    LoopFamily(*hero, T::runJumper);
    hero->ResetDown(false, false);
}

void PowerUps::SetAniAddBalloon() {
    HeroController* hero = Runner();
    if (!hero) return;
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    HideBoardForFlight();
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    if (Modules::useJumper) RemoveJumperItem(false);
    // Needed because the balloon has no run family of its own: the hero leaves the family of the
    // flight just ended, and the rising clip then plays over it.
    SetAniAfterFall();
    hero->CallAniNew(hero->aniMoveUp, T::balloonUp, false, 1.0f, 0.0f, kNoCap);
}

// The bonus road takes the timed power-ups away. The panels are first told to end nothing, since
// they close on a later step and would otherwise call the Remove methods with clips that break
// into the bonus run.
void PowerUps::SetAniAddBonus() {
    HeroController* hero = Runner();
    if (!hero) return;
    for (TypeItems kind : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                           TypeItems::jetpack, TypeItems::hoverbike})
        ClosePanels(kind);
    if (Modules::useSkis) RemoveSkisItem(false);
    if (Modules::usePower) RemovePowerItem();
    if (Modules::useMagnet) RemoveMagnetItem(false);
    if (Modules::useXPoint) RemoveXPointItem();
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    // The recorded family is the normal run although the bonus clip is playing, so a later return
    // to running finds the hero without gear.
    hero->typeAniRun = T::runNormal;
    hero->CallAniNew(hero->aniRunBonus, T::runBonus, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

// Closed without ending anything: the caller ends the power-ups itself, without their clips.
void PowerUps::ClosePanels(TypeItems codeItem) {
    engine::GameObject* holder = Modules::containMesItems.get();
    if (!holder) return;
    for (const auto& child : holder->children())
        if (auto* panel = child->GetComponent<PanelShowUseItem>(); panel && panel->codeItemNow == codeItem)
            panel->RemovePanel(false);
}

// Unlike SetAniAfterFall alone, this also starts the chosen run clip at once, without a fall clip
// before it.
void PowerUps::SetAniRemoveJumperRocketCable() {
    HeroController* hero = Runner();
    if (!hero) return;
    SetAniAfterFall();
    LoopFamily(*hero, hero->typeAniRun);
}

// Only records the family and plays nothing. Board and magnet give four cases: with both held, for
// instance, it is runSkisMagnet.
void PowerUps::SetAniAfterFall() {
    HeroController* hero = Runner();
    if (!hero) return;
    if (Modules::useSkis)
        hero->typeAniRun = Modules::useMagnet ? T::runSkisMagnet : T::runSkis;
    else
        hero->typeAniRun = Modules::useMagnet ? T::runMagnet : T::runNormal;
}

// --- HeroHooks ------------------------------------------------------------------------------------------

bool PowerUps::FlightTimerShown(const HeroController&) const {
    // Needs both the flag and a panel that is not gone, so a finished timer reads as false while
    // the hero is still in the air. The trampoline has no panel and never counts here.
    return (Modules::useRocket && PanelShown(TypeItems::jetpack)) ||
           (Modules::useCable && PanelShown(TypeItems::hoverbike));
}

// Ends whichever flight is flagged, with its fall clip. The flags are checked one by one, so a
// call with no flight running changes nothing.
void PowerUps::FlightItemEnded(HeroController&) {
    if (Modules::useRocket) RemoveRocketItem(true);
    if (Modules::useCable) RemoveCableItem(true);
    if (Modules::useJumper) RemoveJumperItem(true);
}

// This and the hooks below pass the hero's events on to sibling components; if the component is
// absent, the event is dropped.
void PowerUps::BonusRoadTop(HeroController&) {
    if (auto* road = GetComponent<BonusRoadRun>()) road->BonusRoadTop();
}

void PowerUps::RunFlyBalloon(HeroController&) {
    if (auto* balloon = GetComponent<BalloonFlight>()) balloon->RunFlyBalloon();
}

void PowerUps::BelowBonusRoad(HeroController&) {
    if (auto* road = GetComponent<BonusRoadRun>()) road->BelowBonusRoad();
}

void PowerUps::ClipEnded(HeroController&, TypeAniRun clip) {
    if (auto* balloon = GetComponent<BalloonFlight>()) balloon->ClipEnded(clip);
}

void PowerUps::SetAllowHoverbike(bool allow) {
    ModulesItems::SetAllowHoverbike(allow);
}

void PowerUps::PushedIntoObstacle(HeroController& hero) {
    if (auto* contacts = GetComponent<HeroContacts>()) contacts->PushedIntoObstacle(hero);
}

bool PowerUps::IsCollapsingRoad(const engine::GameObject& piece, bool& trapStarted) const {
    // Without HeroContacts the answer is false and trapStarted keeps the caller's value, so the
    // caller should initialise it. The same goes for neverDestroy in IsObstacle.
    auto* contacts = GetComponent<HeroContacts>();
    return contacts && contacts->IsCollapsingRoad(piece, trapStarted);
}

bool PowerUps::IsObstacle(const engine::GameObject& object, bool& neverDestroy) const {
    auto* contacts = GetComponent<HeroContacts>();
    return contacts && contacts->IsObstacle(object, neverDestroy);
}

}  // namespace Korvane::Dashvale
