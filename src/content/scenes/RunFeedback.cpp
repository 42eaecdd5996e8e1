/*
 * Compares the run's state in Modules with what it was the frame before and turns the differences
 * into effects. Update first undoes the last camera offset, then lets the three watchers look for
 * a crash, a landing and new coins; they start timers or emit particles. LateUpdate moves the
 * object to the hero, then counts the timers down into this frame's shake and label. The watchers
 * keep their memory up to date even while the effects are off, so switching them on replays
 * nothing old.
 */
#include "content/scenes/RunFeedback.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/scenes/UiKit.h"
#include "content/scenes/UiStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/HeroController.h"
#include "game/TerrainController.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

constexpr int kDustPuff = 14;
constexpr int kStreakBurst = 24;
constexpr glm::vec2 kDustShare{0.45f, 0.8f};  // of the world speed the dust flies back at
constexpr float kLabelPop = 0.35f;            // how much larger the label starts

engine::ParticleSystem* Dust(engine::GameObject& root) {
    auto* dust = engine::GameObject::Create("Dust", &root)->AddComponent<engine::ParticleSystem>();
    // Nothing comes out by itself: with no play on awake and a rate of zero, particles appear just
    // when WatchLanding calls Emit, which sets the start speed first.
    dust->playOnAwake = false;
    dust->emissionRate = 0.0f;
    // Room for four puffs, 56 particles, so landings in quick succession each get their full puff.
    dust->maxParticles = kDustPuff * 4;
    dust->startLifetime = {0.25f, 0.45f};
    dust->startSize = {0.35f, 0.7f};
    dust->endSizeScale = 2.2f;
    dust->startColor = {0.86f, 0.8f, 0.7f, 0.55f};
    dust->endColor = {0.86f, 0.8f, 0.7f, 0.0f};
    dust->direction = {0.0f, 0.35f, -1.0f};
    dust->spreadAngle = 35.0f;
    dust->shapeRadius = 0.4f;
    dust->gravity = {0.0f, -4.0f, 0.0f};
    // The emitter is moved with the hero every frame; in world space the dust already in the air
    // does not move along with it.
    dust->simulationSpace = engine::ParticleSimulationSpace::World;
    return dust;
}

engine::ParticleSystem* Sparkle(engine::GameObject& root) {
    engine::GameObject* node = engine::GameObject::Create("StreakSparkle", &root);
    node->transform()->SetLocalPosition({0.0f, 1.1f, 0.0f});
    auto* sparkle = node->AddComponent<engine::ParticleSystem>();
    sparkle->playOnAwake = false;
    sparkle->emissionRate = 0.0f;
    sparkle->maxParticles = kStreakBurst * 2;
    sparkle->startLifetime = {0.35f, 0.6f};
    sparkle->startSpeed = {3.0f, 6.0f};
    sparkle->startSize = {0.15f, 0.3f};
    sparkle->endSizeScale = 0.3f;
    sparkle->startColor = {1.0f, 0.85f, 0.25f, 1.0f};
    sparkle->endColor = {1.0f, 0.95f, 0.6f, 0.0f};
    sparkle->spreadAngle = 180.0f;
    sparkle->shapeRadius = 0.3f;
    sparkle->additive = true;
    return sparkle;
}

engine::Text* Label(engine::GameObject* hud) {
    if (!hud) return nullptr;
    UiKit::LabelSetup setup;
    setup.text = "×10";
    setup.size = 44;
    setup.color = UiStyle::kAccent;
    setup.localized = false;  // a count, the same in every language
    engine::Text* label =
        UiKit::Label(hud, "StreakCue", UiRect::At({0.5f, 1.0f}, {0.0f, -230.0f}, {200.0f, 64.0f}), setup);
    // "×1000" fits the box at full size: a cue laid out once per count, not searched for a size
    // (each size tried asks the font for every glyph again).
    label->resizeTextForBestFit = false;
    label->gameObject()->SetActive(false);
    return label;
}

// Either flag counts, so passing from the jump to the fall is not taken for a landing as long as
// one of them is set.
bool Airborne(const HeroController& hero) {
    return hero.mesStartJump || hero.checkFalling;
}

}  // namespace

// LateUpdate moves `root` itself, so whatever else hangs below it travels with the hero. `hud` may
// be null: there is then no label, and the sparkle plays alone.
RunFeedback* RunFeedback::Build(engine::GameObject& root, engine::GameObject& camera,
                                engine::GameObject* hud) {
    auto* feedback = root.AddComponent<RunFeedback>();
    feedback->cameraObject = &camera;
    feedback->dust = Dust(root);
    feedback->sparkle = Sparkle(root);
    feedback->streakLabel = Label(hud);
    return feedback;
}

// Room for the particles and the cue's counts made ahead (on the menu): the first landing or
// streak of a run allocates nothing.
void RunFeedback::Start() {
    for (engine::ParticleSystem* particles : {dust.get(), sparkle.get()})
        if (particles) particles->Reserve();
    if (engine::Text* label = streakLabel.get()) label->Prepare({"×10", "×100", "×1000"});
}

bool RunFeedback::Active() const {
    return !suppressed && Modules::reducedEffect < kOffLevel;
}

