#include "content/scenes/TrackStage.h"

#include <filesystem>

#include "content/models/CharacterBuilder.h"
#include "content/scenes/PlaceholderTrack.h"
#include "content/scenes/SceneRoots.h"
#include "content/sound/GameSounds.h"
#include "content/track/SegmentBuilder.h"
#include "content/track/TrackLayout.h"
#include "content/track/TrackTuning.h"
#include "content/scenes/RunHud.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/CameraController.h"
#include "game/HeroContacts.h"
#include "game/HeroController.h"
#include "game/HeroTuning.h"
#include "game/PageMainGame.h"
#include "game/PageMainGameInput.h"
#include "game/TerrainController.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

bool HaveTrackData() {
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::path(TrackLayout::DefaultFolder()) / "themes", ec);
}

void PlaceholderThemes(TerrainController& track) {
    int count = 0;
    const PlaceholderTrack::Theme* themes = PlaceholderTrack::Themes(count);
    for (int i = 0; i < count; ++i) (themes[i].bonus ? track.listIndexScenesBonus : track.listIndexScenesNormal).push_back(i);
}

TerrainController* Track(engine::GameObject& camera) {
    auto* track = camera.AddComponent<TerrainController>();
    const TrackTuning tuning = TrackTuning::LoadDefault();
    track->numEditSpeed = tuning.world.numEditSpeed;
    track->stepSpeedMove = tuning.world.stepSpeedMove;
    track->maxShowTerrainFront = track->originMaxShowFront = TrackStage::kSegmentsAhead;
    track->maxShowTerrainBack = track->originMaxShowBack = TrackStage::kSegmentsAhead;
    if (!HaveTrackData()) {
        PlaceholderThemes(*track);
        return track;
    }
    const TrackLayout layout = TrackLayout::Load(TrackLayout::DefaultFolder());
    track->listIndexScenesNormal = SegmentBuilder::NormalThemes(layout);
    track->listIndexScenesBonus = SegmentBuilder::BonusThemes(layout);
    return track;
}

HeroController* Hero(engine::GameObject& root) {
    const int layer = engine::LayerMask::NameToLayer("QRX-Hero");
    const HeroTuning& tuning = HeroTuning::Shared();
    root.layer = layer;
    root.AddComponent<engine::Rigidbody>();
    engine::GameObject* body = engine::GameObject::Create("Body", &root);
    body->layer = layer;
    body->transform()->SetLocalPosition({0.0f, 0.9f, 0.0f});
    body->AddComponent<engine::BoxCollider>()->size = {1.0f, 1.8f, 0.8f};
    engine::GameObject* probe = engine::GameObject::Create("PointCheckRay", &root);
    probe->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto* hero = root.AddComponent<HeroController>();
    tuning.ApplyTo(*hero);
    hero->myCollider = body;
    hero->pointCheckRay = probe;
    if (engine::GameObject* model = CharacterBuilder::BuildHero(Modules::codeHeroUse, {}, &root))
        hero->aniHero = model->GetComponent<engine::AnimationPlayer>();
    auto* contacts = root.AddComponent<HeroContacts>();
    contacts->hero = hero;
    contacts->audioCoin = GameSounds::Shared().GetClip("coin");
    contacts->audioItem = GameSounds::Shared().GetClip("key");
    hero->powerHooks = contacts;
    Modules::mainCharacter = &root;
    return hero;
}

}  // namespace

void TrackStage::FillPools(CreatePoolTerrains& pool, engine::GameObject& templates) {
    if (HaveTrackData() && SegmentBuilder::Fill(pool, templates, TrackLayout::Load(TrackLayout::DefaultFolder())))
        return;
    engine::Log::Warning("track: no track data; the stand-in track is used");
    PlaceholderTrack::Fill(pool, templates);
}

PageMainGame* TrackStage::Build(engine::GameObject& mainCamera, SceneRoots& roots) {
    TerrainController* track = Track(mainCamera);
    HeroController* hero = Hero(*roots.Add("Hero"));
    // Where the start animation shows the hero, a little ahead of its start point.
    engine::GameObject* show = engine::GameObject::Create("PointShowHero", hero->gameObject());
    show->transform()->SetLocalPosition(kPointShowHero);
    hero->pointShowHero = show;
    engine::GameObject* pageRoot = roots.Add("RunInput");
    pageRoot->AddComponent<PageMainGameInput>();
    pageRoot->AddComponent<engine::Animator>()->SetController(RunHud::PageAnimation());
    auto* page = pageRoot->AddComponent<PageMainGame>();
    page->track = track;
    page->camera = mainCamera.GetComponent<CameraController>();
    page->cameraAnimator = mainCamera.GetComponent<engine::Animator>();
    return page;
}

}  // namespace Korvane::Dashvale
