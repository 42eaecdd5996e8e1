#include "content/scenes/TrackStage.h"

#include "content/models/CharacterBuilder.h"
#include "content/models/CharacterCatalog.h"
#include "content/models/PowerUpModels.h"
#include "content/scenes/PlaceholderTrack.h"
#include "content/scenes/RunHud.h"
#include "content/scenes/SceneRoots.h"
#include "content/scenes/ThemeLook.h"
#include "content/sound/GameSounds.h"
#include "content/track/SegmentBuilder.h"
#include "content/track/TrackLayout.h"
#include "content/track/TrackTuning.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/AssetReader.h"
#include "engine/render/ParticleSystem.h"
#include "game/BalloonFlight.h"
#include "game/BonusRoadRun.h"
#include "game/CameraController.h"
#include "game/HeroContacts.h"
#include "game/HeroController.h"
#include "game/HeroTuning.h"
#include "game/PageMainGame.h"
#include "game/PageMainGameInput.h"
#include "game/PowerUps.h"
#include "game/TerrainController.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// One listed .json under track/themes is enough to count as data; the contents are not checked
// here.
bool HaveTrackData() {
    return !engine::AssetReader::Shipped().List("track/themes", ".json").empty();
}

void PlaceholderThemes(TerrainController& track) {
    int count = 0;
    const PlaceholderTrack::Theme* themes = PlaceholderTrack::Themes(count);
    // The loop position itself is the theme index, sorted by the bonus flag: flags false, true,
    // false give normal {0, 2} and bonus {1}.
    for (int i = 0; i < count; ++i)
        (themes[i].bonus ? track.listIndexScenesBonus : track.listIndexScenesNormal).push_back(i);
}

TerrainController* Track(engine::GameObject& camera) {
    auto* track = camera.AddComponent<TerrainController>();
    const TrackTuning tuning = TrackTuning::LoadDefault();
    track->numEditSpeed = tuning.world.numEditSpeed;
    track->stepSpeedMove = tuning.world.stepSpeedMove;
    track->timeChangeSpeed = tuning.world.timeChangeSpeed;
    track->speedGameStart = tuning.world.speedGameStart;
    track->maxShowTerrainFront = track->originMaxShowFront = TrackStage::kSegmentsAhead;
    track->maxShowTerrainBack = track->originMaxShowBack = TrackStage::kSegmentsAhead;
    if (!HaveTrackData()) {
        PlaceholderThemes(*track);
        return track;
    }
    const TrackLayout layout = TrackLayout::Load(TrackLayout::DefaultFolder());
    track->listIndexScenesNormal = SegmentBuilder::NormalThemes(layout);
    track->listIndexScenesBonus = SegmentBuilder::BonusThemes(layout);
    auto* look = camera.AddComponent<ThemeLook>();
    for (const TrackTheme& theme : layout.themes()) {
        // The cast would turn a negative index into a huge size, so such themes are skipped.
        if (theme.index < 0) continue;
        // Themes may come in any order, so the list grows to fit the index and never shrinks:
        // index 3 on an empty list makes four entries, with 0 to 2 holding default looks until
        // their own themes are read.
        if (look->looks.size() <= static_cast<size_t>(theme.index))
            look->looks.resize(static_cast<size_t>(theme.index) + 1);
        look->looks[static_cast<size_t>(theme.index)] = ThemeLook::From(theme);
    }
    return track;
}

// Speed lines streaming past the runner while a fast flight lasts.
void SpeedLines(engine::GameObject& hero) {
    engine::GameObject* node = engine::GameObject::Create("ParSpeedFly", &hero);
    // Lines start 14 units ahead and stream backwards. They travel between 45 × 0.25 = 11.25 and
    // 60 × 0.4 = 24 units, so the fastest and longest-lived end about 10 units behind the runner.
    node->transform()->SetLocalPosition({0.0f, 1.5f, 14.0f});
    auto* lines = node->AddComponent<engine::ParticleSystem>();
    lines->playOnAwake = false;
    lines->loop = true;
    lines->duration = 1.0f;
    lines->emissionRate = 60.0f;
    // 60 a second, each living at most 0.4 s, makes about 24 at once, well under this cap.
    lines->maxParticles = 80;
    lines->startLifetime = {0.25f, 0.4f};
    lines->startSpeed = {45.0f, 60.0f};
    lines->startSize = {0.05f, 0.1f};
    lines->startColor = {1.0f, 1.0f, 1.0f, 0.7f};
    lines->endColor = {0.8f, 0.9f, 1.0f, 0.0f};
    lines->direction = {0.0f, 0.0f, -1.0f};
    lines->spreadAngle = 4.0f;
    lines->shapeRadius = 4.0f;
    lines->additive = true;
    Modules::parSpeedFly = node;
}

