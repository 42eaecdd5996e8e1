/*
 * Runs the results page: it shows either the last run's score and coins or the stored totals,
 * offers to double the run's coins for a watched video, and fills the online score boards. Opening
 * the page posts the best score first, and the board requests wait until statusPost says the post
 * is settled. Each board answer is turned into rows, then each row's picture is downloaded
 * separately into the slot with the same index. Leaving hands control to the main page or the shop
 * by calling their operations by name. Delayed callbacks check whether the page is still there or
 * shown before they act.
 */
#include "meta/PageAchievement.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

#include "deposit/DepositInfoUI.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/SafeLogText.h"
#include "meta/ADSController.h"
#include "meta/AllLanguages.h"
#include "meta/AvatarPicture.h"
#include "meta/CountUpLabel.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"
#include "meta/PageNavigation.h"
#include "meta/RoundHalfEven.h"
#include "meta/SaveLoadData.h"
#include "meta/ScoreBoardAnswer.h"
#include "meta/ScoreFetch.h"

namespace Korvane::Dashvale {
namespace {

// Used here only as the number inside the textNoteBonus sentence; nothing on this page grants
// these coins.
constexpr int kBonusCoins = 10000;

// A named operation of the main page (on the object Modules::pageMainGame sits on).
bool CallMainPage(std::string_view method) {
    // Gives false both when there is no main page and when the call by name fails, so callers can
    // fall back to Modules::ResetGame or log a warning.
    engine::Component* page = Modules::pageMainGame.get();
    return page && PageNavigation::CallOnObject(page->gameObject(), method);
}

// A child already marked for destruction can still be in the layer's list, so it doesn't count as
// an open dialog. The deposit dialog is checked through its own instance as well as through the
// layer.
bool AnyDialogShown(const engine::GameObject* layer) {
    if (layer)
        for (const auto& child : layer->children())
            if (child->activeSelf() && !child->IsMarkedForDestroy()) return true;
    const NetWork::DepositInfoUI* deposit = NetWork::DepositInfoUI::Instance;
    return deposit && deposit->gameObject()->activeInHierarchy();
}

void SetFont(engine::Text* label, int language) {
    if (label) label->font = LanguageFont::A(language);
}

// The text "Null" stands for no stored country, both in the posted score and in the country
// board's request.
std::string StoredCountry() {
    const std::string code = SaveLoadData::LoadData("CodeCountry", true);
    return code.empty() ? "Null" : code;
}

// Requests are checked every Modules::requestTime of game time until they end. Polling the
// service's way (up to Modules::maxTime, then waiting for the end in any case) comes to the
// same: each request is sent with Modules::maxTime as its own time-out.
// The player's display name, or "No name" in the current language when none is set.
std::string DisplayName() {
    // An empty name and the literal text "Null" both count as no name.
    const bool named = !Modules::fbName.empty() && Modules::fbName != "Null";
    return named ? Modules::fbName : AllLanguages::Get("topNoName", Modules::indexLanguage);
}

// A requestTime of zero or below becomes 0.1 seconds, so the polling loops always wait a positive
// time between checks.
float PollSeconds() {
    return Modules::requestTime > 0.0f ? Modules::requestTime : 0.1f;
}

}  // namespace

// Operations are reached by these names, from other pages as well as from Invoke and CancelInvoke
// here, so a renamed string must be changed at its callers too. "SetTextLanguage" is the outside
// name of ChangeAllLanguage.
PageAchievement::PageAchievement() {
    RegisterMethod("CallStart", &PageAchievement::CallStart);
    RegisterMethod("SetTextLanguage", &PageAchievement::ChangeAllLanguage);
    RegisterMethod("DoubleCoins", &PageAchievement::DoubleCoins);
    RegisterMethod("BlinkDoubleCoin", &PageAchievement::BlinkDoubleCoin);
    RegisterMethod("ButtonTopFacebookClick", &PageAchievement::ButtonTopFacebookClick);
    RegisterMethod("ButtonTopCountryClick", &PageAchievement::ButtonTopCountryClick);
    RegisterMethod("ButtonTopWorldClick", &PageAchievement::ButtonTopWorldClick);
    RegisterMethod("ButtonTopMultiplayerClick", &PageAchievement::ButtonTopMultiplayerClick);
    RegisterMethod("ButtonLoginFacebook", &PageAchievement::ButtonLoginFacebook);
    RegisterMethod("ButtonPlayClick", &PageAchievement::ButtonPlayClick);
    RegisterMethod("ButtonGoHomeClick", &PageAchievement::ButtonGoHomeClick);
    RegisterMethod("ButtonShopClick", &PageAchievement::ButtonShopClick);
    RegisterMethod("PostScore", &PageAchievement::PostScore);
    RegisterMethod("PostScoreWorld", &PageAchievement::PostScoreWorld);
    RegisterMethod("GetScoreCountry", &PageAchievement::GetScoreCountry);
    RegisterMethod("GetScore", &PageAchievement::GetScore);
    RegisterMethod("GetDataMultiplayer", &PageAchievement::GetDataMultiplayer);
}

PageAchievement* PageAchievement::Find(engine::GameObject* object) {
    return PageNavigation::FindPage<PageAchievement>(object, Modules::containAchievement.get());
}

engine::GameObject* PageAchievement::Container() const {
    return PageNavigation::Container(container, Modules::containAchievement);
}

// Tests the whole hierarchy, so the page also counts as hidden when only a parent is switched off.
bool PageAchievement::Shown() const {
    const engine::GameObject* page = Container();
    return page && page->activeInHierarchy();
}

// --- opening ---------------------------------------------------------------------------------------

void PageAchievement::CallStart() {
    // Comes first because it also puts the offer's wording back on textDoubleCoin, which still
    // holds the waiting or doubled text if the offer was used during an earlier opening.
    ChangeAllLanguage();
    // BlinkDoubleCoin schedules itself again on each call. Without this cancel, reopening the page
    // would start a second chain beside the first and the button would blink out of rhythm.
    CancelInvoke("BlinkDoubleCoin");
    int score = 0;
    int coins = 0;
    // Set when the page opens after a run: the counters then show that run and the offer opens.
    // Otherwise they show the stored totals and the offer stays closed.
    if (Modules::showScorePlay) {
        // Halves round to the even neighbour, so 2.5 shows as 2 and 3.5 as 4. The totals and the
        // posted score are rounded the same way.
        score = RoundHalfEven(Modules::scorePlayer);
        coins = Modules::coinPlayer;
        offerOpen_ = true;
        if (engine::Button* button = doubleCoin.get()) button->interactable = true;
        BlinkDoubleCoin();
    } else {
        score = RoundHalfEven(Modules::totalScore);
        coins = Modules::totalCoin;
        offerOpen_ = false;
        PaintDoubleCoin(colorBlinkCoinA, colorBlinkTextA);
        if (engine::Button* button = doubleCoin.get()) button->interactable = false;
    }
    if (engine::Text* label = textKey.get()) label->text = std::to_string(Modules::totalKey);
    if (engine::Text* label = textCoin.get()) label->text = std::to_string(Modules::totalCoin);
    if (CountUpLabel* count = textHighScore.get()) count->CountTo(score);
    if (CountUpLabel* count = textHighCoin.get()) count->CountTo(coins);
    if (engine::Text* label = fbScore.get()) label->text = std::to_string(RoundHalfEven(Modules::totalScore));
    // Called before the flag is cleared on the next line, so the listener learns which of the two
    // openings this is.
    if (onCharacter) onCharacter(Modules::showScorePlay);
    // The flag serves one opening only; if it stayed set, opening the page again would offer the
    // same run's coins for doubling once more.
    Modules::showScorePlay = false;
    // A board built during an earlier opening stays visible while its new answer is on the way;
    // only boards never built are covered by their loading panel.
    for (Board board : {Board::country, Board::world, Board::multiplayer})
        ShowLoading(board, !Parts(board).built);
    // The best score goes to the service first; the boards are asked for once it is there.
    CancelInvoke("PostScoreWorld");
    // Ends the requests and picture downloads of an earlier opening, so they don't run beside the
    // ones started below.
    StopAllCoroutines();
    PostScore();
    PostScoreWorld();
}

void PageAchievement::ChangeAllLanguage() {
    const int language = Modules::indexLanguage;
    for (const PageText& t : listTexts)
        if (engine::Text* label = t.label.get())
            LanguageFont::SetLabel(label, AllLanguages::Get(t.key, language), language);
    // The amount is joined between two translated halves, giving "start 10000 end", so each
    // language can place its words around the number.
    if (engine::Text* label = textNoteBonus.get())
        LanguageFont::SetLabel(label,
                               AllLanguages::Get("topNoteGetStart", language) + " " +
                                   std::to_string(kBonusCoins) + " " +
                                   AllLanguages::Get("topNoteGetEnd", language),
                               language);
    if (engine::Text* label = textDoubleCoin.get())
        LanguageFont::SetLabel(label, AllLanguages::Get("topDoubleCoin", language), language);
    // The own row's name: the player's display name as plain text, else "No name".
    if (engine::Text* label = fbName.get()) {
        LanguageFont::SetLabel(label, DisplayName(), language);
        // Tags typed into a player's name are drawn as ordinary characters instead of changing how
        // the label looks.
        label->supportRichText = false;
    }
    // These labels hold values rather than translated text, so only the font changes and the value
    // on display is kept.
    for (const engine::Ref<engine::Text>* counter : {&textKey, &textCoin, &fbScore, &fbIndex})
        SetFont(counter->get(), language);
    for (const engine::Ref<CountUpLabel>* count : {&textHighScore, &textHighCoin})
        if (CountUpLabel* c = count->get()) SetFont(c->label.get(), language);
}

// --- double coins ----------------------------------------------------------------------------------

void PageAchievement::DoubleCoins() {
    // The offer is open only after a run and until its reward is paid, so a tap at any other time
    // does nothing.
    if (!offerOpen_) return;
    if (engine::Text* label = textDoubleCoin.get()) label->text = kTextWait;
    Modules::itemBonusViewAds = "DoubleCoins";
    ADSController* ads = ADSController::Instance.get();
    if (!ads) {
        engine::Log::Error("PageAchievement: no advertising controller; the coins are not doubled");
        return;
    }
    // The video's answer can arrive long after this method returns, so the callback holds a Ref
    // instead of the bare pointer and does nothing when the page is gone.
    engine::Ref<PageAchievement> self(this);
    ads->RequestRewardBasedVideo(true, [self](bool watched) {
        if (PageAchievement* page = self.get()) page->CallReward(watched);
    });
}

void PageAchievement::CallReward(bool obj) {
    // One reward per opening, however often the video service calls back.
    if (!obj || !offerOpen_ || !Shown()) return;
    // Closed before anything is paid, so a second callback stops at the check above.
    offerOpen_ = false;
    // Added in 64 bits and then clamped: 2147483000 plus 1000 would overflow an int, and is stored
    // as 2147483647 instead.
    const long long total = static_cast<long long>(Modules::totalCoin) + Modules::coinPlayer;
    Modules::totalCoin = static_cast<int>(std::clamp<long long>(total, 0, INT_MAX));
    Modules::SaveCoin();
    if (engine::Text* label = textDoubleCoin.get()) label->text = kTextDoubled;
    if (engine::Text* label = textCoin.get()) label->text = std::to_string(Modules::totalCoin);
    // The run's counter climbs to twice the run's coins while the total rises by them once: with
    // 500 in total and 120 from the run, the total becomes 620 and this counter 240.
    if (CountUpLabel* count = textHighCoin.get())
        count->CountTo(static_cast<int>(std::min<long long>(2LL * Modules::coinPlayer, INT_MAX)));
    // Leaves the button in its resting colours; the cancel below then stops the blink chain, which
    // would otherwise repaint it.
    PaintDoubleCoin(colorBlinkCoinA, colorBlinkTextA);
    if (engine::Button* button = doubleCoin.get()) button->interactable = false;
    CancelInvoke("BlinkDoubleCoin");
}

void PageAchievement::BlinkDoubleCoin() {
    const engine::Image* face = doubleCoinFace.get();
    // The face's current colour is the blink's only state. Exact comparison works because
    // PaintDoubleCoin assigns the same stored values. Without a face image the resting colours are
    // painted each time.
    if (face && face->color == colorBlinkCoinA)
        PaintDoubleCoin(colorBlinkCoinB, colorBlinkTextB);
    else
        PaintDoubleCoin(colorBlinkCoinA, colorBlinkTextA);
    // Keeps the blink going until CancelInvoke is called, which happens on reopening, on payment
    // and when the component is disabled.
    Invoke("BlinkDoubleCoin", kBlinkSeconds);
}

void PageAchievement::PaintDoubleCoin(glm::vec4 face, glm::vec4 text) {
    if (engine::Image* image = doubleCoinFace.get()) image->color = face;
    if (engine::Text* label = textDoubleCoin.get()) label->color = text;
}

// --- tabs ------------------------------------------------------------------------------------------

void PageAchievement::ShowTab(engine::GameObject* page) {
    DialogBox::ButtonSound();
    // The order must match listTabs: friends, country, world, multiplayer. An entry out of place
    // would highlight the wrong tab.
    const engine::Ref<engine::GameObject>* pages[] = {&parentListFriend, &parentListCountry, &parentListWorld,
                                                      &parentListMultiplayer};
    for (size_t i = 0; i < 4; ++i) {
        engine::GameObject* each = pages[i]->get();
        // Exactly the chosen list is switched on and the others off. If the chosen list is
        // missing, all of them end up hidden.
        if (each) each->SetActive(each == page);
        // With fewer tabs than lists, the remaining lists are still switched; only the colouring
        // is skipped.
        if (i >= listTabs.size()) continue;
        // The null test matters when the chosen list is missing: null would equal null, and the
        // tab would light up with nothing below it.
        const bool on = each && each == page;
        if (engine::Image* face = listTabs[i].face.get()) face->color = on ? colorTabOn : colorTabOff;
        if (engine::Text* label = listTabs[i].label.get())
            label->color = on ? colorTabTextOn : colorTabTextOff;
    }
}

void PageAchievement::ButtonTopFacebookClick() {
    ShowTab(parentListFriend.get());
}
void PageAchievement::ButtonTopCountryClick() {
    ShowTab(parentListCountry.get());
}
void PageAchievement::ButtonTopWorldClick() {
    ShowTab(parentListWorld.get());
}
void PageAchievement::ButtonTopMultiplayerClick() {
    ShowTab(parentListMultiplayer.get());
}

// The friends board has no data source: the button only answers with its sound.
void PageAchievement::ButtonLoginFacebook() {
    DialogBox::ButtonSound();
}

// --- leaving the page ------------------------------------------------------------------------------

void PageAchievement::Update() {
    if (!Shown()) return;
    // While a dialog is open the back key is left to it; otherwise the key acts like the home
    // button.
    if (engine::Input::backKeyDown() && !AnyDialogShown(dialogLayer.get())) ButtonGoHomeClick();
}

void PageAchievement::OnDisable() {
    // Scheduled calls and running requests end here; their answers, if any come, build nothing.
    CancelInvoke();
    StopAllCoroutines();
}

void PageAchievement::LeaveToMenu() {
    // Both exits call this before they call the main page by name, so the menu has been switched
    // on by the time its operations run.
    if (engine::GameObject* menu = Modules::containMainGame.get()) menu->SetActive(true);
    if (engine::GameObject* page = Container()) page->SetActive(false);
}

void PageAchievement::ButtonPlayClick() {
    Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
    // Must be set before the main page is called below, since its reset reads the flag.
    Modules::autoTapPlay = true;
    LeaveToMenu();
    // The main page's reset starts the run itself when it finds the flag set.
    if (Modules::statusGame == StatusGame::over) {
        // Modules::ResetGame is the fallback for a main page that is missing or doesn't answer to
        // the name.
        if (!CallMainPage("ResetGame")) Modules::ResetGame();
    } else if (!CallMainPage("CheckTapNow")) {
        engine::Log::Warning("PageAchievement: no main page to start the run");
    }
}

void PageAchievement::ButtonGoHomeClick() {
    DialogBox::ButtonSound();
    LeaveToMenu();
    // A reset is needed only after a finished run; in any other state going home just swaps the
    // pages.
    if (Modules::statusGame == StatusGame::over && !CallMainPage("ResetGame")) Modules::ResetGame();
}

void PageAchievement::ButtonShopClick() {
    DialogBox::ButtonSound();
    engine::GameObject* shop = Modules::containShopItem.get();
    // Checked before this page is hidden, so a missing shop leaves the player here instead of on
    // an empty screen.
    if (!shop) {
        engine::Log::Error("PageAchievement: the shop page is not in the scene");
        return;
    }
    shop->SetActive(true);
    if (engine::GameObject* page = Container()) page->SetActive(false);
    // The shop's operations sit on its MainCamera child, and CallStart is called only after the
    // shop has been made active.
    if (!PageNavigation::CallOnObject(shop->FindChild("MainCamera"), "CallStart"))
        engine::Log::Warning("PageAchievement: the shop page has no CallStart on its MainCamera");
}

// --- score boards ----------------------------------------------------------------------------------

PageAchievement::BoardParts PageAchievement::Parts(Board board) {
    // The result refers to the page's own fields, so assigning to its built, rows or avatars
    // changes the page itself. Multiplayer is returned after the switch, which gives every path a
    // return value.
    switch (board) {
        case Board::country:
            return {Modules::linkGetCountry, listTempCountry,   parentListCountry, panelTopCountry,
                    panelLoadingC,           listAvatarCountry, rowsCountry_};
        case Board::world:
            return {Modules::linkGet, listTempWorld,   parentListWorld, panelTopWorld,
                    panelLoadingB,    listAvatarWorld, rowsWorld_};
        case Board::multiplayer:
            break;
    }
    return {Modules::linkGetDataMultiplayer,
            listTempMultiplayer,
            parentListMultiplayer,
            panelTopMultiplayer,
            panelLoadingD,
            listAvatarMultiPlayer,
            rowsMultiplayer_};
}

std::vector<ScoreBoardRows::Row> PageAchievement::BoardRows(Board board) const {
    // Parts isn't const because its result can be written through; the cast is sound here because
    // this method only reads.
    BoardParts parts = const_cast<PageAchievement*>(this)->Parts(board);
    const engine::GameObject* loading = parts.loading.get();
    // Rows covered by an active loading panel are reported as none. A board without a loading
    // panel counts as uncovered.
    if (!parts.built || (loading && loading->activeSelf())) return {};
    return parts.rows;
}

// The loading panel covers whatever board is built below it while it is shown.
void PageAchievement::ShowLoading(Board board, bool shown) {
    engine::GameObject* loading = Parts(board).loading.get();
    if (!loading) return;
    loading->SetActive(shown);
    // The last sibling is drawn on top, so the panel moves to the end each time it is shown: among
    // five children it gets index 4. Rows built since the last showing would otherwise cover it.
    if (shown) loading->SetSiblingIndex(static_cast<int>(loading->parent()->children().size()) - 1);
}

void PageAchievement::PostScore() {
    StartCoroutine(PostScoreTask());
}

// The post's form, in the service's order.
ScoreFetch::Fields PageAchievement::PostFields(const std::string& idUser) {
    // The win, lose and fail counts are those gathered since the last accepted post, because
    // TakePostAnswer clears them. A missing avatar link is sent as "Null".
    return {{"table", kScoreTable},
            {"idUser", idUser},
            {"name", DisplayName()},
            {"avatar", Modules::fbLinkAvatar.empty() ? "Null" : Modules::fbLinkAvatar},
            {"score", std::to_string(RoundHalfEven(Modules::totalScore))},
            {"country", StoredCountry()},
            {"win", std::to_string(Modules::winNow)},
            {"lose", std::to_string(Modules::loseNow)},
            {"fail", std::to_string(Modules::failNow)}};
}

void PageAchievement::TakePostAnswer(const std::string& answer) {
    // Only this exact text counts as success; an error page or an empty answer is treated as a
    // failed post.
    if (answer == "Done") {
        statusPost = true;
        // Cleared only once the service has confirmed the post, so after a failure the counts are
        // kept and go out with the next one.
        Modules::winNow = Modules::loseNow = Modules::failNow = 0;
        return;
    }
    statusPost = false;
    engine::Log::Warning("PageAchievement: the score was not posted (" + engine::SafeLogText::Answer(answer) +
                         "); the boards wait for it");
}

engine::Task PageAchievement::PostScoreTask() {
    // Closes the gate in PostScoreWorld until this post is settled.
    statusPost = false;
    const std::string idUser = engine::Device::Instance().UniqueIdentifier();
    // Without a device identifier there is nobody to post for, so nothing is sent, but the gate
    // opens and the boards still load.
    if (idUser == "Null") {
        statusPost = true;
        co_return;
    }
    ScoreFetch fetch;
    fetch.Post(Modules::linkPost, PostFields(idUser), Modules::maxTime);
    while (!fetch.Done()) co_await engine::WaitForSeconds(PollSeconds());
    TakePostAnswer(fetch.Text());
}

void PageAchievement::PostScoreWorld() {
    // Checks again every kRetrySeconds until the post is settled, so that the boards are asked for
    // after the new score has arrived.
    if (!statusPost) {
        Invoke("PostScoreWorld", kRetrySeconds);
        return;
    }
    // The page may have been closed during the wait, in which case no board is requested.
    if (!Shown()) return;
    GetScoreCountry();
    // Asked for with the other two: nothing else would ever start the world board.
    GetScore();
    GetDataMultiplayer();
}

void PageAchievement::GetScoreCountry() {
    RequestBoard(Board::country);
}
void PageAchievement::GetScore() {
    RequestBoard(Board::world);
}
void PageAchievement::GetDataMultiplayer() {
    RequestBoard(Board::multiplayer);
}

void PageAchievement::RequestBoard(Board board) {
    // The request is dropped when the page's object is inactive; it isn't kept for later.
    if (gameObject()->activeInHierarchy()) StartCoroutine(BuildBoard(board));
}

engine::Task PageAchievement::BuildBoard(Board board) {
    ScoreFetch fetch;
    // The time-out travels with the request, so the loop below needs no limit of its own.
    fetch.Post(Parts(board).link, BoardFields(board), Modules::maxTime);
    while (!fetch.Done()) co_await engine::WaitForSeconds(PollSeconds());
    TakeBoardAnswer(board, fetch.Text());
}

ScoreFetch::Fields PageAchievement::BoardFields(Board board) {
    ScoreFetch::Fields fields = {{"table", kScoreTable}, {"limit", kBoardLimit}};
    // Only the country board adds a filter. World and multiplayer send the same fields and differ
    // only in their link.
    if (board == Board::country) fields.emplace_back("country", StoredCountry());
    return fields;
}

void PageAchievement::TakeBoardAnswer(Board board, const std::string& answer) {
    int skipped = 0;
    const std::vector<ScoreBoardAnswer::Line> lines = ScoreBoardAnswer::Read(answer, &skipped);
    if (skipped > 0)
        engine::Log::Warning("PageAchievement: " + std::to_string(skipped) +
                             " board line(s) without name, picture and score were skipped");
    BoardParts parts = Parts(board);
    const engine::GameObject* boardTemplate = parts.boardTemplate.get();
    // Without usable lines the previous board isn't destroyed, only covered by the loading panel,
    // and BoardRows reports nothing until a later answer uncovers it.
    if (lines.empty() || !boardTemplate) {
        ShowLoading(board, true);
        return;
    }
    // The old pictures and the old board go together, before the new rows take over the same
    // slots.
    parts.avatars.clear();
    if (engine::GameObject* old = parts.built.get()) engine::Object::Destroy(old);
    parts.built =
        ScoreBoardRows::Build(*boardTemplate, parts.parent.get(), lines, Modules::colorListLine, parts.rows);
    // Gives each row one picture slot, so ten rows use slots 0 to 9. It has to happen before the
    // downloads start, because ShowPicture ignores an index outside the list.
    parts.avatars.resize(parts.rows.size());
    // An answer that arrives while the page is hidden still builds the board, but fetches no
    // pictures for it.
    if (Shown())
        for (size_t slot = 0; slot < parts.rows.size(); ++slot) {
            const ScoreBoardRows::Row& row = parts.rows[slot];
            StartCoroutine(LoadImage(board, row.avatar, static_cast<int>(slot), row.picture));
        }
    // The panel comes off only if Build returned a board; otherwise it stays up in its place.
    ShowLoading(board, !parts.built);
}

// The pointer is wrapped in a Ref because the download outlasts this call and the image may be
// destroyed before it ends.
void PageAchievement::LoadImageCountry(const std::string& url, int index, engine::Image* avatar) {
    StartCoroutine(LoadImage(Board::country, url, index, engine::Ref<engine::Image>(avatar)));
}
void PageAchievement::LoadImageWorld(const std::string& url, int index, engine::Image* avatar) {
    StartCoroutine(LoadImage(Board::world, url, index, engine::Ref<engine::Image>(avatar)));
}
void PageAchievement::LoadImageMultiplayer(const std::string& url, int index, engine::Image* avatar) {
    StartCoroutine(LoadImage(Board::multiplayer, url, index, engine::Ref<engine::Image>(avatar)));
}

// The address is taken by value because the coroutine is suspended between checks; a reference to
// a caller's string could be dangling by the time it resumes.
engine::Task PageAchievement::LoadImage(Board board, std::string url, int index,
                                        engine::Ref<engine::Image> avatar) {
    if (!AvatarPicture::AddressAllowed(url)) {
        // An empty address or "Null" simply means the player has no picture, so those are passed
        // over without a warning.
        if (!url.empty() && url != "Null")
            engine::Log::Warning(
                "PageAchievement: a picture address that is not http or https is not fetched: " +
                engine::SafeLogText::Address(url));
        co_return;
    }
    ScoreFetch fetch;
    // Besides the time-out, the download is given a size limit, since the address comes from the
    // board's data.
    fetch.Get(url, Modules::maxTime, AvatarPicture::kMaxBytes);
    while (!fetch.Done()) co_await engine::WaitForSeconds(0.1f);
    // The image is looked up only now, after the wait, so a row removed in the meantime is seen as
    // null by ShowPicture.
    if (fetch.Succeeded()) ShowPicture(board, index, avatar.get(), fetch.Text());
}

void PageAchievement::ShowPicture(Board board, int index, engine::Image* avatar, const std::string& bytes) {
    const std::optional<engine::Sprite> picture = AvatarPicture::FromDownload(bytes);
    // Bytes that don't yield a picture leave the row with the image it already has.
    if (!picture) return;
    std::vector<engine::Sprite>& avatars = Parts(board).avatars;
    // The list may have been cleared or resized since the download began, so the slot is checked
    // before it is written.
    if (index >= 0 && static_cast<size_t>(index) < avatars.size())
        avatars[static_cast<size_t>(index)] = *picture;
    if (avatar) {
        avatar->sprite = *picture;
        // Simple drawing and a white tint show the picture whole and in its own colours, whatever
        // type and colour the row's image had before.
        avatar->type = engine::Image::Type::Simple;
        avatar->color = glm::vec4(1.0f);
    }
}

}  // namespace Korvane::Dashvale
