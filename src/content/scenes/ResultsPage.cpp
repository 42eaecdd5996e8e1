/*
 * Builds the results page from top to bottom and stores the widgets in PageAchievement's fields,
 * through which the page drives them later. Shell supplies the container and the page component,
 * and one helper per section adds to them. Labels with a text key are gathered in listTexts, and
 * the tabs' faces and labels in listTabs. Each of the four boards has two parts: a visible area
 * with a loading panel, and a hidden template that is copied when scores arrive.
 */
#include "content/scenes/ResultsPage.h"

#include <string>

#include "content/scenes/HudIcons.h"
#include "content/scenes/PageParts.h"
#include "content/scenes/ResultsHero.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "meta/CountUpLabel.h"
#include "meta/PageAchievement.h"
#include "meta/TextLoading.h"

namespace Korvane::Dashvale {
namespace {

using Style = UiKit::ButtonStyle;

constexpr glm::vec4 kPill{0.05f, 0.07f, 0.14f, 0.8f};
constexpr glm::vec4 kPillRim{1.0f, 1.0f, 1.0f, 0.45f};
constexpr glm::vec4 kBoardBack{0.05f, 0.07f, 0.14f, 0.9f};
constexpr glm::vec4 kSubtle{0.72f, 0.78f, 0.92f, 1.0f};
constexpr glm::vec4 kBlinkB{0.35f, 0.85f, 0.45f, 1.0f};

constexpr glm::vec4 kRowBack{0.10f, 0.13f, 0.24f, 0.85f};

constexpr float kInset = 16.0f;
constexpr float kRowHeight = 52.0f;
// Distances kept free above and below the boards. The tabs end at 398 + 48 = 446, so the boards
// start 6 units under them.
constexpr float kBoardsTop = 452.0f;
constexpr float kBoardsBottom = 168.0f;

// Only records the label with its key and returns it; the text itself is not set here. A keyed
// label that skips this step is missing from listTexts.
engine::Text* Keyed(PageAchievement& page, engine::Text* label, const char* key) {
    page.listTexts.push_back({label, key});
    return label;
}

// The counter sits on the text's own object and points back at it. Callers get the counter, since
// that is what the page keeps.
CountUpLabel* CountLabel(engine::GameObject* parent, const char* name, const UiRect& rect, int size,
                         glm::vec4 color) {
    engine::Text* text = UiKit::Label(parent, name, rect, PageParts::PageText(size, color));
    auto* count = text->gameObject()->AddComponent<CountUpLabel>();
    count->label = text;
    return count;
}

void Header(engine::GameObject* container, PageAchievement& page) {
    engine::GameObject* bar =
        UiKit::Node(container, "TopBar", UiRect::TopBand(kInset, PageParts::kTopBar, kInset));
    page.textCoin = PageParts::CoinPill(bar);
    // The key here is drawn a little smaller than on the other pages' pills.
    page.textKey = PageParts::CounterPill(
        bar, "KeyCounter", UiRect::At({0.0f, 0.5f}, {160.0f, 0.0f}, {118.0f, PageParts::kTopBar}),
        [](engine::GameObject* pill) {
            PageParts::Icon(pill, "Icon", UiRect::At({0.0f, 0.5f}, {12.0f, 0.0f}, {34.0f, 34.0f}),
                            HudIcons::Key());
        });
    Keyed(page,
          UiKit::Label(container, "Title", UiRect::TopBand(80.0f, 52.0f, 20.0f),
                       PageParts::PageText(44, UiStyle::kAccent)),
          "topScore");

    engine::Image* summary =
        UiKit::Panel(container, "Summary", UiRect::TopBand(140.0f, 150.0f, 40.0f), kBoardBack);
    // Inside the 150 high summary the score takes 10 to 86 and the coin row 92 to 140.
    page.textHighScore =
        CountLabel(summary->gameObject(), "Score", UiRect::TopBand(10.0f, 76.0f), 64, UiStyle::kText);
    engine::GameObject* coins = UiKit::Node(summary->gameObject(), "CoinRow", UiRect::TopBand(92.0f, 48.0f));
    PageParts::Coin(coins, UiRect::At({0.5f, 0.5f}, {-80.0f, 0.0f}, {40.0f, 40.0f}));
    // This label's parent is the summary, not the coin row, so its -92 repeats the row's top and
    // has to change with it. Sideways, the coin spans -100 to -60 from the middle and the label
    // -60 to 100, so the pair is centred.
    page.textHighCoin =
        CountLabel(summary->gameObject(), "Coins", UiRect::At({0.5f, 1.0f}, {20.0f, -92.0f}, {160.0f, 48.0f}),
                   40, UiStyle::kAccent);
}

void DoubleCoinOffer(engine::GameObject* container, PageAchievement& page) {
    // Filled in by PageButton through the pointer passed as its last argument.
    engine::Text* label = nullptr;
    page.doubleCoin = PageParts::PageButton(container, "ButtonDoubleCoin",
                                            UiRect::At({0.5f, 1.0f}, {0.0f, -300.0f}, {300.0f, 60.0f}),
                                            Style::primary, 28, page, &PageAchievement::DoubleCoins, &label);
    page.doubleCoinFace = page.doubleCoin->gameObject()->GetComponent<engine::Image>();
    page.textDoubleCoin = label;
    // Pair A repeats the primary style's own colours, so one side of the blink looks like the
    // ordinary button; pair B is the contrast.
    page.colorBlinkCoinA = UiKit::ButtonColor(Style::primary);
    page.colorBlinkTextA = UiKit::ButtonTextColor(Style::primary);
    page.colorBlinkCoinB = kBlinkB;
    page.colorBlinkTextB = UiStyle::kText;
    page.textNoteBonus = UiKit::Label(container, "NoteBonus", UiRect::TopBand(364.0f, 28.0f, 20.0f),
                                      PageParts::PageText(20, kSubtle));
}

void Tabs(engine::GameObject* container, PageAchievement& page) {
    engine::GameObject* tabs = UiKit::Node(container, "Tabs", UiRect::TopBand(398.0f, 48.0f, kInset));
    struct Tab {
        const char* name;
        const char* key;
        void (PageAchievement::*action)();
    };
    const Tab all[] = {
        {"ButtonFriend", "topTopFriend", &PageAchievement::ButtonTopFacebookClick},
        {"ButtonCountry", "topTopCountry", &PageAchievement::ButtonTopCountryClick},
        {"ButtonWorld", "topTopWorld", &PageAchievement::ButtonTopWorldClick},
        {"ButtonMultiplayer", "topTopMultiplayer", &PageAchievement::ButtonTopMultiplayerClick}};
    // Sized for a page 480 wide: less two insets of 16 and three gaps of 6, 430 is left, or 107.5
    // for each tab. The tabs start at 0, 113.5, 227 and 340.5, and the last ends at 448, the full
    // width of the row.
    const float width = (480.0f - 2.0f * kInset - 18.0f) / 4.0f;
    for (int i = 0; i < 4; ++i) {
        engine::Text* label = nullptr;
        engine::Button* tab = PageParts::PageButton(
            tabs, all[i].name,
            UiRect::At({0.0f, 0.5f}, {static_cast<float>(i) * (width + 6.0f), 0.0f}, {width, 48.0f}),
            Style::secondary, 18, page, all[i].action, &label);
        // The offsets above are meant for the tab's left edge, so the pivot has to be there too.
        tab->gameObject()->GetComponent<engine::RectTransform>()->pivot = {0.0f, 0.5f};
        Keyed(page, label, all[i].key);
        // The order of the table sets the index in listTabs: friends 0, country 1, world 2,
        // multiplayer 3.
        page.listTabs.push_back({tab->gameObject()->GetComponent<engine::Image>(), label});
    }
    // Runs after the loop, when the four tabs are in the list.
    PageParts::TabColors(page);
}

// A board's tab page: the area the built board goes into, with its loading panel on top.
engine::GameObject* BoardPage(engine::GameObject* boards, const char* name,
                              engine::Ref<engine::GameObject>& loading) {
    engine::GameObject* list = UiKit::Node(boards, name, UiRect::Fill());
    engine::Image* panel = UiKit::Panel(list, "Loading", UiRect::Fill(), kBoardBack);
    engine::Text* text =
        UiKit::Label(panel->gameObject(), "TextLoading", UiRect::Centre({0.0f, 0.0f}, {300.0f, 50.0f}),
                     PageParts::PageText(28, kSubtle));
    text->gameObject()->AddComponent<TextLoading>()->textLoading = text;
    // Written through the reference, so the caller's field on the page now names this panel.
    loading = panel->gameObject();
    return list;
}

void Boards(engine::GameObject* container, PageAchievement& page) {
    UiRect rect = UiRect::Fill();
    engine::GameObject* boards = UiKit::Node(container, "Boards", rect);
    auto* r = boards->GetComponent<engine::RectTransform>();
    // Offsets run inward from the corners: positive at the lower left, negative at the upper
    // right. On a page 800 high the boards get 800 - 452 - 168 = 180 units.
    r->SetOffsetMin({kInset, kBoardsBottom});
    r->SetOffsetMax({-kInset, -kBoardsTop});
    // The panel letters do not follow the order of the tabs: C is the country board's and B the
    // world board's.
    page.parentListFriend = BoardPage(boards, "ListFriend", page.panelLoadingA);
    page.parentListCountry = BoardPage(boards, "ListCountry", page.panelLoadingC);
    page.parentListWorld = BoardPage(boards, "ListWorld", page.panelLoadingB);
    page.parentListMultiplayer = BoardPage(boards, "ListMultiplayer", page.panelLoadingD);
    // The friends board has no data source: its login offer sits below the loading label.
    engine::Text* login = nullptr;
    // A child of the friends board's loading panel, so it is hidden whenever that panel is. It
    // must come after the BoardPage call that sets panelLoadingA.
    page.panelFBLogin =
        PageParts::PageButton(page.panelLoadingA.get(), "ButtonLogin",
                              UiRect::At({0.5f, 0.5f}, {0.0f, -60.0f}, {260.0f, 52.0f}), Style::secondary, 22,
                              page, &PageAchievement::ButtonLoginFacebook, &login)
            ->gameObject();
    Keyed(page, login, "topLoginFacebook");
    // One tab shown at a time: the world board first.
    page.parentListFriend->SetActive(false);
    page.parentListCountry->SetActive(false);
    page.parentListMultiplayer->SetActive(false);
}

// One board row: its background, the player's place, picture, name and score.
void BoardRow(engine::GameObject* content) {
    engine::Image* back = UiKit::Panel(content, "Item", UiRect::TopBand(0.0f, kRowHeight), kRowBack, false);
    back->raycastTarget = false;
    // The column controls the height of its children, so the row's 52 has to come from a layout
    // element; the height in the rect above does not hold once the column lays it out.
    back->gameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = kRowHeight;
    engine::GameObject* row = back->gameObject();
    UiKit::Label(row, "Index", UiRect::At({0.0f, 0.5f}, {10.0f, 0.0f}, {44.0f, 40.0f}),
                 PageParts::PageText(22, kSubtle))
        ->text = "-";
    PageParts::Icon(row, "Avatar", UiRect::At({0.0f, 0.5f}, {64.0f, 0.0f}, {40.0f, 40.0f}),
                    UiSprites::Circle(), kSubtle);
    UiKit::Label(row, "Name", UiRect::At({0.0f, 0.5f}, {116.0f, 0.0f}, {190.0f, 40.0f}),
                 PageParts::PageText(22, UiStyle::kText, engine::TextAnchor::MiddleLeft));
    UiKit::Label(row, "Score", UiRect::At({1.0f, 0.5f}, {-14.0f, 0.0f}, {120.0f, 40.0f}),
                 PageParts::PageText(22, UiStyle::kAccent, engine::TextAnchor::MiddleRight));
}

// A board template: a scrolling list whose "Content" holds the row template "Item". Kept hidden;
// each answer of the score service is built into a copy of it.
engine::GameObject* BoardTemplate(engine::GameObject* templates, const char* name) {
    engine::Image* view = UiKit::Panel(templates, name, UiRect::Fill(), kBoardBack);
    // Cuts off the rows that have scrolled beyond the view.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::GameObject* content =
        UiKit::Node(view->gameObject(), "Content", UiRect::TopBand(6.0f, 0.0f, 6.0f));
    // The column gives rows their width and preferred height, but does not stretch a short list to
    // fill the space.
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 4.0f;
    column->childControlWidth = true;
    column->childControlHeight = true;
    column->childForceExpandHeight = false;
    // The content starts with height 0 and grows to fit its rows, which is what gives the view
    // something to scroll. Ten rows need 10 * 52 + 9 * 4 = 556 units.
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content->GetComponent<engine::RectTransform>();
    BoardRow(content);
    return view->gameObject();
}

void BoardTemplates(engine::GameObject* container, PageAchievement& page) {
    engine::GameObject* templates = UiKit::Node(container, "BoardTemplates", UiRect::Fill());
    page.listTempFriend = BoardTemplate(templates, "TemplateFriend");
    page.listTempCountry = BoardTemplate(templates, "TemplateCountry");
    page.listTempWorld = BoardTemplate(templates, "TemplateWorld");
    page.listTempMultiplayer = BoardTemplate(templates, "TemplateMultiplayer");
    // Hides the templates through their parent and leaves their own active flags alone, so a copy
    // placed under a visible parent need not be switched on first.
    templates->SetActive(false);
}

void OwnRow(engine::GameObject* container, PageAchievement& page) {
    // The outer panel is the rim: the fill laid over it is inset by 2 units, which leaves a border
    // of that width. The labels come after the fill, so that it does not cover them.
    engine::Image* row =
        UiKit::Panel(container, "OwnRow", UiRect::At({0.5f, 0.0f}, {0.0f, 96.0f}, {448.0f, 60.0f}), kPillRim);
    engine::GameObject* own = row->gameObject();
    UiKit::Panel(own, "Fill", UiRect::Fill(2.0f), kPill)->raycastTarget = false;
    page.fbIndex = UiKit::Label(own, "Index", UiRect::At({0.0f, 0.5f}, {16.0f, 0.0f}, {44.0f, 44.0f}),
                                PageParts::PageText(24, kSubtle));
    // A dash stands in until the player's place is known.
    page.fbIndex->text = "-";
    page.fbAvatar = PageParts::Icon(own, "Avatar", UiRect::At({0.0f, 0.5f}, {80.0f, 0.0f}, {44.0f, 44.0f}),
                                    UiSprites::Circle(), kSubtle);
    page.fbName = UiKit::Label(own, "Name", UiRect::At({0.0f, 0.5f}, {140.0f, 0.0f}, {180.0f, 44.0f}),
                               PageParts::PageText(24, UiStyle::kText, engine::TextAnchor::MiddleLeft));
    page.fbScore = UiKit::Label(own, "Score", UiRect::At({1.0f, 0.5f}, {-18.0f, 0.0f}, {130.0f, 44.0f}),
                                PageParts::PageText(24, UiStyle::kAccent, engine::TextAnchor::MiddleRight));
}

void BottomBar(engine::GameObject* container, PageAchievement& page) {
    // An entry ties together the object's name, text key, style and page method, so a new button
    // needs one line here.
    const PageParts::BarEntry<PageAchievement> all[] = {
        {"ButtonHome", "playGoHome", Style::secondary, &PageAchievement::ButtonGoHomeClick},
        {"ButtonPlay", "menuPlay", Style::primary, &PageAchievement::ButtonPlayClick},
        {"ButtonShop", "menuShop", Style::secondary, &PageAchievement::ButtonShopClick}};
    // The callback passes the bar's labels to Keyed, so their keys join those of the title and
    // tabs.
    PageParts::BottomBar(container, page, all,
                         [&page](engine::Text* label, const char* key) { Keyed(page, label, key); });
}

}  // namespace

engine::GameObject* ResultsPage::Build(engine::GameObject* pages, engine::GameObject* dialogLayer) {
    // Shell has to come first: the container read on the next line and the page filled by the
    // helpers both come from it.
    auto* page = PageParts::Shell<PageAchievement>(pages, "containAchievement", dialogLayer);
    engine::GameObject* container = page->container.get();
    Header(container, *page);
    DoubleCoinOffer(container, *page);
    Tabs(container, *page);
    Boards(container, *page);
    BoardTemplates(container, *page);
    OwnRow(container, *page);
    BottomBar(container, *page);
    // Adds its own component to the container and sets the page's onCharacter hook.
    ResultsHero::Build(container, *page);
    return container;
}

}  // namespace Korvane::Dashvale
