#include "content/scenes/RecordPage.h"

#include "content/scenes/PageParts.h"
#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/CountUpLabel.h"
#include "meta/PageHighScore.h"

namespace Korvane::Dashvale {

engine::GameObject* RecordPage::Build(engine::GameObject* pages) {
    engine::GameObject* container = UiKit::Node(pages, "containHighScore", UiRect::Fill());
    container->SetActive(false);
    UiKit::Panel(container, "Background", UiRect::Fill(), UiStyle::kPanel, false);
    auto* page = UiKit::Node(container, "MainCamera", UiRect::Fill())->AddComponent<PageHighScore>();
    page->container = container;

    // The whole screen is the button: any tap moves on.
    engine::Image* tap =
        UiKit::Panel(container, "ButtonTapToContinue", UiRect::Fill(), glm::vec4(0.0f), false);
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
    plate->raycastTarget = false;
    engine::Text* score = UiKit::Label(plate->gameObject(), "HighScore", UiRect::Fill(8.0f),
                                       PageParts::PageText(80, UiStyle::kText));
    auto* count = score->gameObject()->AddComponent<CountUpLabel>();
    count->label = score;
    count->timeCount = 1.5f;
    page->textHighScore = count;
    page->textTapToContinue =
        UiKit::Label(container, "TapToContinue", UiRect::At({0.5f, 0.0f}, {0.0f, 120.0f}, {420.0f, 50.0f}),
                     PageParts::PageText(28, glm::vec4(0.72f, 0.78f, 0.92f, 1.0f)));
    for (engine::Text* label : {page->textTitleHighScore.get(), score, page->textTapToContinue.get()})
        label->raycastTarget = false;
    return container;
}

}  // namespace Korvane::Dashvale
