#include "meta/PageAchievement.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "deposit/DepositInfoUI.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "meta/ADSController.h"
#include "meta/AllLanguages.h"
#include "meta/CountUpLabel.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"
#include "meta/PageNavigation.h"
#include "meta/RoundHalfEven.h"

namespace Korvane::Dashvale {
namespace {

constexpr int kBonusCoins = 10000;

// A named operation of the main page (on the object Modules::pageMainGame sits on).
bool CallMainPage(std::string_view method) {
    engine::Component* page = Modules::pageMainGame.get();
    return page && PageNavigation::CallOnObject(page->gameObject(), method);
}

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

}  // namespace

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
}

PageAchievement* PageAchievement::Find(engine::GameObject* object) {
    for (engine::GameObject* at = object; at; at = at->parent()) {
        if (auto* page = at->GetComponent<PageAchievement>()) return page;
        if (engine::GameObject* camera = at->FindChild("MainCamera"))
            if (auto* page = camera->GetComponent<PageAchievement>()) return page;
    }
    engine::GameObject* board = Modules::containAchievement.get();
    engine::GameObject* camera = board ? board->FindChild("MainCamera") : nullptr;
    return camera ? camera->GetComponent<PageAchievement>() : nullptr;
}

engine::GameObject* PageAchievement::Container() const {
    if (engine::GameObject* own = container.get()) return own;
    return Modules::containAchievement.get();
}

bool PageAchievement::Shown() const {
    const engine::GameObject* page = Container();
    return page && page->activeInHierarchy();
}

// --- opening ---------------------------------------------------------------------------------------

void PageAchievement::CallStart() {
    ChangeAllLanguage();
    CancelInvoke("BlinkDoubleCoin");
    int score = 0;
    int coins = 0;
    if (Modules::showScorePlay) {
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
    Modules::showScorePlay = false;
}

void PageAchievement::ChangeAllLanguage() {
    const int language = Modules::indexLanguage;
    for (const PageText& t : listTexts)
        if (engine::Text* label = t.label.get())
            LanguageFont::SetLabel(label, AllLanguages::Get(t.key, language), language);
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
        const bool named = !Modules::fbName.empty() && Modules::fbName != "Null";
        LanguageFont::SetLabel(label, named ? Modules::fbName : AllLanguages::Get("topNoName", language),
                               language);
        label->supportRichText = false;
    }
    for (const engine::Ref<engine::Text>* counter : {&textKey, &textCoin, &fbScore, &fbIndex})
        SetFont(counter->get(), language);
    for (const engine::Ref<CountUpLabel>* count : {&textHighScore, &textHighCoin})
        if (CountUpLabel* c = count->get()) SetFont(c->label.get(), language);
}

// --- double coins ----------------------------------------------------------------------------------

void PageAchievement::DoubleCoins() {
    if (!offerOpen_) return;
    if (engine::Text* label = textDoubleCoin.get()) label->text = kTextWait;
    Modules::itemBonusViewAds = "DoubleCoins";
    ADSController* ads = ADSController::Instance.get();
    if (!ads) {
        engine::Log::Error("PageAchievement: no advertising controller; the coins are not doubled");
        return;
    }
    engine::Ref<PageAchievement> self(this);
    ads->RequestRewardBasedVideo(true, [self](bool watched) {
        if (PageAchievement* page = self.get()) page->CallReward(watched);
    });
}

void PageAchievement::CallReward(bool obj) {
    // One reward per opening, however often the video service calls back.
    if (!obj || !offerOpen_ || !Shown()) return;
    offerOpen_ = false;
    const long long total = static_cast<long long>(Modules::totalCoin) + Modules::coinPlayer;
    Modules::totalCoin = static_cast<int>(std::clamp<long long>(total, 0, INT_MAX));
    Modules::SaveCoin();
    if (engine::Text* label = textDoubleCoin.get()) label->text = kTextDoubled;
    if (engine::Text* label = textCoin.get()) label->text = std::to_string(Modules::totalCoin);
    if (CountUpLabel* count = textHighCoin.get())
        count->CountTo(static_cast<int>(std::min<long long>(2LL * Modules::coinPlayer, INT_MAX)));
    PaintDoubleCoin(colorBlinkCoinA, colorBlinkTextA);
    if (engine::Button* button = doubleCoin.get()) button->interactable = false;
    CancelInvoke("BlinkDoubleCoin");
}

void PageAchievement::BlinkDoubleCoin() {
    const engine::Image* face = doubleCoinFace.get();
    if (face && face->color == colorBlinkCoinA)
        PaintDoubleCoin(colorBlinkCoinB, colorBlinkTextB);
    else
        PaintDoubleCoin(colorBlinkCoinA, colorBlinkTextA);
    Invoke("BlinkDoubleCoin", kBlinkSeconds);
}

void PageAchievement::PaintDoubleCoin(glm::vec4 face, glm::vec4 text) {
    if (engine::Image* image = doubleCoinFace.get()) image->color = face;
    if (engine::Text* label = textDoubleCoin.get()) label->color = text;
}

// --- tabs ------------------------------------------------------------------------------------------

void PageAchievement::ShowTab(engine::GameObject* page) {
    DialogBox::ButtonSound();
    const engine::Ref<engine::GameObject>* pages[] = {&parentListFriend, &parentListCountry, &parentListWorld,
                                                      &parentListMultiplayer};
    for (size_t i = 0; i < 4; ++i) {
        engine::GameObject* each = pages[i]->get();
        if (each) each->SetActive(each == page);
        if (i >= listTabs.size()) continue;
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
    if (engine::Input::backKeyDown() && !AnyDialogShown(dialogLayer.get())) ButtonGoHomeClick();
}

void PageAchievement::OnDisable() {
    CancelInvoke();
}

void PageAchievement::LeaveToMenu() {
    if (engine::GameObject* menu = Modules::containMainGame.get()) menu->SetActive(true);
    if (engine::GameObject* page = Container()) page->SetActive(false);
}

void PageAchievement::ButtonPlayClick() {
    Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
    Modules::autoTapPlay = true;
    LeaveToMenu();
    // The main page's reset starts the run itself when it finds the flag set.
    if (Modules::statusGame == StatusGame::over) {
        if (!CallMainPage("ResetGame")) Modules::ResetGame();
    } else if (!CallMainPage("CheckTapNow")) {
        engine::Log::Warning("PageAchievement: no main page to start the run");
    }
}

void PageAchievement::ButtonGoHomeClick() {
    DialogBox::ButtonSound();
    LeaveToMenu();
    if (Modules::statusGame == StatusGame::over && !CallMainPage("ResetGame")) Modules::ResetGame();
}

void PageAchievement::ButtonShopClick() {
    DialogBox::ButtonSound();
    engine::GameObject* shop = Modules::containShopItem.get();
    if (!shop) {
        engine::Log::Error("PageAchievement: the shop page is not in the scene");
        return;
    }
    shop->SetActive(true);
    if (engine::GameObject* page = Container()) page->SetActive(false);
    if (!PageNavigation::CallOnObject(shop->FindChild("MainCamera"), "CallStart"))
        engine::Log::Warning("PageAchievement: the shop page has no CallStart on its MainCamera");
}

}  // namespace Korvane::Dashvale
