/*
 * Builds the page where heroes and boards are shown, bought and selected, and fills the lists of
 * what is on offer. Build creates the page component first, then passes it through the helpers,
 * which store their labels, images and callbacks in its fields. Both shelves have the same layout;
 * their parts are collected in listShelf, where Tabs, ShelfPanel and Models each fill some of the
 * fields of an entry. The 3D models are not part of the UI tree: they belong to a separate stage
 * with its own camera, and the lists come from the character and board catalogues.
 */
#include "content/scenes/HeroPage.h"

#include <string>

#include "content/models/BoardBuilder.h"
#include "content/models/BoardCatalog.h"
#include "content/models/BodyPoses.h"
#include "content/models/CharacterBuilder.h"
#include "content/models/CharacterCatalog.h"
#include "content/scenes/PageParts.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/UiSprites.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/ListCharacterUse.h"
#include "meta/PageConstructHero.h"

namespace Korvane::Dashvale {
namespace {

using Style = UiKit::ButtonStyle;
using Shelf = PageConstructHero::Shelf;

constexpr float kInset = 16.0f;
constexpr float kPanelTop = 196.0f;
constexpr float kPanelBottom = 92.0f;
constexpr float kListHeight = 150.0f;
constexpr float kEntryWidth = 104.0f;
constexpr float kEntrySpacing = 10.0f;
constexpr glm::vec4 kSubtle{0.72f, 0.78f, 0.92f, 1.0f};
constexpr glm::vec4 kCard{1.0f, 1.0f, 1.0f, 0.06f};
constexpr glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.35f};
constexpr glm::vec4 kFrameOff{1.0f, 1.0f, 1.0f, 0.18f};
// The stage stands far below the street, out of the world camera's sight.
constexpr glm::vec3 kStagePoint{0.0f, -400.0f, 0.0f};

void TopBar(engine::GameObject* container, PageConstructHero& page) {
    engine::GameObject* bar =
        UiKit::Node(container, "TopBar", UiRect::TopBand(kInset, PageParts::kTopBar, kInset));
    page.textCoin = PageParts::CoinPill(bar);
    page.textKey = PageParts::KeyPill(bar);
    engine::GameObject* best =
        UiKit::Node(bar, "BestScore", UiRect::At({1.0f, 0.5f}, {0.0f, 0.0f}, {170.0f, PageParts::kTopBar}));
    engine::Text* caption = UiKit::Label(best, "Caption", UiRect::TopBand(0.0f, 22.0f),
                                         PageParts::PageText(18, kSubtle, engine::TextAnchor::MiddleRight));
    // listTextKeys and listTextLabels run in parallel: the key at an index belongs to the label at
    // the same index. Always push to both together, or the captions after that point get the wrong
    // text.
    page.listTextKeys.push_back("playHighScore");
    page.listTextLabels.emplace_back(caption);
    page.textHighScore =
        UiKit::Label(best, "Value", UiRect::TopBand(22.0f, 34.0f),
                     PageParts::PageText(30, UiStyle::kAccent, engine::TextAnchor::MiddleRight));
    page.textTitle =
        UiKit::Label(container, "Title", UiRect::TopBand(kInset + PageParts::kTopBar + 6.0f, 52.0f, 20.0f),
                     PageParts::PageText(40, UiStyle::kAccent));
}

void Tabs(engine::GameObject* container, PageConstructHero& page) {
    engine::GameObject* tabs = UiKit::Node(container, "Tabs", UiRect::TopBand(134.0f, 52.0f, kInset));
    // Two tabs and a gap of 10 share the 480 units less both insets: (480 - 32 - 10) / 2 = 219.
    // The second tab starts at 229 and ends at 448, flush with the right edge of the row.
    const float width = (480.0f - 2.0f * kInset - 10.0f) / 2.0f;
    const char* names[2] = {"ButtonHeroes", "ButtonBoards"};
    for (int i = 0; i < 2; ++i) {
        engine::Text* label = nullptr;
        // The loop index doubles as the shelf, so the order of names must match the values of the
        // Shelf enum: heroes first, boards second.
        const Shelf shelf = static_cast<Shelf>(i);
        engine::Button* tab = PageParts::PageButton(
            tabs, names[i],
            UiRect::At({0.0f, 0.5f}, {static_cast<float>(i) * (width + 10.0f), 0.0f}, {width, 52.0f}),
            Style::secondary, 22, page,
            [shelf](PageConstructHero& p) {
                shelf == PageConstructHero::heroes ? p.ButtonBuyHeroClick(true) : p.ButtonBuySkisClick(true);
            },
            &label);
        // The x positions above are left edges, which holds only with the pivot on the left.
        tab->GetComponent<engine::RectTransform>()->pivot = {0.0f, 0.5f};
        page.listShelf[i].tabFace = tab->gameObject()->GetComponent<engine::Image>();
        page.listShelf[i].tabLabel = label;
    }
    // Runs after the loop because the colours go on the faces and labels that the loop stores in
    // listShelf.
    PageParts::TabColors(page);
}

// An entry of a list: a faint card whose "Thumb" is the hole the model shows through, the
// price (or "SELECTED") under it and the highlight bar at its foot.
engine::GameObject* EntryTemplate(engine::GameObject* panel) {
    // The template gets an empty click handler; a copy needs its own action before a press on it
    // does anything.
    engine::Button* entry = UiKit::Button(
        panel, "ItemTemp", UiRect::At({0.0f, 0.5f}, {0.0f, 0.0f}, {kEntryWidth, kListHeight - 10.0f}),
        Style::secondary, PageParts::PageText(14), {}, false);
    engine::GameObject* card = entry->gameObject();
    // The button's built-in label is not used, as the price has a label of its own further down
    // the card.
    card->FindChild("Text")->SetActive(false);
    card->GetComponent<engine::Image>()->color = kCard;
    // With no target graphic the button has nothing to tint when its state changes, so the card
    // keeps its faint colour.
    entry->targetGraphic = nullptr;
    // The hole is 96 by 100 and starts 4 units below the top, so it ends at 104 on a card 140
    // high. The price fills the strip from 10 to 36 above the foot, which begins exactly there.
    // Changing the list height moves the hole's lower edge and the price together.
    UiKit::Node(card, "Thumb",
                UiRect::At({0.5f, 1.0f}, {0.0f, -4.0f}, {kEntryWidth - 8.0f, kListHeight - 50.0f}))
        ->GetComponent<engine::RectTransform>()
        ->pivot = {0.5f, 1.0f};
    engine::Text* price =
        UiKit::Label(card, "Price", UiRect::At({0.5f, 0.0f}, {0.0f, 10.0f}, {kEntryWidth - 6.0f, 26.0f}),
                     PageParts::PageText(17, UiStyle::kText));
    price->rectTransform()->pivot = {0.5f, 0.0f};
    engine::Image* frame =
        UiKit::Panel(card, "Frame", UiRect::At({0.5f, 0.0f}, {0.0f, 0.0f}, {kEntryWidth, 6.0f}), kFrameOff);
    frame->rectTransform()->pivot = {0.5f, 0.0f};
    frame->raycastTarget = false;
    // Hidden because it serves as a pattern and not as an entry; a copy has to be activated to be
    // seen.
    card->SetActive(false);
    return card;
}

// Fills the shelf's entry in listShelf through a reference, next to the tab fields that Tabs has
// already stored there. Both shelves get panels of the same size in the same place, so one must be
// hidden while the other is in use.
void ShelfPanel(engine::GameObject* container, PageConstructHero& page, Shelf shelf) {
    PageConstructHero::ShelfParts& parts = page.listShelf[shelf];
    UiRect rect = UiRect::Fill();
    engine::GameObject* panel =
        UiKit::Node(container, shelf == PageConstructHero::heroes ? "panelHero" : "panelSkis", rect);
    auto* r = panel->GetComponent<engine::RectTransform>();
    // On a stretched rectangle the lower left offset is positive and the upper right one negative
    // to move the edges inwards. Across 480 units the insets of 16 leave 448, the width given to
    // the list below.
    r->SetOffsetMin({kInset, kPanelBottom});
    r->SetOffsetMax({-kInset, -kPanelTop});
    parts.panel = panel;
    // The showcase on the left with its shadow, the description on the right.
    engine::GameObject* show =
        UiKit::Node(panel, "Showcase", UiRect::At({0.0f, 1.0f}, {0.0f, 0.0f}, {230.0f, 290.0f}));
    show->GetComponent<engine::RectTransform>()->pivot = {0.0f, 1.0f};
    parts.showcase = show->GetComponent<engine::RectTransform>();
    // Centred at x = 115, half the showcase width of 230, and 15 units above its lower edge, so it
    // lies under the model's feet. Change it along with the showcase size.
    engine::Image* shadow =
        PageParts::Icon(panel, "Shadow", UiRect::At({0.0f, 1.0f}, {115.0f, -275.0f}, {150.0f, 26.0f}),
                        UiSprites::Circle(), kShadow);
    shadow->rectTransform()->pivot = {0.5f, 0.5f};
    // Starts with zero alpha, so nothing is seen here until the colour is changed.
    engine::Image* sale =
        PageParts::Icon(panel, "IconSale", UiRect::At({0.0f, 1.0f}, {6.0f, -6.0f}, {64.0f, 64.0f}),
                        UiSprites::Circle(), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    sale->rectTransform()->pivot = {0.0f, 1.0f};
    parts.iconSale = sale;
    engine::Image* note =
        UiKit::Panel(panel, "Description", UiRect::At({1.0f, 1.0f}, {0.0f, -10.0f}, {210.0f, 250.0f}),
                     UiStyle::kPanelInner);
    note->rectTransform()->pivot = {1.0f, 1.0f};
    note->raycastTarget = false;
    parts.textInfo = UiKit::Label(note->gameObject(), "TextInfo", UiRect::Fill(12.0f),
                                  PageParts::PageText(19, UiStyle::kText, engine::TextAnchor::MiddleLeft));
    // Buy / select, with a coin beside a price.
    engine::Text* label = nullptr;
    engine::Button* buy = PageParts::PageButton(
        panel, "ButtonCoin", UiRect::At({0.5f, 1.0f}, {0.0f, -300.0f}, {270.0f, 60.0f}), Style::primary,
        UiStyle::kButtonTextSize, page,
        [shelf](PageConstructHero& p) {
            shelf == PageConstructHero::heroes ? p.ButtonCoinHeroClick() : p.ButtonCoinSkisClick();
        },
        &label);
    buy->GetComponent<engine::RectTransform>()->pivot = {0.5f, 1.0f};
    parts.textBuy = label;
    // Takes the colour the button style gave the label, so the page still has it after recolouring
    // the text. It must be read before anything else changes the label.
    parts.colorBuyText = label->color;
    parts.faceBuy = buy->gameObject()->GetComponent<engine::Image>();
    // The holder spans the button and contains the coin, so hiding this one object removes the
    // whole coin without touching the label.
    engine::GameObject* coin = UiKit::Node(buy->gameObject(), "CoinHolder", UiRect::Fill());
    PageParts::Coin(coin, UiRect::At({0.0f, 0.5f}, {18.0f, 0.0f}, {30.0f, 30.0f}));
    parts.coinBuy = coin;
    // The list along the bottom.
    engine::Image* view =
        UiKit::Panel(panel, "List", UiRect::At({0.5f, 0.0f}, {0.0f, 0.0f}, {448.0f, kListHeight}),
                     glm::vec4(0.0f, 0.0f, 0.0f, 0.01f), false);
    view->rectTransform()->pivot = {0.5f, 0.0f};
    // Clips the entries at the edges of the view; without it those scrolled past the end would be
    // drawn over the rest of the page.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    engine::GameObject* content = UiKit::Node(view->gameObject(), "Content", UiRect::Fill());
    // The content hangs on the left edge, stretches over the full height and starts with no width,
    // so it has to be widened as entries are added. Five entries, for example, need 5 * 104 + 4 *
    // 10 = 560 units, more than the 448 in view, and so can be scrolled.
    auto* c = content->GetComponent<engine::RectTransform>();
    c->anchorMin = {0.0f, 0.0f};
    c->anchorMax = {0.0f, 1.0f};
    c->pivot = {0.0f, 0.5f};
    c->anchoredPosition = {0.0f, 0.0f};
    c->sizeDelta = {0.0f, 0.0f};
    scroll->content = c;
    parts.content = c;
    // The template is placed under the panel and not in the content, which keeps the content's
    // children to real entries.
    parts.itemTemp = EntryTemplate(panel);
    parts.entryWidth = kEntryWidth;
    parts.entrySpacing = kEntrySpacing;
}

void BottomBar(engine::GameObject* container, PageConstructHero& page) {
    const PageParts::BarEntry<PageConstructHero> all[] = {
        {"ButtonHome", "playGoHome", Style::secondary, &PageConstructHero::ButtonGoHomeClick},
        {"ButtonRank", "menuTopRun", Style::secondary, &PageConstructHero::ButtonRankClick},
        {"ButtonPlay", "menuPlay", Style::primary, &PageConstructHero::ButtonPlayClick}};
    // The callback hands over each button's label with its key, and they join the same parallel
    // lists as the caption in the top bar.
    PageParts::BottomBar(container, page, all, [&page](engine::Text* label, const char* key) {
        page.listTextKeys.push_back(key);
        page.listTextLabels.emplace_back(label);
    });
}

// The models: the showcase character plays its idle clip, the list's stand still.
void Models(PageConstructHero& page) {
    PageConstructHero::ShelfParts& heroes = page.listShelf[PageConstructHero::heroes];
    heroes.buildShow = [](const std::string& code, engine::GameObject* parent) -> engine::GameObject* {
        engine::GameObject* model = CharacterBuilder::BuildHero(code, {}, parent);
        // The builder may return null; the clip is then skipped and the null is passed on, so the
        // caller has to expect it.
        if (auto* player = model ? model->GetComponent<engine::AnimationPlayer>() : nullptr)
            player->Play("IdleMenu", 1.0f, true);
        return model;
    };
    heroes.buildThumb = [](const std::string& code, engine::GameObject* parent) -> engine::GameObject* {
        const CharacterLook* look = CharacterCatalog::Hero(code);
        // A code missing from the catalogue gives null instead of a model.
        if (!look) return nullptr;
        engine::GameObject* model = CharacterBuilder::Build(*look, {}, parent);
        // A thumbnail gets a fixed pose and no clip, so without this it would stay in whatever
        // pose the builder leaves.
        CharacterBuilder::ApplyPose(*model, BodyPoses::Stand());
        return model;
    };
    heroes.modelSize = 1.8f;
    heroes.standing = true;
    heroes.angleShow = {0.0f, 180.0f, 0.0f};
    heroes.fillThumb = 0.95f;
    PageConstructHero::ShelfParts& boards = page.listShelf[PageConstructHero::boards];
    // Boards have no clip or pose to tell the two uses apart, so one builder serves the showcase
    // and the list.
    boards.buildShow = boards.buildThumb = [](const std::string& code, engine::GameObject* parent) {
        return BoardBuilder::Build(code, parent);
    };
    // Nose up and the deck towards the viewer, leaning.
    boards.modelSize = 1.0f;
    boards.standing = false;
    boards.angleShow = {-70.0f, 0.0f, 0.0f};
    boards.leanShow = -32.0f;
    boards.fillShow = 0.95f;
    boards.fillThumb = 1.0f;
}

// Creates the stage as a root object, outside the page's own hierarchy, so hiding the page does
// not hide it. It has to be switched on and off separately, through page.stage.
void Stage(PageConstructHero& page) {
    engine::GameObject* stage = engine::GameObject::Create("HeroStage");
    stage->transform()->SetPosition(kStagePoint);
    engine::GameObject* eye = engine::GameObject::Create("ShowCamera", stage);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = 30.0f;
    camera->nearClipPlane = 0.5f;
    // The street is about 400 units above the stage, so a range of 40 keeps it out of this
    // camera's picture, just as the distance keeps the stage out of the world camera's.
    camera->farClipPlane = 40.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // Clears to the panel colour at full opacity, so the models appear to stand on the panel
    // itself.
    camera->backgroundColor = glm::vec4(glm::vec3(UiStyle::kPanel), 1.0f);
    // Cameras with a higher depth draw later, so this picture goes over those from cameras below
    // 10.
    camera->depth = 10.0f;
    // Starts inactive, so the camera renders nothing until the stage is switched on.
    stage->SetActive(false);
    page.stage = stage;
    page.showCamera = camera;
}

// Puts the catalogues into a component on the shared pages object, in catalogue order. The codes
// are copied into strings of their own, and the last field of each entry is left at its default.
void Lists(engine::GameObject* pages) {
    auto* lists = pages->AddComponent<ListCharacterUse>();
    for (const CharacterLook& look : CharacterCatalog::Heroes())
        lists->listHero.push_back(
            {std::string(look.code), std::string(look.codeBody), look.cost, look.note, {}});
    for (const BoardLook& look : BoardCatalog::Boards())
        lists->listSkis.push_back({std::string(look.code), look.cost, look.note, {}});
}

}  // namespace

// The shell must come first, because the helpers need its container and page. Tabs, the two shelf
// panels and the models all write to listShelf, which is complete once Models has run. The
// container is returned, not the page component.
engine::GameObject* HeroPage::Build(engine::GameObject* pages, engine::GameObject* dialogLayer) {
    auto* page = PageParts::Shell<PageConstructHero>(pages, "containHeroConstruct", dialogLayer, false);
    engine::GameObject* container = page->container.get();
    page->colorFrameOn = UiStyle::kAccent;
    // The same colour the template's frame is built with, so an entry that has never been
    // highlighted matches one whose highlight was removed.
    page->colorFrameOff = kFrameOff;
    TopBar(container, *page);
    Tabs(container, *page);
    ShelfPanel(container, *page, PageConstructHero::heroes);
    ShelfPanel(container, *page, PageConstructHero::boards);
    BottomBar(container, *page);
    Models(*page);
    Stage(*page);
    Lists(pages);
    return container;
}

}  // namespace Korvane::Dashvale
