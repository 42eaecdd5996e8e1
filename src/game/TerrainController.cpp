/*
 * Keeps a short row of pooled track segments and slides it along z, so the road seems endless.
 * ResetTerrain, SetNewScene and SetBonusScene fill `listShowTerrain`; LateUpdate then moves it,
 * and Recycle drops its first segment and appends another through AddNewTerrain. `runCodeTerrain`
 * is the next pool index and `runFront` the direction: 1 walks the pool upwards, -1 walks it down
 * for the bonus road until TurnForwards flips the row.
 */
#include "game/TerrainController.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/CreatePoolTerrains.h"
#include "game/HeroController.h"
#include "game/SpeedGrowth.h"
#include "game/TerrainInformation.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// From 0, 13 steps give 9.75, still below the top, so a fourteenth follows and the speed ends at
// 10.5.
constexpr float kSpeedBackStep = 0.75f;
constexpr float kSpeedBackTop = 10.0f;
constexpr float kSpeedBackInterval = 0.25f;

TerrainInformation* Info(const engine::GameObject* segment) {
    return segment ? segment->GetComponent<TerrainInformation>() : nullptr;
}

float Length(const engine::GameObject* segment) {
    const TerrainInformation* info = Info(segment);
    return info ? info->lengthTerrain : 0.0f;
}

float Z(const engine::GameObject* segment) {
    return segment ? segment->transform()->localPosition().z : 0.0f;
}

void MoveZ(engine::GameObject* segment, float dz) {
    if (segment) segment->transform()->Translate(glm::vec3(0.0f, 0.0f, dz));
}

// The first code of a ";"-joined list, and the rest after it.
std::string_view FirstCode(std::string_view list, std::string_view& rest) {
    // For "A;B;C" the result is "A" and `rest` is "B;C"; without a semicolon the result is the
    // whole list. Both are views into the caller's string.
    const size_t cut = list.find(';');
    rest = cut == std::string_view::npos ? std::string_view() : list.substr(cut + 1);
    return list.substr(0, cut);
}

}  // namespace

TerrainController::TerrainController() {
    // Invoke and CancelInvoke name their method by text, so the strings here and at those calls
    // must match.
    RegisterMethod("ResetTerrain", &TerrainController::ResetTerrain);
    RegisterMethod("SetBonusScene", &TerrainController::SetBonusScene);
    RegisterMethod("GetListCodeTerrainNow", &TerrainController::GetListCodeTerrainNow);
    RegisterMethod("UpdateSpeedMap", &TerrainController::UpdateSpeedMap);
    RegisterMethod("UpdateSpeedBack", &TerrainController::UpdateSpeedBack);
}

void TerrainController::Awake() {
    Modules::terrainController = this;
    if (!poolTerrains) poolTerrains = Pools();
    // Room for the longest track (the bonus road keeps one more), so placing never allocates.
    listShowTerrain.reserve(static_cast<size_t>(std::max(originMaxShowFront, originMaxShowBack) + 2));
}

CreatePoolTerrains* TerrainController::Pools() const {
    if (auto* own = dynamic_cast<CreatePoolTerrains*>(poolTerrains.get())) return own;
    const engine::GameObject* holder = Modules::poolTerrains.get();
    return holder ? holder->GetComponent<CreatePoolTerrains>() : nullptr;
}

// Null when there are no pools or the theme index is out of range; ResetTerrain uses this to
// detect a missing theme.
const std::vector<TerrainController::ObjectRef>* TerrainController::PoolNow() const {
    const CreatePoolTerrains* pools = Pools();
    if (!pools || indexScenesNow < 0 || static_cast<size_t>(indexScenesNow) >= pools->listUseTerrain.size())
        return nullptr;
    return &pools->listUseTerrain[static_cast<size_t>(indexScenesNow)].listTerrain;
}

bool TerrainController::Guide() {
    return Modules::gameGuide == "YES";
}

void TerrainController::ShowFakeCity(bool show) {
    if (engine::GameObject* city = Modules::panelFakeCity.get()) city->SetActive(show);
}

