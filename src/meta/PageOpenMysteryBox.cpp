/*
 * Opens mystery boxes one after another and pays out a random reward for each. SetupBox shows a
 * closed box, a first TapScene plays the opening and schedules CreateItemBonus, which gives the
 * reward and spends the box, and the next tap sets up another box or leaves through LeavePage. Two
 * flags steer this: allowTap blocks taps during the opening, and openDone tells whether a tap
 * opens or moves on. The counters live in Modules, and GiveReward saves the one it raises.
 */
#include "meta/PageOpenMysteryBox.h"

#include <algorithm>
#include <climits>

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "meta/AllLanguages.h"
#include "meta/DialogBox.h"
#include "meta/ItemBonusInformation.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"
#include "meta/PageNavigation.h"
#include "meta/RoundHalfEven.h"

namespace Korvane::Dashvale {
namespace {

void SetTrigger(engine::GameObject* object, const char* trigger) {
    if (auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr)
        animator->SetTrigger(trigger);
}

// Destroys what the slot held before storing the new object; passing null just empties the slot.
void Replace(engine::Ref<engine::GameObject>& slot, engine::GameObject* with) {
    if (engine::GameObject* old = slot.get()) engine::Object::Destroy(old);
    slot = with;
}

// A live copy of `original` under `parent`, at the parent's origin.
engine::GameObject* Copy(const engine::Ref<engine::GameObject>& original, engine::GameObject* parent) {
    const engine::GameObject* source = original.get();
    if (!source || !parent) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*source, parent);
    // Switched on here, so the original may be kept inactive in the scene.
    copy->SetActive(true);
    return copy;
}

bool AnyDialogShown(const engine::GameObject* layer) {
    if (layer)
        for (const auto& child : layer->children())
            if (child->activeSelf() && !child->IsMarkedForDestroy()) return true;
    return false;
}

int CappedAdd(int total, int amount, int cap) {
    // Added in 64 bits because the sum can pass the int range: 2147483600 + 100 would overflow an
    // int, but here it is cut to INT_MAX.
    const long long sum = static_cast<long long>(total) + amount;
    return static_cast<int>(std::min<long long>(sum, cap));
}

}  // namespace

PageOpenMysteryBox::PageOpenMysteryBox() {
    RegisterMethod("CallStart", &PageOpenMysteryBox::CallStart);
    RegisterMethod("TapScene", &PageOpenMysteryBox::TapScene);
    RegisterMethod("CreateItemBonus", &PageOpenMysteryBox::CreateItemBonus);
    RegisterMethod("AllowClickTap", &PageOpenMysteryBox::AllowClickTap);
}

engine::GameObject* PageOpenMysteryBox::Container() const {
    return PageNavigation::Container(container, Modules::containOpenBox);
}

// For r from 0 to 99 the shares are 40, 20, 15, 15 and 10 percent. Each limit belongs to the next
// kind: 59 gives keys, 60 gives hoverboards.
PageOpenMysteryBox::Kind PageOpenMysteryBox::KindOf(int r) {
    if (r < 40) return coins;
    if (r < 60) return keys;
    if (r < 75) return hoverboards;
    if (r < 90) return headStarts;
    return scoreBoosters;
}

// Coins come in whole hundreds and at least 100: 40 is raised to 100, and 260 becomes 2.6, rounds
// to 3 and gives 300.
int PageOpenMysteryBox::CoinsOf(int amount) {
    return RoundHalfEven(std::max(amount, 100) / 100.0) * 100;
}

// Returns the amount for the title: rounded to hundreds for coins, otherwise as passed in. The cap
// limits the stored total, not this returned number.
int PageOpenMysteryBox::GiveReward(Kind kind, int amount) {
    switch (kind) {
        case coins:
            amount = CoinsOf(amount);
            Modules::totalCoin = CappedAdd(Modules::totalCoin, amount, INT_MAX);
            Modules::SaveCoin();
            break;
        case keys:
            Modules::totalKey = CappedAdd(Modules::totalKey, amount, INT_MAX);
            Modules::SaveKey();
            break;
        case hoverboards:
            Modules::totalSkis = CappedAdd(Modules::totalSkis, amount, Modules::maxHoverboard);
            Modules::SaveSkis();
            break;
        case headStarts:
            Modules::totalHeadStart = CappedAdd(Modules::totalHeadStart, amount, Modules::maxHeadstart);
            Modules::SaveHeadStart();
            break;
        case scoreBoosters:
            Modules::totalScoreBooster =
                CappedAdd(Modules::totalScoreBooster, amount, Modules::maxScorebooster);
            Modules::SaveScoreBooster();
            break;
        case kindCount:
            break;
    }
    return amount;
}

