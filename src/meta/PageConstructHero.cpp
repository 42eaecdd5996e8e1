#include "meta/PageConstructHero.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "meta/AllLanguages.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"
#include "meta/PageNavigation.h"
#include "meta/RoundHalfEven.h"

namespace Korvane::Dashvale {
namespace {

const HeroEntry* FindHero(const std::string& code) {
    for (const HeroEntry& entry : Modules::listHeroUse)
        if (entry.idHero == code) return &entry;
    return nullptr;
}

const SkisEntry* FindSkis(const std::string& code) {
    for (const SkisEntry& entry : Modules::listSkisUse)
        if (entry.idSkis == code) return &entry;
    return nullptr;
}

bool Owned(const std::vector<std::string>& unlocked, const std::string& code) {
    return std::find(unlocked.begin(), unlocked.end(), code) != unlocked.end();
}

bool AnyDialogShown(const engine::GameObject* layer) {
    if (layer)
        for (const auto& child : layer->children())
            if (child->activeSelf() && !child->IsMarkedForDestroy()) return true;
    return false;
}

}  // namespace

PageConstructHero::PageConstructHero() {
    RegisterMethod("CallStart", &PageConstructHero::CallStart);
    RegisterMethod("SetTextLanguage", &PageConstructHero::RefreshLanguage);
    RegisterMethod("ButtonCoinHeroClick", &PageConstructHero::ButtonCoinHeroClick);
    RegisterMethod("ButtonCoinSkisClick", &PageConstructHero::ButtonCoinSkisClick);
    RegisterMethod("ResetValueOriginHero", &PageConstructHero::ResetValueOriginHero);
    RegisterMethod("ResetValueOriginSkis", &PageConstructHero::ResetValueOriginSkis);
    RegisterMethod("ButtonPlayClick", &PageConstructHero::ButtonPlayClick);
    RegisterMethod("ButtonGoHomeClick", &PageConstructHero::ButtonGoHomeClick);
    RegisterMethod("ButtonRankClick", &PageConstructHero::ButtonRankClick);
}

engine::GameObject* PageConstructHero::Container() const {
    return PageNavigation::Container(container, Modules::containHeroConstruct);
}

int PageConstructHero::ItemCount(Shelf shelf) const {
    return static_cast<int>(shelf == heroes ? Modules::listHeroUse.size() : Modules::listSkisUse.size());
}

std::string PageConstructHero::CodeAt(Shelf shelf, int index) const {
    return shelf == heroes ? Modules::listHeroUse[static_cast<size_t>(index)].idHero
                           : Modules::listSkisUse[static_cast<size_t>(index)].idSkis;
}

std::string PageConstructHero::ButtonText(Shelf shelf, const std::string& code) {
    const int language = Modules::indexLanguage;
    const bool hero = shelf == heroes;
    if (code == (hero ? Modules::codeHeroUse : Modules::codeSkisUse))
        return AllLanguages::heroSelected[language];
    if (Owned(hero ? Modules::listHeroUnlock : Modules::listSkisUnlock, code))
        return AllLanguages::heroUnlocked[language];
    const HeroEntry* h = hero ? FindHero(code) : nullptr;
    const SkisEntry* s = hero ? nullptr : FindSkis(code);
    if (!h && !s) return "";
    return std::to_string(RoundHalfEven(h ? h->costHero : s->costSkis));
}

// --- opening and the stage -----------------------------------------------------------------------------

void PageConstructHero::OnEnable() {
    if (engine::GameObject* s = stage.get()) s->SetActive(true);
}

void PageConstructHero::OnDisable() {
    if (engine::GameObject* s = stage.get()) s->SetActive(false);
}

void PageConstructHero::CallStart() {
    if (engine::GameObject* s = stage.get()) s->SetActive(true);
    codeHeroChoose = Modules::codeHeroUse;
    codeSkisChoose = Modules::codeSkisUse;
    for (Shelf shelf : {heroes, boards}) ResetError(shelf);
    ChangeAllLanguage();
    RefreshCounters();
    if (engine::Text* best = textHighScore.get())
        best->text = std::to_string(RoundHalfEven(Modules::totalScore));
    ButtonBuyHeroClick(false);
}

void PageConstructHero::RefreshCounters() {
    if (engine::Text* t = textCoin.get()) t->text = std::to_string(Modules::totalCoin);
    if (engine::Text* t = textKey.get()) t->text = std::to_string(Modules::totalKey);
}

void PageConstructHero::ChangeAllLanguage() {
    const int language = Modules::indexLanguage;
    LanguageFont::SetLabel(textTitle.get(), AllLanguages::menuHero[language], language);
    const AllLanguages::TextList* tabs[2] = {&AllLanguages::heroCharacters, &AllLanguages::heroHoverboard};
    for (Shelf shelf : {heroes, boards}) {
        LanguageFont::SetLabel(listShelf[shelf].tabLabel.get(), (*tabs[shelf])[language], language);
        if (!(shelf == heroes ? showErrorHero : showErrorSkis)) RefreshButton(shelf);
    }
    for (size_t i = 0; i < listTextLabels.size() && i < listTextKeys.size(); ++i)
        LanguageFont::SetLabel(listTextLabels[i].get(), AllLanguages::Get(listTextKeys[i], language),
                               language);
    for (engine::Text* counter : {textCoin.get(), textKey.get(), textHighScore.get()})
        if (counter) counter->font = LanguageFont::A(language);
}

void PageConstructHero::RefreshLanguage() {
    ChangeAllLanguage();
    // The shown description follows too.
    const engine::GameObject* page = Container();
    if (page && page->activeInHierarchy()) LoadChoose(shelfShown);
}

void PageConstructHero::ButtonBuyHeroClick(bool playAudio) {
    ShowShelf(heroes, playAudio);
}

void PageConstructHero::ButtonBuySkisClick(bool playAudio) {
    ShowShelf(boards, playAudio);
}

void PageConstructHero::ShowShelf(Shelf shelf, bool playAudio) {
    if (playAudio) DialogBox::ButtonSound();
    shelfShown = shelf;
    for (Shelf each : {heroes, boards}) {
        ShelfParts& parts = listShelf[each];
        const bool on = each == shelf;
        if (engine::GameObject* panel = parts.panel.get()) panel->SetActive(on);
        if (engine::Image* face = parts.tabFace.get()) face->color = on ? colorTabOn : colorTabOff;
        if (engine::Text* label = parts.tabLabel.get()) label->color = on ? colorTabTextOn : colorTabTextOff;
    }
    // Only the shown tab's models stand on the stage.
    for (Shelf each : {heroes, boards}) {
        engine::GameObject* show = (each == heroes ? heroChooseShow : skisChooseShow).get();
        if (show) show->SetActive(each == shelf);
        for (const Thumb& thumb : live_->thumbs[each])
            if (engine::GameObject* model = thumb.model.get()) model->SetActive(each == shelf);
    }
    LoadList(shelf);
    LoadChoose(shelf);
}

// --- the lists -------------------------------------------------------------------------------------------

void PageConstructHero::LoadListHero() {
    LoadList(heroes);
}

void PageConstructHero::LoadListSkis() {
    LoadList(boards);
}

void PageConstructHero::LoadList(Shelf shelf) {
    for (const Thumb& thumb : live_->thumbs[shelf])
        if (engine::GameObject* model = thumb.model.get()) engine::Object::Destroy(model);
    live_->thumbs[shelf].clear();
    if (engine::RectTransform* content = listShelf[shelf].content.get())
        for (const auto& child : content->gameObject()->children()) engine::Object::Destroy(child.get());
    listShelf[shelf].valueScroll.clear();
    (shelf == heroes ? mesLoadListHero : mesLoadListSkis) = true;
    (shelf == heroes ? runLoadListHero : runLoadListSkis) = 0;
}

void PageConstructHero::FixedUpdate() {
    // One entry per physics step: opening the page never stalls a frame for the whole list.
    for (Shelf shelf : {heroes, boards}) {
        bool& loading = shelf == heroes ? mesLoadListHero : mesLoadListSkis;
        int& next = shelf == heroes ? runLoadListHero : runLoadListSkis;
        if (!loading) continue;
        if (next < ItemCount(shelf)) {
            AddEntry(shelf, next);
            ++next;
        }
        if (next >= ItemCount(shelf)) {
            loading = false;
            FinishList(shelf);
        }
    }
}

void PageConstructHero::AddEntry(Shelf shelf, int index) {
    ShelfParts& parts = listShelf[shelf];
    engine::RectTransform* content = parts.content.get();
    const engine::GameObject* original = parts.itemTemp.get();
    if (!content || !original) return;
    const std::string code = CodeAt(shelf, index);
    engine::GameObject* entry = engine::GameObject::Instantiate(*original, content->gameObject());
    entry->name = "Item" + code;
    entry->SetActive(true);
    if (auto* rect = entry->GetComponent<engine::RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
        rect->pivot = {0.0f, 0.5f};
        rect->anchoredPosition = {static_cast<float>(index) * (parts.entryWidth + parts.entrySpacing), 0.0f};
    }
    content->sizeDelta.x =
        static_cast<float>(index + 1) * (parts.entryWidth + parts.entrySpacing) - parts.entrySpacing;
    if (auto* button = entry->GetComponent<engine::Button>()) {
        engine::Ref<PageConstructHero> self(this);
        button->onClick.AddListener([self, shelf, code] {
            if (PageConstructHero* page = self.get())
                shelf == heroes ? page->ButtonHeroClick(code) : page->ButtonSkisClick(code);
        });
    }
    Thumb thumb;
    thumb.code = code;
    engine::GameObject* hole = entry->FindChild("Thumb");
    thumb.hole = hole ? hole->GetComponent<engine::RectTransform>() : nullptr;
    engine::GameObject* price = entry->FindChild("Price");
    thumb.price = price ? price->GetComponent<engine::Text>() : nullptr;
    engine::GameObject* frame = entry->FindChild("Frame");
    thumb.frame = frame ? frame->GetComponent<engine::Image>() : nullptr;
    if (parts.buildThumb && stage)
        if (engine::GameObject* model = parts.buildThumb(code, stage.get())) {
            model->SetActive(shelfShown == shelf);
            thumb.model = model;
        }
    live_->thumbs[shelf].push_back(std::move(thumb));
    if (Choose(shelf) == code) (shelf == heroes ? indexChooseHero : indexChooseSkis) = index;
    RefreshEntries(shelf);
}

void PageConstructHero::FinishList(Shelf shelf) {
    ShelfParts& parts = listShelf[shelf];
    engine::RectTransform* content = parts.content.get();
    if (!content) return;
    const engine::GameObject* viewObject = content->gameObject()->parent();
    const auto* view = viewObject ? viewObject->GetComponent<engine::RectTransform>() : nullptr;
    const float viewWidth = view ? view->size().x : 0.0f;
    const float step = parts.entryWidth + parts.entrySpacing;
    const float lowest = std::min(0.0f, viewWidth - content->sizeDelta.x);
    parts.valueScroll.clear();
    for (int i = 0; i < ItemCount(shelf); ++i) {
        const float centred = viewWidth * 0.5f - (static_cast<float>(i) * step + parts.entryWidth * 0.5f);
        parts.valueScroll.push_back(std::clamp(centred, lowest, 0.0f));
    }
    const int chosen = shelf == heroes ? indexChooseHero : indexChooseSkis;
    if (chosen >= 0 && chosen < static_cast<int>(parts.valueScroll.size()))
        content->anchoredPosition.x = parts.valueScroll[static_cast<size_t>(chosen)];
}

void PageConstructHero::RefreshEntries(Shelf shelf) {
    const int language = Modules::indexLanguage;
    for (const Thumb& thumb : live_->thumbs[shelf]) {
        if (engine::Image* frame = thumb.frame.get())
            frame->color = thumb.code == Choose(shelf) ? colorFrameOn : colorFrameOff;
        // Under each thumbnail: its price until it is owned, then nothing, and the one in use.
        const std::string text = ButtonText(shelf, thumb.code);
        const bool owned = text == AllLanguages::heroUnlocked[language];
        LanguageFont::SetLabel(thumb.price.get(), owned ? std::string() : text, language);
    }
}

// --- the chosen item -------------------------------------------------------------------------------------

void PageConstructHero::LoadHeroChoose() {
    LoadChoose(heroes);
}

void PageConstructHero::LoadSkisChoose() {
    LoadChoose(boards);
}

void PageConstructHero::LoadChoose(Shelf shelf) {
    ShelfParts& parts = listShelf[shelf];
    engine::Ref<engine::GameObject>& show = shelf == heroes ? heroChooseShow : skisChooseShow;
    if (engine::GameObject* old = show.get()) engine::Object::Destroy(old);
    show = nullptr;
    const std::string& code = Choose(shelf);
    const HeroEntry* hero = shelf == heroes ? FindHero(code) : nullptr;
    const SkisEntry* skis = shelf == boards ? FindSkis(code) : nullptr;
    const int language = Modules::indexLanguage;
    // A code that is in no list shows no model and no description.
    if (!hero && !skis) {
        LanguageFont::SetLabel(parts.textInfo.get(), "", language, true);
        if (engine::Image* badge = parts.iconSale.get()) badge->color.a = 0.0f;
        return;
    }
    if (parts.buildShow && stage)
        if (engine::GameObject* model = parts.buildShow(code, stage.get())) {
            model->SetActive(shelfShown == shelf);
            show = model;
        }
    const engine::Sprite& sale = hero ? hero->iconSale : skis->iconSale;
    if (engine::Image* badge = parts.iconSale.get()) {
        badge->sprite = sale;
        badge->color.a = sale ? 1.0f : 0.0f;
    }
    const std::string& info = hero ? AllLanguages::heroInfoHero[hero->noteHero][language]
                                   : AllLanguages::heroInfoHoverboard[skis->noteSkis][language];
    LanguageFont::SetLabel(parts.textInfo.get(), info, language, true);
    // A right-to-left language starts its lines on the right.
    if (engine::Text* label = parts.textInfo.get())
        label->alignment =
            AllLanguages::listLangShort[static_cast<size_t>(std::clamp(language, 0, 10))] == "SA"
                ? engine::TextAnchor::MiddleRight
                : engine::TextAnchor::MiddleLeft;
    if (!(shelf == heroes ? showErrorHero : showErrorSkis)) RefreshButton(shelf);
    RefreshEntries(shelf);
}

void PageConstructHero::RefreshButton(Shelf shelf) {
    ShelfParts& parts = listShelf[shelf];
    const std::string text = ButtonText(shelf, Choose(shelf));
    const bool price = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    LanguageFont::SetLabel(parts.textBuy.get(), text, Modules::indexLanguage);
    if (engine::Text* label = parts.textBuy.get()) label->color = parts.colorBuyText;
    if (engine::GameObject* coin = parts.coinBuy.get()) coin->SetActive(price);
}

void PageConstructHero::ButtonHeroClick(const std::string& codeHero) {
    ChooseEntry(heroes, codeHero);
}

void PageConstructHero::ButtonSkisClick(const std::string& codeSkis) {
    ChooseEntry(boards, codeSkis);
}

void PageConstructHero::ChooseEntry(Shelf shelf, const std::string& code) {
    DialogBox::ButtonSound();
    Choose(shelf) = code;
    const auto& thumbs = live_->thumbs[shelf];
    for (size_t i = 0; i < thumbs.size(); ++i)
        if (thumbs[i].code == code)
            (shelf == heroes ? indexChooseHero : indexChooseSkis) = static_cast<int>(i);
    LoadChoose(shelf);
}

// --- buying and choosing ---------------------------------------------------------------------------------

void PageConstructHero::ButtonCoinHeroClick() {
    BuyOrSelect(heroes);
}

void PageConstructHero::ButtonCoinSkisClick() {
    BuyOrSelect(boards);
}

void PageConstructHero::BuyOrSelect(Shelf shelf) {
    const bool hero = shelf == heroes;
    if (hero ? showErrorHero : showErrorSkis) return;
    DialogBox::ButtonSound();
    const std::string code = Choose(shelf);
    const HeroEntry* h = hero ? FindHero(code) : nullptr;
    const SkisEntry* s = hero ? nullptr : FindSkis(code);
    if (!h && !s) return;  // nothing is shown: nothing to buy
    std::vector<std::string>& unlocked = hero ? Modules::listHeroUnlock : Modules::listSkisUnlock;
    if (!Owned(unlocked, code)) {
        // The price is the list's, whatever the button shows.
        const int price = RoundHalfEven(h ? h->costHero : s->costSkis);
        if (price < 0 || price > Modules::totalCoin) {
            ShowError(shelf, AllLanguages::heroNotEnough[Modules::indexLanguage]);
            return;
        }
        Modules::totalCoin -= price;
        Modules::SaveCoin();
        RefreshCounters();
        unlocked.push_back(code);
        hero ? Modules::SaveListHeroUnlock() : Modules::SaveListSkisUnlock();
    }
    if (hero) {
        Modules::codeHeroUse = code;
        Modules::SaveBodyHero();
    } else {
        Modules::codeSkisUse = code;
        Modules::SaveSkisHero();
    }
    // The way back to the menu resets it, which rebuilds the runner with the new choice.
    Modules::statusGame = StatusGame::over;
    RefreshButton(shelf);
    for (Shelf each : {heroes, boards}) RefreshEntries(each);
}

void PageConstructHero::ShowMessageErrorHero(const std::string& textError) {
    ShowError(heroes, textError);
}

void PageConstructHero::ShowMessageErrorSkis(const std::string& textError) {
    ShowError(boards, textError);
}

void PageConstructHero::ShowError(Shelf shelf, const std::string& text) {
    ShelfParts& parts = listShelf[shelf];
    (shelf == heroes ? showErrorHero : showErrorSkis) = true;
    LanguageFont::SetLabel(parts.textBuy.get(), text, Modules::indexLanguage);
    if (engine::Text* label = parts.textBuy.get()) label->color = colorError;
    if (engine::GameObject* coin = parts.coinBuy.get()) coin->SetActive(false);
    const char* reset = shelf == heroes ? "ResetValueOriginHero" : "ResetValueOriginSkis";
    CancelInvoke(reset);
    Invoke(reset, kErrorSeconds);
}

void PageConstructHero::ResetValueOriginHero() {
    ResetError(heroes);
}

void PageConstructHero::ResetValueOriginSkis() {
    ResetError(boards);
}

void PageConstructHero::ResetError(Shelf shelf) {
    (shelf == heroes ? showErrorHero : showErrorSkis) = false;
    CancelInvoke(shelf == heroes ? "ResetValueOriginHero" : "ResetValueOriginSkis");
    RefreshButton(shelf);
}

// --- placing the models ----------------------------------------------------------------------------------

void PageConstructHero::Place(engine::GameObject* model, const engine::RectTransform& hole,
                              const ShelfParts& parts, float fill, bool showcase) const {
    const engine::Camera* camera = showCamera.get();
    if (!camera) return;
    const float width = static_cast<float>(std::max(engine::Screen::width, 1));
    const float height = static_cast<float>(std::max(engine::Screen::height, 1));
    const glm::vec4 r = hole.screenRect();
    const float tanHalf = std::tan(glm::radians(camera->fieldOfView * 0.5f));
    const float d = stageDistance;
    const float perPixel = 2.0f * d * tanHalf / height;
    const glm::vec2 centre(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
    glm::vec3 at(((centre.x / width) * 2.0f - 1.0f) * d * tanHalf * (width / height),
                 ((centre.y / height) * 2.0f - 1.0f) * d * tanHalf, d);
    // The model fills its hole's height (or width, if that is smaller).
    const float scale =
        std::min(r.w, r.z * (parts.standing ? 2.2f : 1.4f)) * fill * perPixel / parts.modelSize;
    if (parts.standing) at.y -= parts.modelSize * scale * 0.5f;
    engine::Transform* t = model->transform();
    t->SetPosition(camera->transform()->position() + at);
    t->SetLocalScale(glm::vec3(scale));
    t->SetEulerAngles(parts.angleShow);
    // Then the lean towards a side of the picture (about the camera's axis).
    if (parts.leanShow != 0.0f)
        t->SetRotation(glm::angleAxis(glm::radians(parts.leanShow), glm::vec3(0.0f, 0.0f, 1.0f)) *
                       t->rotation());
    (void)showcase;
}

void PageConstructHero::LateUpdate() {
    const engine::GameObject* page = Container();
    if (!page || !page->activeInHierarchy()) return;
    const ShelfParts& parts = listShelf[shelfShown];
    engine::GameObject* show = (shelfShown == heroes ? heroChooseShow : skisChooseShow).get();
    if (show && parts.showcase) Place(show, *parts.showcase, parts, parts.fillShow, true);
    for (const Thumb& thumb : live_->thumbs[shelfShown])
        if (engine::GameObject* model = thumb.model.get(); model && thumb.hole)
            Place(model, *thumb.hole, parts, parts.fillThumb, false);
}

// --- leaving the page -----------------------------------------------------------------------------------

void PageConstructHero::Update() {
    const engine::GameObject* page = Container();
    if (!page || !page->activeInHierarchy()) return;
    if (engine::Input::backKeyDown() && !AnyDialogShown(dialogLayer.get())) ButtonGoHomeClick();
}

void PageConstructHero::ButtonPlayClick() {
    PageNavigation::Play(Container(), "PageConstructHero");
}

void PageConstructHero::ButtonGoHomeClick() {
    PageNavigation::Home(Container());
}

void PageConstructHero::ButtonRankClick() {
    PageNavigation::Rank(Container(), "PageConstructHero");
}

}  // namespace Korvane::Dashvale