// The shake of the last frame comes off before the camera's own follow runs again.
void RunFeedback::Update() {
    // The offset is subtracted instead of restoring a saved position, so a move the camera made in
    // between is kept.
    if (engine::GameObject* camera = cameraObject.get(); camera && shakeOffset_ != glm::vec3(0.0f))
        camera->transform()->SetPosition(camera->transform()->position() - shakeOffset_);
    // Shake returns without writing the offset once it has run out; left uncleared, it would be
    // subtracted again every frame.
    shakeOffset_ = glm::vec3(0.0f);
    WatchCrash();
    WatchLanding();
    WatchCoins();
}

void RunFeedback::LateUpdate() {
    if (engine::GameObject* hero = Modules::mainCharacter.get())
        transform()->SetPosition(hero->transform()->position());
    Shake();
    ShowLabel();
}

void RunFeedback::WatchCrash() {
    const bool playing = Modules::statusGame == StatusGame::play;
    // Needs the step straight from play to over between two frames, so a crash shakes once however
    // long the state stays at over.
    if (wasPlaying_ && Modules::statusGame == StatusGame::over && Active()) {
        shakeLeft_ = shakeSeconds;
        ++shakes_;
    }
    wasPlaying_ = playing;
}

void RunFeedback::WatchLanding() {
    const engine::GameObject* object = Modules::mainCharacter.get();
    const HeroController* hero = object ? object->GetComponent<HeroController>() : nullptr;
    if (!hero) return;
    const bool airborne = Airborne(*hero);
    const bool landed = wasAirborne_ && !airborne && Modules::statusGame == StatusGame::play;
    // Stored before the early return below, so a landing that shows no dust is still used up.
    wasAirborne_ = airborne;
    engine::ParticleSystem* puff = dust.get();
    if (!landed || !puff || !Active()) return;
    // The dust is left behind on the street, which runs towards the camera.
    const auto* track = dynamic_cast<TerrainController*>(Modules::terrainController.get());
    // Without a track the speed is 0 and the puff just spreads where it is. At a speed of 20 the
    // dust starts at 9 to 16.
    const float speed = track ? track->numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse : 0.0f;
    puff->startSpeed = speed * kDustShare;
    puff->Emit(kDustPuff);
    ++dustPuffs_;
}

void RunFeedback::WatchCoins() {
    const int coins = Modules::coinPlayer;
    sinceCoin_ += engine::Time::deltaTime;
    // The first frame (-1), a count that fell and any state but play reset the streak, yet the
    // count is still stored below, so coins gained outside play never enter a streak.
    if (lastCoins_ < 0 || coins < lastCoins_ || Modules::statusGame != StatusGame::play) {
        streak_ = 0;
    } else if (coins > lastCoins_) {
        const int before = streak_;
        streak_ += coins - lastCoins_;
        sinceCoin_ = 0.0f;
        // Compares whole steps, since several coins may arrive in one frame: 8 to 11 goes from 0
        // to 1 and cues "×10", while 8 to 31 gives a single cue, "×30". streakStep must not be
        // zero.
        if (streak_ / streakStep > before / streakStep && Active()) {
            ++streakCues_;
            if (engine::ParticleSystem* burst = sparkle.get()) burst->Emit(kStreakBurst);
            if (engine::Text* label = streakLabel.get()) {
                label->text = "×" + std::to_string(streak_ / streakStep * streakStep);
                label->gameObject()->SetActive(true);
                // A cue that comes while the label is still up starts its time, and so its pop,
                // afresh.
                labelLeft_ = labelSeconds;
            }
        }
    } else if (sinceCoin_ > streakGap) {
        streak_ = 0;
    }
    lastCoins_ = coins;
}

// A decaying wobble made of two sines: no random number of the game is drawn.
void RunFeedback::Shake() {
    engine::GameObject* camera = cameraObject.get();
    if (!camera || shakeLeft_ <= 0.0f) return;
    // Stopping at zero makes the last frame's strength exactly zero, so the shake ends without a
    // jump.
    shakeLeft_ = std::max(0.0f, shakeLeft_ - engine::Time::deltaTime);
    const float t = shakeSeconds - shakeLeft_;
    // Fades in a straight line: halfway through, 0.3 becomes 0.15, or 0.09 at effect level 1.
    const float strength =
        shakeAmplitude * shakeLeft_ / shakeSeconds * (Modules::reducedEffect == 0 ? 1.0f : 0.6f);
    shakeOffset_ = strength * glm::vec3(std::sin(t * 71.0f), 0.7f * std::sin(t * 53.0f + 1.3f), 0.0f);
    camera->transform()->SetPosition(camera->transform()->position() + shakeOffset_);
}

void RunFeedback::ShowLabel() {
    engine::Text* label = streakLabel.get();
    if (!label || labelLeft_ <= 0.0f) return;
    labelLeft_ -= engine::Time::deltaTime;
    // Switching the effects off also takes down a label already on show.
    if (labelLeft_ <= 0.0f || !Active()) {
        labelLeft_ = 0.0f;
        label->gameObject()->SetActive(false);
        return;
    }
    const float along = 1.0f - labelLeft_ / labelSeconds;
    // The pop takes the first quarter of the label's time: the scale falls from 1.35 to 1 in 0.2
    // of the 0.8 seconds, passing 1.175 at 0.1.
    const float scale = 1.0f + kLabelPop * std::max(0.0f, 1.0f - along * 4.0f);
    label->transform()->SetLocalScale(glm::vec3(scale));
    // Opaque until the last 30 percent, 0.24 seconds, then fading: with 0.12 left the alpha is
    // 0.5.
    label->color.a = std::min(1.0f, labelLeft_ / (labelSeconds * 0.3f));
}

}  // namespace Korvane::Dashvale