void TerrainController::HideTrack() {
    for (const ObjectRef& segment : listShowTerrain)
        if (engine::GameObject* s = segment.get()) s->SetActive(false);
    listShowTerrain.clear();
}

void TerrainController::PlaceSegments(int count) {
    for (int i = 0; i < count; ++i) AddNewTerrain(true);
}

void TerrainController::ResetTerrain() {
    // Calls still pending would go on raising the speed, and a second UpdateSpeedMap chain would
    // run beside the one started below.
    CancelInvoke("UpdateSpeedBack");
    CancelInvoke("UpdateSpeedMap");
    oldIndexScenesNow = -1;
    ShowFakeCity(true);
    runFront = 1;
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    indexScenesNow = Modules::indexTypeTerrain;
    runCodeTerrain = Modules::indexRunTerrain;
    pointCodeTerrain = Modules::pointRunTerrain;
    listCodeTerrain = Modules::listCodeTerrain;
    HideTrack();
    // A saved theme that no longer exists (content changed between versions) starts over.
    if (!PoolNow()) indexScenesNow = runCodeTerrain = 0;
    // The first segment stands under the hero at once; the rest reset over the next frames.
    if (maxShowTerrainFront > 0) AddNewTerrain(false);
    PlaceSegments(maxShowTerrainFront - 1);
    Invoke("UpdateSpeedMap", timeChangeSpeed);
}

// Appends the segment at `runCodeTerrain` and steps that index in the running direction. Nothing
// is added when the pool is empty, a bonus road has run out or the segment is already shown.
void TerrainController::AddNewTerrain(bool handleSafe) {
    const std::vector<ObjectRef>* pool = PoolNow();
    if (!pool || pool->empty()) return;
    const int size = static_cast<int>(pool->size());
    int k = runCodeTerrain;
    if (k >= size) {
        if (Modules::useBonus) return;
        k = runCodeTerrain = 0;
    }
    if (k < 0) {
        TurnForwards(handleSafe);
        return;
    }
    // The guide loops over the first `maxShowTerrainFront` entries: with 5, index 4 is followed by
    // 0.
    if (Guide() && k >= maxShowTerrainFront) k = runCodeTerrain = 0;
    engine::GameObject* segment =
        runFront >= 1 ? ChooseSegment(*pool, k) : (*pool)[static_cast<size_t>(k)].get();
    // A pool shorter than the track would bring a segment that is still shown; it is skipped
    // rather than shown twice.
    if (segment && !OnTrack(*segment)) Place(*segment, handleSafe);
    runCodeTerrain += runFront >= 1 ? 1 : -1;
}

// The backward walk has gone past pool index 0. Reversing the row puts it in forward order:
// indexes 3, 2, 1, 0 become 0, 1, 2, 3, and the next to place is 4, the row's size.
void TerrainController::TurnForwards(bool handleSafe) {
    std::reverse(listShowTerrain.begin(), listShowTerrain.end());
    runCodeTerrain = static_cast<int>(listShowTerrain.size());
    CancelInvoke("UpdateSpeedBack");
    runFront = 1;
    Modules::speedGame = oldSpeedGame;
    Modules::startBonusRoad = true;
    AddNewTerrain(handleSafe);
    // The bonus-road message (type 2) belongs to the power-up side, which shows it when
    // startBonusRoad turns true.
}

engine::GameObject* TerrainController::ChooseSegment(const std::vector<ObjectRef>& pool, int k) {
    engine::GameObject* plain = pool[static_cast<size_t>(k)].get();
    const TerrainInformation* info = Info(plain);
    if (!info) return plain;
    const int wanted = WantedAlternative(*info);
    if (wanted < 0) return plain;
    engine::GameObject* other = FindHidden(pool, info->listTerrainRan[static_cast<size_t>(wanted)], k);
    return other ? other : plain;
}

