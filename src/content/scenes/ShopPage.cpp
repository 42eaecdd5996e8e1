/*
 * Builds the shop page: counters on top, three tabs, a panel for each tab in the same area, and
 * the bar at the bottom. PageShopItems is the hub: the builders store their labels, tabs, panels
 * and rows in it, and it is told of tab and bar presses. Buying goes to a controller on the row,
 * button or card concerned. The order in Build matters, because the upgrade buttons copy the coin
 * counter that the top bar creates. The consumables panel is the one left visible; the other two
 * hide themselves once filled.
 */
#include "content/scenes/ShopPage.h"

#include <functional>
#include <string>

#include "content/scenes/HudIcons.h"
#include "content/scenes/PageParts.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "meta/ButtonDownItem.h"
#include "meta/ButtonUpgradesItem.h"
#include "meta/BuyCoinController.h"
#include "meta/BuyItemController.h"
#include "meta/Modules.h"
#include "meta/PageShopItems.h"
#include "meta/ShopChargeListener.h"
#include "meta/UpgradesController.h"
#include "net/HelperFuncs.h"

namespace Korvane::Dashvale {
namespace {

using Style = UiKit::ButtonStyle;

constexpr glm::vec4 kRow{0.14f, 0.18f, 0.31f, 1.0f};
constexpr glm::vec4 kBarBack{0.05f, 0.07f, 0.14f, 1.0f};
constexpr glm::vec4 kBarFill{0.35f, 0.85f, 0.45f, 1.0f};
constexpr glm::vec4 kSubtle{0.72f, 0.78f, 0.92f, 1.0f};
constexpr glm::vec4 kBoardBlue{0.30f, 0.75f, 1.0f, 1.0f};

constexpr float kInset = 16.0f;
constexpr float kTopBar = PageParts::kTopBar;
// The tabs end at 146 + 56 = 202, so the panels start 12 below them.
constexpr float kPanelTop = 214.0f;    // below the counters, the title and the tabs
constexpr float kPanelBottom = 92.0f;  // above Home / Rank / Play
constexpr float kItemHeight = 104.0f;
// The 74 more than a closed row is exactly the height given to the detail text.
constexpr float kItemOpenHeight = 178.0f;

// Enters the label in the page's list of texts with its key; the words are not set here. An item
// of -1 means the key stands alone, while the coin pack ribbons pass 0 to 2. The label is returned
// unchanged, so the call can be wrapped around its creation.
engine::Text* Keyed(PageShopItems& page, engine::Text* label, const char* key, bool notes = false,
                    int item = -1) {
    page.listTexts.push_back({label, key, item, notes});
    return label;
}

// A round badge with a short mark: the picture of an item or a power-up.
void Badge(engine::GameObject* parent, glm::vec4 color, const std::string& mark,
           const engine::Sprite* sprite) {
    engine::Image* disc = PageParts::Icon(
        parent, "Icon", UiRect::At({0.0f, 0.5f}, {12.0f, 0.0f}, {60.0f, 60.0f}), UiSprites::Circle(), color);
    // A sprite takes precedence: when there is one, the mark is not drawn at all.
    if (sprite) {
        PageParts::Icon(disc->gameObject(), "Mark", UiRect::Fill(12.0f), *sprite);
        return;
    }
    // "2x" is set at 24 and "?" at 30. The size counts bytes, so one character outside ASCII would
    // also get the smaller type. An empty mark leaves the disc bare, which the hoverboard entries
    // use to add their own picture.
    UiKit::LabelSetup text = PageParts::PageText(mark.size() > 1 ? 24 : 30);
    text.text = mark;
    UiKit::Label(disc->gameObject(), "Mark", UiRect::Fill(4.0f), text);
}

void TopBar(engine::GameObject* container, PageShopItems& page) {
    engine::GameObject* bar = UiKit::Node(container, "TopBar", UiRect::TopBand(kInset, kTopBar, kInset));
    page.textCoin = PageParts::CoinPill(bar);
    // The coin counter is also the way to the coin packs.
    engine::GameObject* coinPill = page.textCoin->gameObject()->parent();
    auto* buy = coinPill->AddComponent<engine::Button>();
    // Depends on how PageParts builds the pill: the text directly under it and a child named
    // "Fill" with an image. Neither is tested.
    buy->targetGraphic = coinPill->FindChild("Fill")->GetComponent<engine::Image>();
    // Handlers on this page hold a Ref and test it at each press, so a press after the component
    // is gone does nothing.
    engine::Ref<PageShopItems> self(&page);
    buy->onClick.AddListener([self] {
        if (PageShopItems* p = self.get()) p->ButtonBuyCoinClick();
    });
    page.textKey = PageParts::KeyPill(bar);
    // The best score: its caption above the number that counts up.
    engine::GameObject* best =
        UiKit::Node(bar, "BestScore", UiRect::At({1.0f, 0.5f}, {0.0f, 0.0f}, {170.0f, kTopBar}));
    Keyed(page,
          UiKit::Label(best, "Caption", UiRect::TopBand(0.0f, 22.0f),
                       PageParts::PageText(18, kSubtle, engine::TextAnchor::MiddleRight)),
          "playHighScore");
    page.textHighScore =
        UiKit::Label(best, "Value", UiRect::TopBand(22.0f, 34.0f),
                     PageParts::PageText(30, UiStyle::kAccent, engine::TextAnchor::MiddleRight));
}

void Tabs(engine::GameObject* container, PageShopItems& page) {
    engine::Text* title =
        UiKit::Label(container, "Title", UiRect::TopBand(kInset + kTopBar + 8.0f, 56.0f, 20.0f),
                     PageParts::PageText(44, UiStyle::kAccent));
    Keyed(page, title, "menuShop");
    engine::GameObject* tabs = UiKit::Node(container, "Tabs", UiRect::TopBand(146.0f, 56.0f, kInset));
    // 480 less the two insets and the two gaps of 8 leaves (480 - 32 - 16) / 3 = 144 for a tab.
    // They start at 0, 152 and 304 and end at 448, the width between the insets.
    const float width = (480.0f - 2.0f * kInset - 16.0f) / 3.0f;
    struct Tab {
        const char* name;
        const char* key;
        void (PageShopItems::*action)();
    };
    const Tab all[] = {{"ButtonBuyItem", "shopBuyItem", &PageShopItems::ButtonBuyItemClick},
                       {"ButtonUpgrades", "shopUpgrades", &PageShopItems::ButtonUpgradesClick},
                       {"ButtonBuyCoin", "shopBuyCoin", &PageShopItems::ButtonBuyCoinClick}};
    for (int i = 0; i < 3; ++i) {
        engine::Text* label = nullptr;
        engine::Button* tab = PageParts::PageButton(
            tabs, all[i].name,
            UiRect::At({0.0f, 0.5f}, {static_cast<float>(i) * (width + 8.0f), 0.0f}, {width, 56.0f}),
            Style::secondary, 22, page, all[i].action, &label);
        Keyed(page, label, all[i].key);
        // The list keeps the order of the table: consumables, upgrades, coins. Code that picks a
        // tab by its position depends on it.
        page.listTabs.push_back({tab->gameObject()->GetComponent<engine::Image>(), label});
    }
    // Called after the loop, when the list holds all three tabs.
    PageParts::TabColors(page);
}

// The three panels get the same rectangle and so lie on top of each other; no more than one should
// be active at a time.
engine::GameObject* PanelArea(engine::GameObject* container, const char* name) {
    UiRect rect = UiRect::Fill();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    engine::GameObject* panel = UiKit::Node(container, name, rect);
    auto* r = panel->GetComponent<engine::RectTransform>();
    r->SetOffsetMin({kInset, kPanelBottom});
    // Offsets of the upper right corner count from the container's own corner, so moving inwards
    // takes negative values: 16 from the right and 214 from the top.
    r->SetOffsetMax({-kInset, -kPanelTop});
    return panel;
}

// A bought mystery box opens at once on the mystery-box page, which leads back to the shop.
void OpenMysteryBox() {
    // Tested before anything is changed: without the page the shop stays open and the count of
    // boxes is as before.
    engine::GameObject* boxes = Modules::containOpenBox.get();
    if (!boxes) {
        engine::Log::Error("ShopPage: the mystery-box page is not in the scene");
        return;
    }
    // Tells the mystery-box page where to go afterwards. It is a page name in text form, so it has
    // to match what that page expects.
    Modules::nextPageOpenBox = "ShopItems";
    // The bought box is one more to open: the page opens only boxes that are there.
    ++Modules::totalMysteryBox;
    // The count and the way back are set before the pages are switched, so the box page already
    // finds them when it becomes active.
    if (engine::GameObject* shop = Modules::containShopItem.get()) shop->SetActive(false);
    boxes->SetActive(true);
    // The page's script is found by its method's name and not by its type, which keeps this file
    // free of that class. The first component with a CallStart gets the call and the search ends
    // there.
    if (engine::GameObject* camera = boxes->FindChild("MainCamera"))
        for (const auto& c : camera->components())
            if (c->HasMethod("CallStart")) {
                c->CallMethod("CallStart");
                return;
            }
    // Also reached when there is no MainCamera. The box page is open and the shop hidden by then;
    // just the start call was not made.
    engine::Log::Warning("ShopPage: the mystery-box page has no CallStart on its MainCamera");
}

// --- consumables ---------------------------------------------------------------------------------------

struct ItemLook {
    int code;
    // `name` and `detail` are text keys for Keyed, while `mark` is shown as it stands and is used
    // if `sprite` is null.
    const char* name;
    const char* detail;
    glm::vec4 color;
    const char* mark;
    const engine::Sprite* sprite;
};

// Builds one consumable: a head with badge, name, price and buy button, and a hidden detail below
// it. BuyItemController sits on the entry and does the buying; ButtonDownItem sits on the small
// "i" button and opens the detail.
void ItemRow(engine::GameObject* list, engine::ScrollRect* scroll, PageShopItems& page,
             const ItemLook& look) {
    engine::Image* entry = UiKit::Panel(list, "Item" + std::to_string(look.code),
                                        UiRect::At({0.0f, 1.0f}, {0.0f, 0.0f}, {448.0f, kItemHeight}), kRow);
    // The background lets touches through, so a drag that begins on a row can reach the list
    // behind it.
    entry->raycastTarget = false;
    auto* layout = entry->gameObject()->AddComponent<engine::LayoutElement>();
    // The column in BuyItemPanel controls the height of its children, so this value counts and not
    // the height in the rectangle above.
    layout->preferredHeight = kItemHeight;
    // The head is a band of fixed height at the top, so its contents stay where they are when the
    // entry grows.
    engine::GameObject* head = UiKit::Node(entry->gameObject(), "Head", UiRect::TopBand(0.0f, kItemHeight));
    Badge(head, look.color, look.mark, look.sprite);
    // This entry has neither a mark nor a sprite, so Badge has drawn just the disc.
    if (look.code == 2) {
        // The hoverboard badge: the board seen from above.
        PageParts::Icon(head->FindChild("Icon"), "Board", UiRect::Centre({0.0f, 0.0f}, {40.0f, 16.0f}),
                        UiSprites::Rounded(), kBoardBlue);
    }
    engine::Text* name = UiKit::Label(
        head, "Name", UiRect::At({0.0f, 1.0f}, {84.0f, -14.0f}, {168.0f, 34.0f}),
        PageParts::PageText(UiStyle::kLabelSize, UiStyle::kText, engine::TextAnchor::MiddleLeft));
    // With the pivot in the corner of the anchor, 84 and -14 give the place of the label's own
    // upper left corner.
    name->rectTransform()->pivot = {0.0f, 1.0f};
    Keyed(page, name, look.name);
    auto* row = entry->gameObject()->AddComponent<BuyItemController>();
    row->codeItem = look.code;
    // Code 3 is the mystery box, the one item here with something to do straight after the
    // purchase.
    if (look.code == 3) row->onBought = OpenMysteryBox;
    row->textNote = UiKit::Label(head, "TextNote", UiRect::At({0.0f, 1.0f}, {84.0f, -50.0f}, {168.0f, 28.0f}),
                                 PageParts::PageText(20, kSubtle, engine::TextAnchor::MiddleLeft));
    row->textNote->rectTransform()->pivot = {0.0f, 1.0f};
    page.listSingleItems.emplace_back(row);

    // The price, and BUY under it.
    engine::GameObject* price =
        UiKit::Node(head, "Price", UiRect::At({1.0f, 1.0f}, {-14.0f, -10.0f}, {128.0f, 30.0f}));
    price->GetComponent<engine::RectTransform>()->pivot = {1.0f, 1.0f};
    PageParts::Coin(price, UiRect::At({0.0f, 0.5f}, {4.0f, 0.0f}, {24.0f, 24.0f}));
    UiKit::LabelSetup cost = PageParts::PageText(24, UiStyle::kAccent, engine::TextAnchor::MiddleRight);
    // Written once, while the page is built; a price that changed later would not show.
    cost.text = std::to_string(BuyItemController::Price(look.code));
    // The coin takes 4 to 28 from the left, so the cost may start at 34.
    UiKit::Label(price, "TextCost", UiRect::Fill(), cost)->rectTransform()->SetOffsetMin({34.0f, 0.0f});
    engine::Ref<BuyItemController> buyer(row);
    engine::Button* buy = UiKit::Button(
        head, "ButtonBuy", UiRect::At({1.0f, 0.0f}, {-14.0f, 10.0f}, {128.0f, 48.0f}), Style::primary,
        PageParts::PageText(24),
        [buyer] {
            if (BuyItemController* b = buyer.get()) b->OnBuyBtn();
        },
        false);
    buy->GetComponent<engine::RectTransform>()->pivot = {1.0f, 0.0f};
    // This text has no key here. The page gets it in a list of its own, apart from listTexts, and
    // has to fill it.
    page.textBuy.emplace_back(buy->gameObject()->FindChild("Text")->GetComponent<engine::Text>());

    // The detail opens below the head.
    engine::GameObject* detail = UiKit::Node(
        entry->gameObject(), "Detail", UiRect::TopBand(kItemHeight - 6.0f, kItemOpenHeight - kItemHeight));
    // The detail runs from 98 to 172, inside the open height of 178 but beyond a closed row's 104,
    // so it must start hidden.
    detail->SetActive(false);
    Keyed(page,
          UiKit::Label(detail, "Text", UiRect::Fill(10.0f), PageParts::PageText(UiStyle::kNoteSize, kSubtle)),
          look.detail, true);
    UiKit::LabelSetup more = PageParts::PageText(26, UiStyle::kText);
    more.text = "i";
    // The list finds an entry's part by name, right below the entry.
    engine::Button* down = UiKit::Button(entry->gameObject(), "ButDown",
                                         UiRect::At({0.0f, 1.0f}, {256.0f, -28.0f}, {44.0f, 44.0f}),
                                         Style::secondary, more, {}, false);
    auto* expand = down->gameObject()->AddComponent<ButtonDownItem>();
    // The same constants size the row and place the detail. Other numbers here would make the
    // opened row and its text disagree.
    expand->minHeightItem = kItemHeight;
    expand->maxHeightItem = kItemOpenHeight;
    expand->timeRun = 10;
    expand->scrollList = scroll;
    expand->panelDetail = detail;
    // The button was made with an empty handler because ButtonDownItem lives on the button itself
    // and can only be added afterwards.
    engine::Ref<ButtonDownItem> opener(expand);
    down->onClick.AddListener([opener] {
        if (ButtonDownItem* d = opener.get()) d->ButtonClick();
    });
}

void BuyItemPanel(engine::GameObject* container, PageShopItems& page) {
    engine::GameObject* panel = PanelArea(container, "panelBuyItem");
    page.panelBuyItem = panel;
    Keyed(page, UiKit::Label(panel, "Title", UiRect::TopBand(0.0f, 34.0f), PageParts::PageText(24, kSubtle)),
          "shopSingleUse");
    // The image is almost clear, with an alpha of 0.01: it gives the list a surface that takes
    // drags in the gaps between the rows.
    engine::Image* view =
        UiKit::Panel(panel, "List", UiRect::Fill(), glm::vec4(0.0f, 0.0f, 0.0f, 0.01f), false);
    // Leaves 40 at the top for the title, which is 34 high.
    view->rectTransform()->SetOffsetMax({0.0f, -40.0f});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // Starts with no height; the size fitter below stretches it to what the rows ask for. Four
    // closed rows need 4 * 104 + 3 * 10 = 446, and opening one adds 74. The scroll range follows
    // from that.
    engine::GameObject* content = UiKit::Node(view->gameObject(), "AllElements", UiRect::TopBand(0.0f, 0.0f));
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 10.0f;
    column->childControlWidth = true;
    column->childControlHeight = true;
    column->childForceExpandHeight = false;
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content->GetComponent<engine::RectTransform>();
    // The rows appear in the order of this table. The code is what links a row to its price and to
    // the special cases for 2 and 3 in ItemRow.
    const ItemLook items[] = {
        {2, "shopHoverboard", "shopDetailHoverboard", {0.12f, 0.30f, 0.55f, 1.0f}, "", nullptr},
        {3, "shopChestBox", "shopDetailChestbox", {0.55f, 0.25f, 0.75f, 1.0f}, "?", nullptr},
        {4, "shopHeadStart", "shopDetailHeadstart", {0.85f, 0.35f, 0.20f, 1.0f}, "", &HudIcons::HeadStart()},
        {5,
         "shopScoreBooster",
         "shopDetailScoreBooster",
         {0.20f, 0.60f, 0.35f, 1.0f},
         "",
         &HudIcons::ScoreBooster()},
    };
    for (const ItemLook& look : items) ItemRow(content, scroll, page, look);
}

// --- upgrades -------------------------------------------------------------------------------------------

void UpgradeRow(engine::GameObject* panel, PageShopItems& page, int code, const char* name, glm::vec4 color,
                const char* mark, const engine::Sprite* sprite, float top, float height) {
    // The code becomes part of the object's name, and UpgradesPanel looks up "Upgrade5" by it.
    engine::Image* back =
        UiKit::Panel(panel, "Upgrade" + std::to_string(code), UiRect::TopBand(top, height), kRow);
    back->raycastTarget = false;
    engine::GameObject* rowObject = back->gameObject();
    Badge(rowObject, color, mark, sprite);
    engine::Text* title =
        UiKit::Label(rowObject, "Name", UiRect::At({0.0f, 1.0f}, {84.0f, -8.0f}, {200.0f, 30.0f}),
                     PageParts::PageText(24, UiStyle::kText, engine::TextAnchor::MiddleLeft));
    title->rectTransform()->pivot = {0.0f, 1.0f};
    Keyed(page, title, name);

    auto* row = rowObject->AddComponent<UpgradesController>();
    row->codeItem = code;
    // The level bar: ten steps on a dark track.
    engine::Image* bar = UiKit::Panel(rowObject, "ProgressBox",
                                      UiRect::At({0.0f, 0.0f}, {84.0f, 12.0f}, {196.0f, 20.0f}), kBarBack);
    bar->rectTransform()->pivot = {0.0f, 0.0f};
    // The bar grows by the image's fill amount and not by its width. The inset of 3 keeps a dark
    // edge of the track visible.
    auto* fill = UiKit::Node(bar->gameObject(), "Fill", UiRect::Fill(3.0f))->AddComponent<engine::Image>();
    fill->color = kBarFill;
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    // Nine dividers at 0.1 to 0.9 make ten steps. They are added after the fill, so they are drawn
    // over it, and in the track's colour they look like gaps.
    for (int step = 1; step < 10; ++step)
        UiKit::Panel(bar->gameObject(), "Step",
                     UiRect::At({static_cast<float>(step) / 10.0f, 0.5f}, {0.0f, 0.0f}, {2.0f, 20.0f}),
                     kBarBack, false)
            ->raycastTarget = false;
    row->progressBox = fill;
    // The note shares the bar's place: it covers 8 to 36 from the row's bottom, the bar 12 to 32.
    // Both controllers receive the note along with a part of the bar.
    engine::Text* note =
        UiKit::Label(rowObject, "TextNote", UiRect::At({0.0f, 0.0f}, {84.0f, 8.0f}, {230.0f, 28.0f}),
                     PageParts::PageText(22, UiStyle::kText, engine::TextAnchor::MiddleLeft));
    note->rectTransform()->pivot = {0.0f, 0.0f};
    row->textNote = note;

    // The buy button shows the price of the next level.
    engine::GameObject* holder =
        UiKit::Node(rowObject, "PanelBuy", UiRect::At({1.0f, 0.5f}, {-10.0f, 0.0f}, {132.0f, 52.0f}));
    holder->GetComponent<engine::RectTransform>()->pivot = {1.0f, 0.5f};
    engine::Button* button = UiKit::Button(holder, "ButtonBuy", UiRect::Centre({0.0f, 0.0f}, {132.0f, 52.0f}),
                                           Style::secondary, PageParts::PageText(24), {}, false);
    engine::GameObject* face = button->gameObject();
    PageParts::Coin(face, UiRect::At({0.0f, 0.5f}, {12.0f, 0.0f}, {26.0f, 26.0f}));
    engine::Text* cost = face->FindChild("Text")->GetComponent<engine::Text>();
    cost->alignment = engine::TextAnchor::MiddleRight;
    // The coin takes 12 to 38 from the left, so the cost begins at 42.
    cost->rectTransform()->SetOffsetMin({42.0f, 6.0f});
    cost->rectTransform()->SetOffsetMax({-12.0f, -6.0f});
    row->textCost = cost;
    auto* buy = face->AddComponent<ButtonUpgradesItem>();
    buy->codeItem = code;
    // The same field name means different things: here it is the whole bar with its track, in
    // UpgradesController just the fill image.
    buy->progressBox = bar->gameObject();
    buy->textCost = cost;
    buy->textNote = note;
    // Copied now and not looked up later, so TopBar must have run before this row is built.
    buy->textCoin = page.textCoin;
    engine::Ref<ButtonUpgradesItem> buyer(buy);
    button->onClick.AddListener([buyer] {
        if (ButtonUpgradesItem* b = buyer.get()) b->ButtonClick();
    });
    page.listUpgrades.emplace_back(row);
}

void UpgradesPanel(engine::GameObject* container, PageShopItems& page) {
    engine::GameObject* panel = PanelArea(container, "panelUpgrades");
    page.panelUpgrades = panel;
    Keyed(page, UiKit::Label(panel, "Title", UiRect::TopBand(0.0f, 34.0f), PageParts::PageText(22, kSubtle)),
          "shopDetailUpgrades", true);
    struct Look {
        const char* name;
        glm::vec4 color;
        const char* mark;
        const engine::Sprite* sprite;
    };
    // The position in the table is the upgrade's code, so shopJetpack is 0 and shopHoverboard 5,
    // and reordering the lines would attach names to the wrong upgrades. Too many entries do not
    // compile; too few do, and leave null names and marks for the rest.
    const Look looks[UpgradesController::kItemCount] = {
        {"shopJetpack", {0.80f, 0.30f, 0.25f, 1.0f}, "J", nullptr},
        {"shopSneaker", {0.25f, 0.65f, 0.35f, 1.0f}, "S", nullptr},
        {"shopCoinMagnet", {0.75f, 0.20f, 0.30f, 1.0f}, "M", nullptr},
        {"shop2xMultiplier", {0.80f, 0.55f, 0.10f, 1.0f}, "2x", nullptr},
        {"shopHoverbike", {0.85f, 0.35f, 0.20f, 1.0f}, "", &HudIcons::HeadStart()},
        {"shopHoverboard", {0.12f, 0.30f, 0.55f, 1.0f}, "", nullptr},
    };
    // A row takes 76 and a gap of 8 follows. Code 5 therefore starts at 40 + 5 * 84 = 460 and ends
    // at 536.
    const float top = 40.0f, height = 76.0f, step = 84.0f;
    for (int code = 0; code < UpgradesController::kItemCount; ++code) {
        const Look& look = looks[code];
        UpgradeRow(panel, page, code, look.name, look.color, look.mark, look.sprite,
                   top + step * static_cast<float>(code), height);
    }
    // The hoverboard has a bare disc here too. The path contains its code, so it has to follow if
    // the table's order changes.
    engine::GameObject* board = panel->FindChild("Upgrade5/Icon");
    if (board)
        PageParts::Icon(board, "Board", UiRect::Centre({0.0f, 0.0f}, {40.0f, 16.0f}), UiSprites::Rounded(),
                        kBoardBlue);
    // Hidden after its rows are in place, which leaves the consumables as the panel seen first.
    panel->SetActive(false);
}

// --- coin packs -----------------------------------------------------------------------------------------

void PackCard(engine::GameObject* grid, PageShopItems& page, const PageShopItems::ProductData& product,
              const UiRect& rect, int tag) {
    // The whole card is the button. The kit's own label is switched off below, since the card has
    // separate texts for coins and price.
    auto* pack = UiKit::Button(grid, "Pack" + std::to_string(product.index), rect, Style::secondary,
                               PageParts::PageText(20), {}, false);
    engine::GameObject* card = pack->gameObject();
    card->FindChild("Text")->SetActive(false);
    auto* buyer = card->AddComponent<BuyCoinController>();
    buyer->index = product.index;
    engine::Ref<BuyCoinController> self(buyer);
    pack->onClick.AddListener([self] {
        if (BuyCoinController* b = self.get()) b->OnBuyBtn();
    });
    PageParts::Coin(card, UiRect::At({0.0f, 1.0f}, {14.0f, -14.0f}, {36.0f, 36.0f}));
    card->FindChild("Coin")->GetComponent<engine::RectTransform>()->pivot = {0.0f, 1.0f};
    UiKit::LabelSetup coins = PageParts::PageText(32, UiStyle::kText, engine::TextAnchor::MiddleLeft);
    coins.text = std::to_string(product.coinCount);
    // Starts at 58 and leaves 12 free on the right: a card 219 wide gives the number 149, the wide
    // one 378.
    engine::Text* count = UiKit::Label(
        card, "Coins", UiRect::At({0.0f, 1.0f}, {58.0f, -12.0f}, {rect.size.x - 70.0f, 40.0f}), coins);
    count->rectTransform()->pivot = {0.0f, 1.0f};
    engine::Image* price =
        UiKit::Panel(card, "Price", UiRect::At({0.5f, 0.0f}, {0.0f, 10.0f}, {rect.size.x - 28.0f, 40.0f}),
                     UiStyle::kPrimary);
    price->rectTransform()->pivot = {0.5f, 0.0f};
    price->raycastTarget = false;
    UiKit::LabelSetup money = PageParts::PageText(26, UiStyle::kTextDark);
    money.text = "$" + NetWork::HelperFuncs::AutoDoubleCash(product.amount);
    UiKit::Label(price->gameObject(), "Text", UiRect::Fill(4.0f), money);
    // A negative tag means no ribbon. Otherwise the number goes along with the shared key
    // "shopPackage", so the page can tell the three ribbons apart.
    if (tag >= 0) {
        engine::Image* ribbon = UiKit::Panel(
            card, "Tag", UiRect::At({1.0f, 1.0f}, {-6.0f, 10.0f}, {150.0f, 26.0f}), UiStyle::kClose);
        ribbon->rectTransform()->pivot = {1.0f, 1.0f};
        ribbon->raycastTarget = false;
        Keyed(page, UiKit::Label(ribbon->gameObject(), "Text", UiRect::Fill(3.0f), PageParts::PageText(16)),
              "shopPackage", false, tag);
    }
}

void BuyCoinPanel(engine::GameObject* container, PageShopItems& page) {
    engine::GameObject* panel = PanelArea(container, "panelBuyCoin");
    page.panelBuyCoin = panel;
    // The balance row (code 0) beside the close button that leads back to the consumables.
    auto* balance =
        UiKit::Node(panel, "Balance", UiRect::TopBand(0.0f, 44.0f, 0.0f))->AddComponent<BuyItemController>();
    // Code 0 is no item for sale: this controller just has a note to show, and no buy button is
    // attached to it.
    balance->codeItem = 0;
    balance->textNote = UiKit::Label(balance->gameObject(), "TextNote", UiRect::Fill(),
                                     PageParts::PageText(24, kSubtle, engine::TextAnchor::MiddleLeft));
    balance->textNote->rectTransform()->SetOffsetMax({-70.0f, 0.0f});
    // Joins the same list as the consumables, so code that walks the list must expect a code 0. As
    // the panels are built in order, it comes after them.
    page.listSingleItems.emplace_back(balance);
    engine::Ref<PageShopItems> self(&page);
    // Leaving is the page's business, as it has to bring another panel back; hiding this one here
    // would leave the area empty.
    engine::Button* close = UiKit::CloseButton(panel, [self] {
        if (PageShopItems* p = self.get()) p->CloseShopCoin();
    });
    close->GetComponent<engine::RectTransform>()->anchoredPosition = {0.0f, 4.0f};
    close->GetComponent<engine::RectTransform>()->pivot = {1.0f, 1.0f};

    engine::GameObject* grid = UiKit::Node(panel, "Packs", UiRect::Fill());
    grid->GetComponent<engine::RectTransform>()->SetOffsetMax({0.0f, -62.0f});
    // Two columns fill the width: 2 * 219 + 10 = 448.
    const float gap = 10.0f, width = (448.0f - gap) / 2.0f, height = 112.0f;
    for (const auto& [index, product] : PageShopItems::ProductDataDict()) {
        // The place comes from the product's index, which starts at 1, and not from the order of
        // the loop. Index 4 is slot 3: second column, x = 229, and second line, y = -122. Index 7
        // is alone on the fourth line at y = -366 and takes the full width.
        const int slot = index - 1;
        const bool last = index == 7;
        const float x = last ? 0.0f : static_cast<float>(slot % 2) * (width + gap);
        const float y = -static_cast<float>(slot / 2) * (height + gap);
        const UiRect rect = UiRect::At({0.0f, 1.0f}, {x, y}, {last ? 448.0f : width, height});
        // Packs 1, 3 and 7 carry ribbons 0, 1 and 2; the others get -1.
        const int tag = index == 1 ? 0 : index == 3 ? 1 : last ? 2 : -1;
        PackCard(grid, page, product, rect, tag);
        // Takes the last child to be the card just made, so PackCard must add exactly one object
        // to the grid. The upper left pivot makes x and y the card's corner.
        grid->children().back()->GetComponent<engine::RectTransform>()->pivot = {0.0f, 1.0f};
    }
    panel->SetActive(false);
}

// The shared bar makes the buttons and hands back each label through the callback, so these texts
// end up in the page's list like the rest.
void BottomBar(engine::GameObject* container, PageShopItems& page) {
    const PageParts::BarEntry<PageShopItems> all[] = {
        {"ButtonHome", "playGoHome", Style::secondary, &PageShopItems::ButtonGoHomeClick},
        {"ButtonRank", "menuTopRun", Style::secondary, &PageShopItems::ButtonRankClick},
        {"ButtonPlay", "menuPlay", Style::primary, &PageShopItems::ButtonPlayClick}};
    PageParts::BottomBar(container, page, all,
                         [&page](engine::Text* label, const char* key) { Keyed(page, label, key); });
}

}  // namespace

// Returns the page's container, the object that is switched on and off to show or hide the shop.
engine::GameObject* ShopPage::Build(engine::GameObject* pages, engine::GameObject* dialogLayer) {
    auto* page = PageParts::Shell<PageShopItems>(pages, "containShopItem", dialogLayer);
    engine::GameObject* container = page->container.get();
    // TopBar has to come before UpgradesPanel because of the coin counter. BuyItemPanel comes
    // before BuyCoinPanel, which puts the balance row last in listSingleItems.
    TopBar(container, *page);
    Tabs(container, *page);
    BuyItemPanel(container, *page);
    UpgradesPanel(container, *page);
    BuyCoinPanel(container, *page);
    BottomBar(container, *page);
    // Sits on the parent of the pages and not on the container, so it is not switched off together
    // with the shop.
    pages->AddComponent<ShopChargeListener>()->page = page;
    return container;
}

}  // namespace Korvane::Dashvale
