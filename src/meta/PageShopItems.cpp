/*
 * Runs a shop page that switches between three panels, counts the best score up, and credits coins
 * once a pack has been paid. CallStart refreshes everything on show: it makes sure the charge
 * events are attached, fills the labels, reloads the rows and restarts the count-up that Update
 * then advances. Buying a pack only passes a Commodity to the deposit dialog; Modules::totalCoin
 * grows later, when the success event reaches OnChargeSuccess. The attachment ids in registration_
 * tie the two halves together, so each attach is preceded by a release.
 */
#include "meta/PageShopItems.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "deposit/DepositInfoUI.h"
#include "deposit/FunctionDefine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "meta/AllLanguages.h"
#include "meta/BuyItemController.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"
#include "meta/PageNavigation.h"
#include "meta/RoundHalfEven.h"
#include "meta/UpgradesController.h"
#include "net/Commodity.h"

namespace Korvane::Dashvale {
namespace {

// Children already marked for destruction are skipped, so a dialog that is closing no longer holds
// the back key. The deposit dialog is asked separately through its Instance, and a null layer
// leaves only that check.
bool AnyDialogShown(const engine::GameObject* layer) {
    if (layer)
        for (const auto& child : layer->children())
            if (child->activeSelf() && !child->IsMarkedForDestroy()) return true;
    const NetWork::DepositInfoUI* deposit = NetWork::DepositInfoUI::Instance;
    return deposit && deposit->gameObject()->activeInHierarchy();
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references into it
// stay valid.
const std::map<int, PageShopItems::ProductData>& PageShopItems::ProductDataDict() {
    static const std::map<int, ProductData> table = [] {
        std::map<int, ProductData> packs;
        const double prices[] = {5, 10, 20, 50, 100, 200, 500};
        for (int i = 0; i < 7; ++i) {
            const int index = i + 1;
            // Index 3, for example, gets price 20, 20 * 1000 = 20000 coins and the product id "3".
            packs[index] =
                ProductData{index, prices[i], static_cast<int>(prices[i]) * 1000, std::to_string(index)};
        }
        return packs;
    }();
    return table;
}

PageShopItems::PageShopItems() {
    RegisterMethod("CallStart", &PageShopItems::CallStart);
    // The registered name differs from the method's: callers by name must use "SetTextLanguage".
    RegisterMethod("SetTextLanguage", &PageShopItems::ChangeAllLanguage);
    RegisterMethod("ButtonBuyItemClick", &PageShopItems::ButtonBuyItemClick);
    RegisterMethod("ButtonUpgradesClick", &PageShopItems::ButtonUpgradesClick);
    RegisterMethod("ButtonBuyCoinClick", &PageShopItems::ButtonBuyCoinClick);
    RegisterMethod("CloseShopCoin", &PageShopItems::CloseShopCoin);
    RegisterMethod("ButtonPlayClick", &PageShopItems::ButtonPlayClick);
    RegisterMethod("ButtonGoHomeClick", &PageShopItems::ButtonGoHomeClick);
    RegisterMethod("ButtonRankClick", &PageShopItems::ButtonRankClick);
}

PageShopItems* PageShopItems::Find(engine::GameObject* object) {
    return PageNavigation::FindPage<PageShopItems>(object, Modules::containShopItem.get());
}

engine::GameObject* PageShopItems::Container() const {
    return PageNavigation::Container(container, Modules::containShopItem);
}

// --- charge events ---------------------------------------------------------------------------------

void PageShopItems::Awake() {
    // This does nothing when no payment configuration exists yet; CallStart tries again each time
    // the page is opened.
    RegisterChargeEvents();
}

void PageShopItems::OnDestroy() {
    ReleaseChargeEvents();
}

// After OnDestroy the registration is already blank, so this second release finds no configuration
// and detaches nothing.
PageShopItems::~PageShopItems() {
    ReleaseChargeEvents();
}

// Comparing with the current Instance makes an attachment to a replaced configuration count as
// none, so the next CallStart moves the page over to the new one.
bool PageShopItems::chargeEventsRegistered() const {
    return registration_->config && registration_->config.get() == NetWork::FunctionDefine::Instance;
}

void PageShopItems::RegisterChargeEvents() {
    // Without this release a repeated call would leave two handlers attached, and one payment
    // would credit its coins twice.
    ReleaseChargeEvents();
    NetWork::FunctionDefine* config = NetWork::FunctionDefine::Instance;
    if (!config) return;
    // The handlers hold a Ref and look the page up on every event, so an event that finds no page
    // is ignored.
    engine::Ref<PageShopItems> self(this);
    Registration& r = *registration_;
    r.config = config;
    r.success = config->chargeSuccessCallBackParams1.Attach([self](std::shared_ptr<NetWork::Commodity> c) {
        if (PageShopItems* page = self.get()) page->OnChargeSuccess(c);
    });
    r.failure = config->chargeFailCallBackParams1.Attach([self](std::shared_ptr<NetWork::Commodity> c) {
        if (PageShopItems* page = self.get()) page->OnChargeFailed(c);
    });
}

void PageShopItems::ReleaseChargeEvents() {
    Registration& r = *registration_;
    if (NetWork::FunctionDefine* config = r.config.get()) {
        config->chargeSuccessCallBackParams1.Detach(r.success);
        config->chargeFailCallBackParams1.Detach(r.failure);
    }
    // Blanking the ids along with the configuration is what makes a repeated release harmless.
    r = Registration{};
}

void PageShopItems::OnChargeSuccess(const std::shared_ptr<NetWork::Commodity>& commodity) {
    // posision carries the number of coins to credit; zero or less is refused, so a charge can
    // never lower the balance.
    if (!commodity || commodity->posision <= 0) {
        engine::Log::Error("PageShopItems: a successful charge without coins to credit; nothing changes");
        return;
    }
    // The sum is made in 64 bits and then clamped: 2147483000 + 5000 would overflow an int, but is
    // stored as 2147483647.
    const long long total = static_cast<long long>(Modules::totalCoin) + commodity->posision;
    Modules::totalCoin = static_cast<int>(std::min<long long>(total, INT_MAX));
    // The new balance is saved before any label is touched.
    Modules::SaveCoin();
    engine::Log::Info("PageShopItems: pack " + commodity->productId + " paid, " +
                      std::to_string(commodity->posision) + " coins credited");
    // A full refresh also reloads the item and upgrade rows against the new balance. It may run
    // while the page is hidden; the count-up then waits, because Update does not step it until the
    // page is active.
    CallStart();
}

// There is nothing to roll back, since coins are added only in OnChargeSuccess.
void PageShopItems::OnChargeFailed(const std::shared_ptr<NetWork::Commodity>& commodity) {
    engine::Log::Info("PageShopItems: the charge for pack " +
                      (commodity ? commodity->productId : std::string("?")) + " failed; nothing changes");
}

// --- coin packs -------------------------------------------------------------------------------------

void PageShopItems::OnBuyProduct(int index) {
    const auto& table = ProductDataDict();
    const auto found = table.find(index);
    if (found == table.end()) {
        // Never charge another pack than the one the player picked.
        engine::Log::Error("PageShopItems: there is no coin pack " + std::to_string(index) +
                           "; nothing is bought");
        return;
    }
    NetWork::DepositInfoUI* dialog = NetWork::DepositInfoUI::Instance;
    if (!dialog) {
        engine::Log::Error("PageShopItems: no deposit dialog in the scene; pack " + std::to_string(index) +
                           " cannot be bought");
        return;
    }
    const ProductData& product = found->second;
    auto commodity = std::make_shared<NetWork::Commodity>();
    commodity->id = product.index;
    commodity->amount = product.amount;
    // The coin count travels twice, here under "2" and in posision below; OnChargeSuccess reads
    // only posision, so both must come from the same coinCount.
    commodity->extra_items = std::map<std::string, double>{{"2", static_cast<double>(product.coinCount)}};
    commodity->posision = product.coinCount;
    commodity->productId = product.productId;
    dialog->Show(commodity);
}

// --- the page ---------------------------------------------------------------------------------------

void PageShopItems::CallStart() {
    // Checking first keeps a valid attachment in place and covers a configuration that appeared
    // after Awake.
    if (!chargeEventsRegistered()) RegisterChargeEvents();
    ChangeAllLanguage();
    UpdateCoins();
    UpdateKeys();
    // Only the upgrade rows are reloaded here; the single-item rows were already reloaded by
    // ChangeAllLanguage above.
    for (const auto& row : listUpgrades)
        if (UpgradesController* r = row.get()) r->LoadDataNow();
    RefreshTabs();
    CountUp& c = *countUp_;
    c.elapsed = 0.0f;
    c.target = RoundHalfEven(Modules::totalScore);
    c.running = true;
    // Draws the zero at once, so the previous opening's final score is not seen until the next
    // Update.
    ShowScore(0);
}

void PageShopItems::ChangeAllLanguage() {
    const int language = Modules::indexLanguage;
    for (const ShopText& t : listTexts) {
        engine::Text* label = t.label.get();
        if (!label) continue;
        const std::string text =
            t.item >= 0 ? AllLanguages::Get(t.key, t.item, language) : AllLanguages::Get(t.key, language);
        LanguageFont::SetLabel(label, text, language, t.notes);
    }
    for (const auto& buy : textBuy)
        if (engine::Text* label = buy.get())
            LanguageFont::SetLabel(label, AllLanguages::shopButtonBuy[language], language);
    // The item rows set their own content, so a language change has to reload them as well.
    for (const auto& row : listSingleItems)
        if (BuyItemController* r = row.get()) r->LoadDataNow();
    // The counters show digits only, in the language's font like every other label.
    for (const auto* counter : {&textCoin, &textKey, &textHighScore})
        if (engine::Text* label = counter->get()) label->font = LanguageFont::A(language);
}

void PageShopItems::UpdateCoins() {
    if (engine::Text* label = textCoin.get()) label->text = std::to_string(Modules::totalCoin);
}

void PageShopItems::UpdateKeys() {
    if (engine::Text* label = textKey.get()) label->text = std::to_string(Modules::totalKey);
}

void PageShopItems::ShowScore(int score) {
    CountUp& c = *countUp_;
    // shown starts at -1, so the very first call with 0 still writes the label.
    if (score == c.shown) return;  // the label is drawn again only when its number changes
    c.shown = score;
    if (engine::Text* label = textHighScore.get()) label->text = std::to_string(score);
}

void PageShopItems::StepCountUp(float dt) {
    CountUp& c = *countUp_;
    if (!c.running) return;
    c.elapsed += dt;
    // A duration of zero or less jumps straight to the end instead of dividing by it.
    const float t = timeCountScore > 0.0f ? std::min(c.elapsed / timeCountScore, 1.0f) : 1.0f;
    // The product is taken in double because a float cannot hold every integer above 16777216.
    // With a target of 2000 and a duration of 1 s, 0.25 s elapsed shows 500; fractions are cut
    // off.
    ShowScore(static_cast<int>(static_cast<double>(c.target) * t));
    if (t >= 1.0f) {
        ShowScore(c.target);
        c.running = false;
    }
}

void PageShopItems::Update() {
    engine::GameObject* page = Container();
    // A hidden page neither counts up nor reacts to the back key, which leaves the key to the page
    // that is showing.
    if (!page || !page->activeInHierarchy()) return;
    // The real clock: the count-up runs the same whatever the time scale.
    StepCountUp(engine::Time::unscaledDeltaTime);
    if (engine::Input::backKeyDown() && !AnyDialogShown(dialogLayer.get())) ButtonGoHomeClick();
}

// Activates the given panel and hides the other two; a null panel hides all three. The tabs are
// refreshed last because they read the panels' active state.
void PageShopItems::ShowPanel(engine::GameObject* panel) {
    for (const auto* each : {&panelBuyItem, &panelUpgrades, &panelBuyCoin})
        if (engine::GameObject* p = each->get()) p->SetActive(p == panel);
    RefreshTabs();
}

void PageShopItems::RefreshTabs() {
    const engine::Ref<engine::GameObject>* panels[] = {&panelBuyItem, &panelUpgrades, &panelBuyCoin};
    // Tabs and panels are matched by position, so listTabs must keep this order; missing tabs are
    // tolerated and extra ones ignored.
    for (size_t i = 0; i < listTabs.size() && i < 3; ++i) {
        const engine::GameObject* panel = panels[i]->get();
        // activeSelf ignores the parents, so the right tab is lit even when CallStart runs while
        // the whole page is hidden.
        const bool on = panel && panel->activeSelf();
        if (engine::Image* face = listTabs[i].face.get()) face->color = on ? colorTabOn : colorTabOff;
        if (engine::Text* label = listTabs[i].label.get())
            label->color = on ? colorTabTextOn : colorTabTextOff;
    }
}

void PageShopItems::ButtonBuyItemClick() {
    DialogBox::ButtonSound();
    ShowPanel(panelBuyItem.get());
}

void PageShopItems::ButtonUpgradesClick() {
    DialogBox::ButtonSound();
    ShowPanel(panelUpgrades.get());
}

void PageShopItems::ButtonBuyCoinClick() {
    DialogBox::ButtonSound();
    ShowPanel(panelBuyCoin.get());
}

// Closing the coin panel leads back to the consumables, whichever panel was open before.
void PageShopItems::CloseShopCoin() {
    DialogBox::ButtonSound();
    ShowPanel(panelBuyItem.get());
}

// --- leaving the page ----------------------------------------------------------------------------------

void PageShopItems::ButtonPlayClick() {
    PageNavigation::Play(Container(), "PageShopItems");
}

void PageShopItems::ButtonGoHomeClick() {
    // The back key in Update takes this same path.
    PageNavigation::Home(Container());
}

void PageShopItems::ButtonRankClick() {
    PageNavigation::Rank(Container(), "PageShopItems");
}

}  // namespace Korvane::Dashvale