// Answers an index into `listTerrainRan`, or -1 for the plain segment. Recorded codes come before
// chance, and a call uses one up even when it matches no alternative, which keeps the list in step
// with the segments placed.
int TerrainController::WantedAlternative(const TerrainInformation& segment) {
    const auto& alt = segment.listTerrainRan;
    if (!listCodeTerrain.empty()) {
        std::string_view rest;
        const std::string_view first = FirstCode(listCodeTerrain, rest);
        const auto found = std::find(alt.begin(), alt.end(), first);
        const int wanted = found == alt.end() ? -1 : static_cast<int>(found - alt.begin());
        // `rest` still points into `listCodeTerrain`, so a separate string is built before the old
        // contents are replaced.
        listCodeTerrain = std::string(rest);
        return wanted;
    }
    const int r = engine::Random::Range(0, 100);
    const float chance = segment.PercentRanAt(Modules::speedGame, speedGameStart, Modules::maxSpeedGame);
    if (static_cast<float>(r) < chance && !alt.empty())
        return engine::Random::Range(0, static_cast<int>(alt.size()));
    return -1;
}

engine::GameObject* TerrainController::FindHidden(const std::vector<ObjectRef>& pool, const std::string& code,
                                                  int k) const {
    auto matches = [&](size_t i) -> engine::GameObject* {
        engine::GameObject* candidate = pool[i].get();
        const TerrainInformation* info = Info(candidate);
        return info && info->codeTerrain == code && !candidate->activeSelf() && !OnTrack(*candidate)
                   ? candidate
                   : nullptr;
    };
    // The next `maxShowTerrainFront` entries from k are left out, as the track will soon need them
    // as plain segments. For k = 10 and 5 shown, the search covers 0 to 9, then 15 onwards.
    for (size_t i = 0; i < static_cast<size_t>(k) && i < pool.size(); ++i)
        if (engine::GameObject* found = matches(i)) return found;
    for (size_t i = static_cast<size_t>(k + maxShowTerrainFront); i < pool.size(); ++i)
        if (engine::GameObject* found = matches(i)) return found;
    return nullptr;
}

bool TerrainController::OnTrack(const engine::GameObject& segment) const {
    return std::any_of(listShowTerrain.begin(), listShowTerrain.end(),
                       [&](const ObjectRef& shown) { return shown.get() == &segment; });
}

void TerrainController::Place(engine::GameObject& segment, bool handleSafe) {
    // The stored start serves only an empty row; otherwise segments join edge to edge. After one
    // of length 40 at z = 100, a segment of length 60 goes to 100 + 20 + 30 = 150 forwards, or to
    // 50 backwards.
    float z = pointCodeTerrain;
    if (!listShowTerrain.empty()) {
        const engine::GameObject* last = listShowTerrain.back().get();
        const float half = static_cast<float>(runFront) / 2.0f;
        z = Z(last) + half * Length(last) + half * Length(&segment);
    }
    segment.transform()->SetLocalPosition(glm::vec3(0.0f, 0.0f, z));
    segment.SetActive(true);
    if (TerrainInformation* info = Info(&segment)) info->Restart(handleSafe);
    listShowTerrain.emplace_back(&segment);
}

// A negative `indexScene` asks for a random normal theme. After a bonus road the remembered theme
// overrides the argument, once, because `oldIndexScenesNow` is then cleared.
void TerrainController::SetNewScene(int indexScene) {
    ShowFakeCity(true);
    runFront = 1;
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    HideTrack();
    if (oldIndexScenesNow != -1) {
        indexScene = oldIndexScenesNow;
        oldIndexScenesNow = -1;
    }
    indexScenesNow = indexScene >= 0 ? indexScene : DrawNormalTheme(indexScenesNow);
    pointCodeTerrain = 0.0f;
    listCodeTerrain.clear();
    PlaceSegments(maxShowTerrainFront);
}

int TerrainController::DrawNormalTheme(int previous) const {
    const auto& normal = listIndexScenesNormal;
    if (normal.empty()) return previous;
    // Drawing until the theme changes would never end with a single normal theme.
    if (std::all_of(normal.begin(), normal.end(), [&](int theme) { return theme == previous; }))
        return previous;
    int theme = previous;
    while (theme == previous)
        theme = normal[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(normal.size())))];
    return theme;
}