std::string PageOpenMysteryBox::RewardTitle(Kind kind, int amount) {
    // Items that are counted get an "x", as in "3x" before the name; coins and keys show the bare
    // number, as in "200".
    const bool counted = kind == hoverboards || kind == headStarts || kind == scoreBoosters;
    return std::to_string(amount) + (counted ? "x" : "") + " " +
           AllLanguages::otherNameItemBonus[kind][Modules::indexLanguage];
}

// --- the page -------------------------------------------------------------------------------------

void PageOpenMysteryBox::CallStart() {
    // Drops calls still pending from an earlier opening, which would otherwise give a reward or
    // allow taps in the middle of the new round.
    CancelInvoke();
    SetupBox();
}

void PageOpenMysteryBox::ShowCounters() {
    if (engine::Text* t = textKey.get()) t->text = std::to_string(Modules::totalKey);
    if (engine::Text* t = textCoin.get()) t->text = std::to_string(Modules::totalCoin);
    if (engine::Text* t = textBox.get()) t->text = std::to_string(Modules::totalMysteryBox);
}

// Puts the page back to its closed-box state, both on entry and after each reward while boxes are
// left.
void PageOpenMysteryBox::SetupBox() {
    const int language = Modules::indexLanguage;
    allowTap = true;
    ShowCounters();
    LanguageFont::SetLabel(textTitle.get(), AllLanguages::shopChestBox[language], language);
    for (engine::Text* label : {textKey.get(), textCoin.get(), textBox.get()})
        if (label) label->font = LanguageFont::A(language);
    engine::GameObject* holder = containBox ? containBox.get() : Container();
    // With no box left there is nothing to open: the next tap moves on.
    const bool boxLeft = Modules::totalMysteryBox > 0;
    // With no box the page counts as already opened, so TapScene skips the opening and goes to
    // LeavePage.
    openDone = !boxLeft;
    Replace(mysteryBoxUse, boxLeft ? Copy(mysteryBox, holder) : nullptr);
    Replace(effectAuraUse, boxLeft ? Copy(effectAura, holder) : nullptr);
    // The aura glows behind the box.
    if (engine::GameObject* aura = effectAuraUse.get()) aura->SetSiblingIndex(0);
    // Removes the previous reward's model; its title and note are hidden below until
    // CreateItemBonus fills them again.
    Replace(itemBonus, nullptr);
    for (const auto* label : {&textTitleItem, &textNoteItem})
        if (engine::Text* t = label->get()) t->gameObject()->SetActive(false);
    LanguageFont::SetLabel(
        textStatus.get(),
        boxLeft ? AllLanguages::otherTapOpen[language] : AllLanguages::otherTapContinue[language], language);
}

void PageOpenMysteryBox::TapScene() {
    if (!allowTap) return;
    if (!openDone) {
        // Further taps are ignored until AllowClickTap runs, so one box cannot be opened twice.
        allowTap = false;
        Modules::PlayAudioClipFree(Modules::audioOpenBox, false);
        if (engine::GameObject* box = mysteryBoxUse.get()) {
            SetTrigger(box, "TriOpen");
            // The delay leaves the box in the scene for its opening animation.
            engine::Object::Destroy(box, kBoxSeconds);
        }
        engine::GameObject* holder = containBox ? containBox.get() : Container();
        if (engine::GameObject* burst = Copy(effectExplosion, holder)) engine::Object::Destroy(burst, 2.0f);
        // Both calls go by the names registered in the constructor. The reward has to come before
        // taps are allowed again: until CreateItemBonus sets openDone, an accepted tap would start
        // another opening.
        Invoke("CreateItemBonus", timeCreateItem);
        Invoke("AllowClickTap", kTapAgainSeconds);
        return;
    }
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // CreateItemBonus has already taken off the opened box, so this is the number still waiting.
    if (Modules::totalMysteryBox > 0)
        SetupBox();
    else
        LeavePage();
}