// The flash of the hoverboard taking a crash.
void ShieldBurst(engine::GameObject& hero) {
    engine::GameObject* node = engine::GameObject::Create("ParSkisCollider", &hero);
    node->transform()->SetLocalPosition({0.0f, 0.9f, 0.0f});
    auto* burst = node->AddComponent<engine::ParticleSystem>();
    burst->playOnAwake = false;
    burst->duration = 0.6f;
    // With the rate at zero all 60 particles come from the burst; a maxParticles below 60 would
    // cut it short.
    burst->burstCount = 60;
    burst->emissionRate = 0.0f;
    burst->maxParticles = 60;
    burst->startLifetime = {0.3f, 0.6f};
    burst->startSpeed = {4.0f, 9.0f};
    burst->startSize = {0.1f, 0.25f};
    burst->endSizeScale = 0.2f;
    burst->startColor = {0.5f, 0.9f, 1.0f, 1.0f};
    burst->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    burst->spreadAngle = 180.0f;
    // In world space the sparks stay where the crash happened while the runner moves on.
    burst->simulationSpace = engine::ParticleSimulationSpace::World;
    burst->additive = true;
    Modules::parSkisCollider = node;
}

// Attaches the body, probe, model and helpers to `root` and fills the controller's pointers to
// them. The board and the show point are left to Build, which sets them on the returned
// controller.
HeroController* Hero(engine::GameObject& root) {
    const int layer = engine::LayerMask::NameToLayer("QRX-Hero");
    const HeroTuning& tuning = HeroTuning::Shared();
    root.layer = layer;
    root.AddComponent<engine::Rigidbody>();
    engine::GameObject* body = engine::GameObject::Create("Body", &root);
    body->layer = layer;
    body->transform()->SetLocalPosition({0.0f, 0.9f, 0.0f});
    // 1.8 high and centred at 0.9, the box reaches from 0 to 1.8, so the root's origin lies at its
    // bottom.
    body->AddComponent<engine::BoxCollider>()->size = {1.0f, 1.8f, 0.8f};
    engine::GameObject* probe = engine::GameObject::Create("PointCheckRay", &root);
    probe->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto* hero = root.AddComponent<HeroController>();
    tuning.ApplyTo(*hero);
    // Set after ApplyTo, so this height stands whatever the tuning wrote.
    hero->balloonHeight = TrackStage::kBalloonHeight;
    hero->myCollider = body;
    hero->pointCheckRay = probe;
    // If no model is built, aniHero keeps its default and the rest of the runner is still set up.
    if (engine::GameObject* model = CharacterBuilder::BuildHero(Modules::codeHeroUse, {}, &root))
        hero->aniHero = model->GetComponent<engine::AnimationPlayer>();
    if (const CharacterLook* look = CharacterCatalog::Hero(Modules::codeHeroUse))
        hero->codeBody = look->codeBody;
    root.AddComponent<BalloonFlight>();
    root.AddComponent<BonusRoadRun>();
    auto* contacts = root.AddComponent<HeroContacts>();
    contacts->hero = hero;
    contacts->audioCoin = GameSounds::Shared().GetClip("coin");
    contacts->audioItem = GameSounds::Shared().GetClip("key");
    // The hero asks the power-ups; they pass the obstacle questions on to the contacts.
    hero->powerHooks = root.AddComponent<PowerUps>();
    SpeedLines(root);
    ShieldBurst(root);
    Modules::mainCharacter = &root;
    return hero;
}

}  // namespace

void TrackStage::FillPools(CreatePoolTerrains& pool, engine::GameObject& templates) {
    if (HaveTrackData() &&
        SegmentBuilder::Fill(pool, templates, TrackLayout::Load(TrackLayout::DefaultFolder())))
        return;
    engine::Log::Warning("track: no track data; the stand-in track is used");
    PlaceholderTrack::Fill(pool, templates);
}

PageMainGame* TrackStage::Build(engine::GameObject& mainCamera, SceneRoots& roots) {
    TerrainController* track = Track(mainCamera);
    HeroController* hero = Hero(*roots.Add("Hero"));
    // Outside the hero: its attachments are found by name below it.
    PowerUpModels::Build(*roots.Add("ItemModels", false), Modules::codeSkisUse);
    // Must follow PowerUpModels::Build: the hero takes the value as it is now, so a board set
    // later would not reach it.
    hero->mySkis = Modules::itemSkis;
    // Where the start animation shows the hero, a little ahead of its start point.
    engine::GameObject* show = engine::GameObject::Create("PointShowHero", hero->gameObject());
    show->transform()->SetLocalPosition(kPointShowHero);
    hero->pointShowHero = show;
    engine::GameObject* pageRoot = roots.Add("RunInput");
    pageRoot->AddComponent<PageMainGameInput>();
    pageRoot->AddComponent<engine::Animator>()->SetController(RunHud::PageAnimation());
    auto* page = pageRoot->AddComponent<PageMainGame>();
    page->track = track;
    // Both lookups happen once, here, so the camera's controller and animator must already be on
    // it.
    page->camera = mainCamera.GetComponent<CameraController>();
    page->cameraAnimator = mainCamera.GetComponent<engine::Animator>();
    return page;
}

}  // namespace Korvane::Dashvale
