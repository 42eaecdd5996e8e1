/*
 * Puts the chosen character on a small stage of its own within the results page. Build makes the
 * stage and the component and hooks Show to the page's onCharacter; Show then swaps the old model
 * for a new one on each call.
 */
#include "content/scenes/ResultsHero.h"

#include "content/models/CharacterBuilder.h"
#include "content/scenes/HeroSpot.h"
#include "content/scenes/UiStyle.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "meta/Modules.h"
#include "meta/PageAchievement.h"

namespace Korvane::Dashvale {
namespace {

// Away from the street and from the other pages' stages.
constexpr glm::vec3 kStagePoint{0.0f, -600.0f, 0.0f};

}  // namespace

void ResultsHero::Show(bool afterRun) {
    // The old model goes before anything can fail, so after an early return below the spot is
    // empty and mainCharacter is null, not a leftover character.
    if (engine::GameObject* old = mainCharacter.get()) engine::GameObject::Destroy(old);
    mainCharacter = nullptr;
    HeroSpot* stage = spot.get();
    engine::GameObject* floor = stage ? stage->floor.get() : nullptr;
    if (!floor) return;
    engine::GameObject* model = CharacterBuilder::BuildHero(Modules::codeHeroUse, {}, floor);
    if (!model) {
        engine::Log::Warning("ResultsHero: no model for character " + Modules::codeHeroUse);
        return;
    }
    if (auto* player = model->GetComponent<engine::AnimationPlayer>()) {
        // The stunned clip needs both a finished run and a model that has it; otherwise "IdleMenu"
        // plays.
        const char* clip = afterRun && player->GetClip("IdelStun") ? "IdelStun" : "IdleMenu";
        player->Play(clip, 1.0f, true);
    }
    engine::Transform* t = model->transform();
    t->SetLocalPosition(pointShowHero);
    t->SetLocalScale(glm::vec3(scaleShowHero));
    t->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    mainCharacter = model;
}

ResultsHero* ResultsHero::Build(engine::GameObject* container, PageAchievement& page) {
    // The stage's camera paints the page's backdrop; the interface's own would hide the model.
    if (engine::GameObject* backdrop = container->FindChild("Background")) backdrop->SetActive(false);
    HeroSpot* stage = HeroSpot::Build(container, "ResultsStage",
                                      UiRect::At({1.0f, 1.0f}, {-16.0f, -24.0f}, {130.0f, 110.0f}),
                                      kStagePoint, UiStyle::kPanel);
    auto* hero = container->AddComponent<ResultsHero>();
    hero->spot = stage;
    engine::Ref<ResultsHero> self(hero);
    // The page may call this hook after the component is gone; the Ref then turns the call into
    // nothing.
    page.onCharacter = [self](bool afterRun) {
        if (ResultsHero* h = self.get()) h->Show(afterRun);
    };
    return hero;
}

}  // namespace Korvane::Dashvale