// Draws the kind first and then the amount from that kind's template, so listItemBonus has to
// follow the order of Kind.
void PageOpenMysteryBox::CreateItemBonus() {
    SetTrigger(effectAuraUse.get(), "TriOpen");
    const Kind kind = KindOf(engine::Random::Range(0, 100));
    engine::GameObject* model =
        kind < static_cast<int>(listItemBonus.size()) ? listItemBonus[kind].get() : nullptr;
    // Read from the template, not the copy, so the reward is given even when there is no holder to
    // show a model in.
    auto* info = model ? model->GetComponent<ItemBonusInformation>() : nullptr;
    // Without this data no reward is given, but the steps below still spend the box and set
    // openDone, so the page can go on.
    if (!info) {
        engine::Log::Error("PageOpenMysteryBox: the reward template of kind " + std::to_string(kind) +
                           " has no ItemBonusInformation; nothing is given");
    }
    Replace(itemBonus, info ? Copy(listItemBonus[kind], containItemBonus.get()) : nullptr);
    if (engine::GameObject* shown = itemBonus.get()) {
        shown->transform()->SetLocalPosition(glm::vec3(0.0f));
        shown->transform()->SetLocalEulerAngles(glm::vec3(0.0f));
    }
    SetTrigger(containItemBonus.get(), "TriOpen");
    const int language = Modules::indexLanguage;
    if (info) {
        // The amount is drawn between the template's two bounds, x and y, then rounded to a whole
        // number.
        const int drawn = RoundHalfEven(engine::Random::Range(info->valueItem.x, info->valueItem.y));
        const int shown = GiveReward(kind, drawn);
        // The texts follow the template's own row, while the counter raised follows kind; the row
        // must be a valid index in both the name and the info tables.
        const int row = info->indexInfo;
        if (engine::Text* title = textTitleItem.get()) {
            title->gameObject()->SetActive(true);
            LanguageFont::SetLabel(title, RewardTitle(static_cast<Kind>(row), shown), language);
        }
        if (engine::Text* note = textNoteItem.get()) {
            note->gameObject()->SetActive(true);
            LanguageFont::SetLabel(note, AllLanguages::otherInfoItemBonus[row][language], language, true);
        }
    }
    // The box counter keeps its number until the next box is set up.
    if (engine::Text* t = textKey.get()) t->text = std::to_string(Modules::totalKey);
    if (engine::Text* t = textCoin.get()) t->text = std::to_string(Modules::totalCoin);
    // Held at zero, so the count cannot go negative.
    Modules::totalMysteryBox = std::max(0, Modules::totalMysteryBox - 1);
    LanguageFont::SetLabel(textStatus.get(), AllLanguages::otherTapContinue[language], language);
    // From here a tap moves on instead of opening.
    openDone = true;
}

void PageOpenMysteryBox::AllowClickTap() {
    allowTap = true;
}

// Goes to the page named by Modules::nextPageOpenBox, which whoever opened this page sets
// beforehand. Any other name, or a page absent from the scene, leads to the main page with the
// game reset.
void PageOpenMysteryBox::LeavePage() {
    engine::GameObject* next = nullptr;
    if (Modules::nextPageOpenBox == "ShopItems")
        next = Modules::containShopItem.get();
    else if (Modules::nextPageOpenBox == "ShowAchievement")
        next = Modules::containAchievement.get();
    if (engine::GameObject* page = Container()) page->SetActive(false);
    if (!next) {
        engine::Log::Error("PageOpenMysteryBox: no page \"" + Modules::nextPageOpenBox +
                           "\" to go on to; back to the main page");
        if (engine::GameObject* menu = Modules::containMainGame.get()) menu->SetActive(true);
        // The shared reset steps in when the main page does not take the call.
        if (!Modules::CallMainPage("ResetGame")) Modules::ResetGame();
        return;
    }
    next->SetActive(true);
    if (engine::GameObject* camera = next->FindChild("MainCamera"))
        for (const auto& c : camera->components())
            if (c->HasMethod("CallStart")) {
                c->CallMethod("CallStart");
                // The first component with a CallStart is enough; the warning below is reached
                // only when none has one.
                return;
            }
    engine::Log::Warning("PageOpenMysteryBox: page \"" + next->name +
                         "\" has no CallStart on its MainCamera");
}

void PageOpenMysteryBox::Update() {
    const engine::GameObject* page = Container();
    if (!page || !page->activeInHierarchy()) return;
    // The back key acts as a tap, with the same allowTap check, but not while a dialog is open
    // over the page.
    if (engine::Input::backKeyDown() && !AnyDialogShown(dialogLayer.get())) TapScene();
}

}  // namespace Korvane::Dashvale
