/*
 * Sells one level of an upgrade: a press checks the coins and the level, then changes and saves
 * both and refreshes the labels. A refusal swaps the level bar for a coloured note and schedules
 * the swap back under the method name registered in the constructor. The level and the coin total
 * are shared values kept outside the button.
 */
#include "meta/ButtonUpgradesItem.h"

#include <string>

#include "meta/AllLanguages.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"
#include "meta/UpgradesController.h"

namespace Korvane::Dashvale {

ButtonUpgradesItem::ButtonUpgradesItem() {
    RegisterMethod("ButtonClick", &ButtonUpgradesItem::ButtonClick);
    RegisterMethod("ReturnValueTotal", &ButtonUpgradesItem::ReturnValueTotal);
}

void ButtonUpgradesItem::Awake() {
    // Must be read before an error recolours the note, since ReturnValueTotal puts this colour
    // back.
    if (engine::Text* note = textNote.get()) originColorNote = note->color;
}

UpgradesController* ButtonUpgradesItem::Row() const {
    engine::GameObject* parent = gameObject()->parent();
    engine::GameObject* row = parent ? parent->parent() : nullptr;
    return row ? row->GetComponent<UpgradesController>() : nullptr;
}

void ButtonUpgradesItem::ButtonClick() {
    const int language = Modules::indexLanguage;
    if (engine::Text* note = textNote.get()) note->font = LanguageFont::B(language);
    DialogBox::ButtonSound();
    int* level = UpgradesController::Level(codeItem);
    // A code without a level buys nothing, though the sound and the note's font have already been
    // dealt with.
    if (!level) return;
    UpgradesController* row = Row();
    // Taken once, before the level rises, so the amount tested is also the amount charged.
    const int price = row ? row->Price() : UpgradesController::PriceForLevel(*level, 256000.0f);
    if (Modules::totalCoin < price) {
        ShowError(AllLanguages::shopNotEnough[language]);
        return;
    }
    if (*level >= Modules::maxLevelItem) {
        ShowError(AllLanguages::shopMaxLevel[language]);
        return;
    }
    ++*level;
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    if (engine::Text* coin = textCoin.get()) coin->text = std::to_string(Modules::totalCoin);
    UpgradesController::SaveLevel(codeItem);
    // Comes last, when the new level and coin total are both in place.
    if (row) row->LoadDataNow();
}

void ButtonUpgradesItem::ShowError(const std::string& errorData) {
    if (engine::GameObject* bar = progressBox.get()) bar->SetActive(false);
    if (engine::Text* note = textNote.get()) {
        note->gameObject()->SetActive(true);
        note->text = errorData;
        note->color = colorError;
    }
    // A second error within the second keeps the line for a full second from the last one.
    CancelInvoke("ReturnValueTotal");
    Invoke("ReturnValueTotal", kErrorSeconds);
}

void ButtonUpgradesItem::ReturnValueTotal() {
    if (engine::GameObject* bar = progressBox.get()) bar->SetActive(true);
    if (engine::Text* note = textNote.get()) {
        note->text.clear();
        note->color = originColorNote;
        note->gameObject()->SetActive(false);
    }
}

}  // namespace Korvane::Dashvale