// Walks the pool from its last entry, adding segments towards lower z. The normal theme and speed
// are saved before being overwritten: SetNewScene restores the theme, TurnForwards the speed.
// UpdateSpeedBack starts raising the speed from 0 after `timeShowChest`.
void TerrainController::SetBonusScene() {
    ShowFakeCity(false);
    maxShowTerrainFront = originMaxShowFront + 1;
    maxShowTerrainBack = originMaxShowBack + 1;
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = 0.0f;
    runFront = -1;
    HideTrack();
    oldIndexScenesNow = indexScenesNow;
    if (!listIndexScenesBonus.empty())
        indexScenesNow = listIndexScenesBonus[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(listIndexScenesBonus.size())))];
    const std::vector<ObjectRef>* pool = PoolNow();
    runCodeTerrain = pool ? static_cast<int>(pool->size()) - 1 : -1;
    pointCodeTerrain = 0.0f;
    listCodeTerrain.clear();
    PlaceSegments(maxShowTerrainBack);
    Invoke("UpdateSpeedBack", Modules::timeShowChest);
}

void TerrainController::UpdateSpeedMap() {
    if (SpeedGrowth::Step(stepSpeedMove)) Invoke("UpdateSpeedMap", timeChangeSpeed);
}

void TerrainController::UpdateSpeedBack() {
    Modules::speedGame += kSpeedBackStep;
    if (Modules::speedGame < kSpeedBackTop) Invoke("UpdateSpeedBack", kSpeedBackInterval);
}

// Joins the shown codes in track order, as in "A;B;C", and replaces the list that
// WantedAlternative consumes with the result.
void TerrainController::GetListCodeTerrainNow() {
    listCodeTerrain.clear();
    for (const ObjectRef& segment : listShowTerrain) {
        const TerrainInformation* info = Info(segment.get());
        if (!info) continue;
        if (!listCodeTerrain.empty()) listCodeTerrain += ';';
        listCodeTerrain += info->codeTerrain;
    }
}

bool TerrainController::IsNormalTheme(int theme) const {
    return std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), theme) !=
           listIndexScenesNormal.end();
}

float TerrainController::HeroGround() const {
    engine::GameObject* hero = Modules::mainCharacter.get();
    HeroController* controller = hero ? hero->GetComponent<HeroController>() : nullptr;
    return controller ? controller->GetGroundNear() : 0.0f;
}

// Searches down from k - 1, or from the pool's last entry when k is past its end; -1 when none
// supports the menu.
int TerrainController::MenuSegmentBefore(int k) const {
    const std::vector<ObjectRef>* pool = PoolNow();
    if (!pool) return -1;
    for (int i = std::min(k, static_cast<int>(pool->size())) - 1; i >= 0; --i) {
        const TerrainInformation* info = Info((*pool)[static_cast<size_t>(i)].get());
        if (info && info->supportMenu) return i;
    }
    return -1;
}

