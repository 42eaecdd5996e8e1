/*
 * Builds the new-record page as a hidden container with PageHighScore on a child, and hands that
 * component the widgets it drives. The hero's stage is set up first, then the full-screen button,
 * then the score plate and labels that lie over it. The page calls back into this code through two
 * hooks: one builds the hero's model, the other passes a tap on.
 */
#include "content/scenes/RecordPage.h"

#include "content/models/CharacterBuilder.h"
#include "content/scenes/HeroSpot.h"
#include "content/scenes/PageParts.h"
#include "content/scenes/UiKit.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/CountUpLabel.h"
#include "meta/PageHighScore.h"

namespace Korvane::Dashvale {
namespace {

// The record page's stage, away from the street and from the other pages' stages.
constexpr glm::vec3 kStagePoint{0.0f, -500.0f, 0.0f};

// The chosen character walks in from the left, off the screen, to the middle of the free space
// under the score and stands there half turned to the viewer, playing its menu action.
void Hero(engine::GameObject* container, PageHighScore& page) {
    HeroSpot* spot =
        HeroSpot::Build(container, "RecordStage", UiRect::At({0.5f, 0.0f}, {0.0f, 180.0f}, {240.0f, 260.0f}),
                        kStagePoint, UiStyle::kPanel);
    // The hook below outlives this call, so it keeps a Ref to the floor instead of a plain
    // pointer.
    engine::Ref<engine::GameObject> floor = spot->floor;
    // Ignores its second argument and builds the model on the stage's floor. If no model can be
    // built, the page gets null back.
    page.buildHeroModel = [floor](const std::string& code, engine::GameObject*) -> engine::GameObject* {
        engine::GameObject* model = CharacterBuilder::BuildHero(code, {}, floor.get());
        // A character without an "ActionMenu" clip falls back to "IdleMenu".
        if (auto* player = model ? model->GetComponent<engine::AnimationPlayer>() : nullptr)
            player->Play(player->GetClip("ActionMenu") ? "ActionMenu" : "IdleMenu", 1.0f, true);
        return model;
    };
    // The two points differ only in x, so the walk is a straight line of 2.6 units.
    page.pointBeginHero = {-2.6f, 0.0f, 0.0f};
    page.pointShowHero = {0.0f, 0.0f, 0.0f};
    page.angleBeginHero = {0.0f, 150.0f, 0.0f};
    page.speedMove = 2.0f;
}

}  // namespace

engine::GameObject* RecordPage::Build(engine::GameObject* pages) {
    engine::GameObject* container = UiKit::Node(pages, "containHighScore", UiRect::Fill());
    container->SetActive(false);
    auto* page = UiKit::Node(container, "MainCamera", UiRect::Fill())->AddComponent<PageHighScore>();
    page->container = container;
    Hero(container, *page);

    // The whole screen is the button: any tap moves on.
    engine::Image* tap =
        UiKit::Panel(container, "ButtonTapToContinue", UiRect::Fill(), glm::vec4(0.0f), false);
    // The image behind the button has alpha 0: it draws nothing but still gives the button an area
    // to hit.
    auto* button = tap->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = tap;
    engine::Ref<PageHighScore> self(page);
    button->onClick.AddListener([self] {
        if (PageHighScore* p = self.get()) p->TapToContinue();
    });

    page->textTitleHighScore =
        UiKit::Label(container, "TitleHighScore", UiRect::TopBand(150.0f, 70.0f, 20.0f),
                     PageParts::PageText(48, UiStyle::kAccent));
    engine::Image* plate =
        UiKit::Panel(container, "ScorePlate", UiRect::At({0.5f, 1.0f}, {0.0f, -240.0f}, {380.0f, 120.0f}),
                     glm::vec4(0.05f, 0.07f, 0.14f, 0.9f));
    // The plate covers part of the full-screen button and would otherwise take the taps meant for
    // it.
    plate->raycastTarget = false;
    engine::Text* score = UiKit::Label(plate->gameObject(), "HighScore", UiRect::Fill(8.0f),
                                       PageParts::PageText(80, UiStyle::kText));
    // The page is given this counter rather than the text, which the counter holds as its label.
    auto* count = score->gameObject()->AddComponent<CountUpLabel>();
    count->label = score;
    count->timeCount = 1.5f;
    page->textHighScore = count;
    page->textTapToContinue =
        UiKit::Label(container, "TapToContinue", UiRect::At({0.5f, 0.0f}, {0.0f, 120.0f}, {420.0f, 50.0f}),
                     PageParts::PageText(28, glm::vec4(0.72f, 0.78f, 0.92f, 1.0f)));
    // Like the plate, these labels lie over the button and must let taps through.
    for (engine::Text* label : {page->textTitleHighScore.get(), score, page->textTapToContinue.get()})
        label->raycastTarget = false;
    return container;
}

}  // namespace Korvane::Dashvale