// Answers x = theme, y = pool index to start from, z = local position of the first segment and w =
// the hero's ground height. Themes outside the normal list give zeros.
glm::vec4 TerrainController::GetPointRunTerrain() {
    if (!IsNormalTheme(indexScenesNow)) {
        // A stale code list would be reproduced in theme 0, where its codes mean nothing.
        listCodeTerrain.clear();
        return glm::vec4(0.0f);
    }
    const std::vector<ObjectRef>* pool = PoolNow();
    int k = runCodeTerrain - maxShowTerrainFront;
    glm::vec4 point(static_cast<float>(indexScenesNow), 0.0f, 0.0f, HeroGround());
    listCodeTerrain.clear();
    // The row's first index is the next index less the row's length. With 5 shown and next index 2
    // that is -3, which wraps to 17 in a pool of 20, or to 2 in the guide's loop.
    if (k < 0) k += Guide() ? maxShowTerrainFront : (pool ? static_cast<int>(pool->size()) : 0);
    point.y = static_cast<float>(k);
    const engine::GameObject* s0 = listShowTerrain.empty() ? nullptr : listShowTerrain[0].get();
    const engine::GameObject* s1 = listShowTerrain.size() < 2 ? nullptr : listShowTerrain[1].get();
    if (!s1) {
        point.z = Z(s0);
        GetListCodeTerrainNow();
        return point;
    }
    const TerrainInformation* i0 = Info(s0);
    const TerrainInformation* i1 = Info(s1);
    const bool menu0 = i0 && i0->supportMenu;
    const bool menu1 = i1 && i1->supportMenu;
    // The exact position is kept when the second segment supports the menu too, or its near edge
    // is at least `destanShowMore` ahead of the origin: with length 40 and a margin of 5, from z =
    // 25.
    if (menu0 && (menu1 || Z(s1) >= 0.5f * Length(s1) + destanShowMore)) {
        point.z = Z(s0);
        GetListCodeTerrainNow();
    } else if (menu0) {
        point.z = point.w = 0.0f;
        GetListCodeTerrainNow();
    } else {
        // The start moves back to an earlier segment, so the code list stays empty: the current
        // row's codes belong to other places.
        point.y = static_cast<float>(MenuSegmentBefore(k));
        point.z = point.w = 0.0f;
    }
    return point;
}

void TerrainController::LateUpdate() {
    if (Modules::statusGame == StatusGame::over && !Modules::runGameOverEffect) {
        PushBack();
        return;
    }
    if (Modules::statusGame == StatusGame::play || Modules::statusGame == StatusGame::bonusEffect) RunTrack();
}

// Moves the row by `speedEffect` a call until its first segment is more than `distanEffect` past
// its start. `getPointFirst` keeps that start from being read again after the row has moved. An
// empty row ends the effect at once.
void TerrainController::PushBack() {
    if (listShowTerrain.empty()) {
        Modules::runGameOverEffect = true;
        return;
    }
    if (!Modules::getPointFirst) {
        Modules::getPointFirst = true;
        pointFirst = Z(listShowTerrain[0].get());
    }
    for (const ObjectRef& segment : listShowTerrain) MoveZ(segment.get(), speedEffect);
    if (Z(listShowTerrain[0].get()) > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}

void TerrainController::RunTrack() {
    const engine::GameObject* panel = Modules::panelBGEffectBonus.get();
    if (panel && panel->activeSelf() && !Modules::runAffterDownBonus) return;
    if (listShowTerrain.empty()) return;
    const float d = Modules::RunDistance(numEditSpeed, engine::Time::deltaTime);
    // Forwards the row moves towards lower z, backwards towards higher z.
    for (const ObjectRef& segment : listShowTerrain) MoveZ(segment.get(), -d * static_cast<float>(runFront));
    Recycle();
    if (runFront >= 1 && !Guide()) Modules::AddScorePlayer(d, pointBySpeed, true);
}

void TerrainController::DropFirst() {
    // The first segment must leave the row before another is added: in the guide's loop it is
    // itself the next one, and OnTrack would reject it.
    if (engine::GameObject* first = listShowTerrain.front().get()) first->SetActive(false);
    listShowTerrain.erase(listShowTerrain.begin());
    AddNewTerrain(true);
}

void TerrainController::Recycle() {
    // One long frame can carry more than one segment past the camera.
    for (size_t guard = listShowTerrain.size(); guard > 0 && !listShowTerrain.empty(); --guard) {
        // A drop may be matched by an addition, so the row need not shrink; `guard` limits the
        // passes to its starting size.
        bool passed = false;
        if (runFront >= 1) {
            const engine::GameObject* first = listShowTerrain.front().get();
            // The first segment's far edge must be `destanShowMore` behind the origin: with length
            // 40 and a margin of 5, at z = -25.
            passed = Z(first) <= -0.5f * Length(first) - destanShowMore;
        } else {
            // Backwards the newest segment is tested: once its centre reaches `-destanShowMore`,
            // another is needed behind it.
            passed = Z(listShowTerrain.back().get()) >= -destanShowMore;
        }
        if (!passed) return;
        DropFirst();
    }
}

}  // namespace Korvane::Dashvale
