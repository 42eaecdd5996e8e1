/*
 * Drives a dialog that shows either the active record or a freshly fetched offer, with all storage
 * reached through the pointers in Kind. Opening it leads to ShowRecord when a record is active,
 * otherwise to StartFetch, whose task polls the fetch and passes the text to TakeAnswer. An
 * accepted answer waits in `offered` until TakeOffered copies it to `active`. The single button
 * takes its meaning from what is on screen, so label, texts and record view must change together.
 */
#include "meta/MissionOfferController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/SafeLogText.h"
#include "meta/AllLanguages.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Text>& label, bool shown) {
    if (engine::Text* t = label.get()) t->gameObject()->SetActive(shown);
}

// The button shows a cancel text of some language (the language may have changed since).
bool IsCancelText(const std::string& text) {
    // Every language is tried, because the label may still carry the text of the language used
    // before.
    for (int l = 0; l < AllLanguages::languageCount; ++l)
        if (AllLanguages::menuCancel[l] == text) return true;
    return false;
}

}  // namespace

// Only the address of `kind` is kept, so it must outlive the controller. StartShowMessage takes an
// argument, so its registered name leads to a wrapper that passes true.
MissionOfferController::MissionOfferController(const Kind& kind) : kind_(&kind) {
    RegisterMethod("StartShowMessage", &MissionOfferController::StartShowMessageRefreshed);
    RegisterMethod("UpdateLanguage", &MissionOfferController::UpdateLanguage);
    RegisterMethod("SetTextLanguage", &MissionOfferController::UpdateLanguage);
    RegisterMethod("ButtonApplyCancelClick", &MissionOfferController::ButtonApplyCancelClick);
    RegisterMethod("ButtonCloseClick", &MissionOfferController::ButtonCloseClick);
}

void MissionOfferController::OnEnable() {
    StartShowMessage(true);
}

void MissionOfferController::StartShowMessageRefreshed() {
    StartShowMessage(true);
}

void MissionOfferController::OnDisable() {
    fetch_.Abort();
    fetchTask_ = 0;
}

void MissionOfferController::StartShowMessage(bool updateLanguages) {
    if (updateLanguages) UpdateLanguage();
    // Starts from the empty view, which stays up while a fetch runs; an active record replaces it
    // below.
    HandleFailLoad();
    if (kind_->active->empty()) {
        StartFetch();
        return;
    }
    *kind_->autoTake = false;
    SetShown(textNoContent, false);
    ShowRecord(*kind_->active);
    SetButton(true);
    kind_->reset();
}

// Judges by the active record rather than the current label, so a language change keeps the
// button's meaning.
void MissionOfferController::LabelApplyCancel(int l) {
    const bool active = !kind_->active->empty();
    LanguageFont::SetLabel(textApplyCancel.get(),
                           (active ? AllLanguages::menuCancel : AllLanguages::menuApply)[l], l, false);
}

void MissionOfferController::StartFetch() {
    if (fetchTask_ != 0) StopCoroutine(fetchTask_);
    fetchTask_ = 0;
    // On a hidden object no task is started, and fetchTask_ stays 0.
    if (!gameObject()->activeInHierarchy()) return;
    fetchTask_ = StartCoroutine(FetchRecord());
}

engine::Task MissionOfferController::FetchRecord() {
    fetch_.Send(*kind_->link, kind_->table, maxTime);
    // A step that does not advance would wait for ever on a silent service.
    const float step = requestTime > 0.0f ? requestTime : 0.1f;
    // Adds up the requested steps, not measured time: with 0.1 and 10 the loop gives up after
    // about 100 waits.
    float waited = 0.0f;
    while (!fetch_.Done() && waited < maxTime) {
        co_await engine::WaitForSeconds(step);
        waited += step;
    }
    // Read before Abort, which drops the answer. After a timeout this is empty and TakeAnswer
    // shows the empty view.
    const std::string text = fetch_.Text();
    fetch_.Abort();
    fetchTask_ = 0;
    TakeAnswer(text);
}

void MissionOfferController::TakeAnswer(const std::string& text) {
    // The text "null" counts as no record, just like an empty answer, and is not logged as
    // refused.
    if (text.empty() || text == "null") {
        HandleFailLoad();
        return;
    }
    if (auto problem = kind_->problem(text)) {
        engine::Log::Warning(std::string(kind_->who) + ": the " + kind_->recordName + " \"" +
                             engine::SafeLogText::Answer(text) + "\" is refused: " + *problem);
        HandleFailLoad();
        return;
    }
    // The record just completed comes back only on a new day.
    if (!*kind_->newDay && text == *kind_->completed) {
        HandleFailLoad();
        return;
    }
    *kind_->offered = text;
    SetShown(textNoContent, false);
    ShowRecord(text);
    SetButton(false);
    // The offer is already stored and shown at this point, so taking it needs no press of Apply.
    if (*kind_->autoTake) TakeOffered();
}

void MissionOfferController::ShowRecord(const std::string& record) {
    SetShown(parentContent, true);
    SetValueContent(record);
}

void MissionOfferController::TakeOffered() {
    SetButton(true);
    *kind_->active = *kind_->offered;
    // Saving comes after the copy, since it stores `active`.
    kind_->save();
    kind_->reset();
    *kind_->autoTake = false;
}

// Also resets the button to Apply, which closes the dialog while textNoContent is visible.
void MissionOfferController::HandleFailLoad() {
    SetButton(false);
    SetShown(textNoContent, true);
    SetShown(parentContent, false);
}

void MissionOfferController::SetButton(bool cancel) {
    const int l = Modules::indexLanguage;
    LanguageFont::SetLabel(textApplyCancel.get(),
                           (cancel ? AllLanguages::menuCancel : AllLanguages::menuApply)[l], l, false);
    if (engine::Image* image = imageButApplyCancel.get()) image->color = cancel ? colorCancel : colorApply;
}

// Tests run in order: a cancel label drops the active record and fetches anew, a visible
// textNoContent closes the dialog, and anything else takes the offer.
void MissionOfferController::ButtonApplyCancelClick() {
    DialogBox::ButtonSound();
    const engine::Text* button = textApplyCancel.get();
    if (button && IsCancelText(button->text)) {
        SetButton(false);
        kind_->active->clear();
        // Saved while empty, so the cancelled record does not remain stored.
        kind_->save();
        HandleFailLoad();
        StartFetch();
        return;
    }
    const engine::Text* empty = textNoContent.get();
    if (empty && empty->gameObject()->activeSelf()) {
        ButtonCloseClick();
        return;
    }
    TakeOffered();
}

void MissionOfferController::ButtonCloseClick() {
    kind_->save();
    DialogBox::ButtonSound();
    // Without a messageBox the controller's own object is the dialog; Update makes the same choice
    // for the back key.
    engine::GameObject* box = messageBox ? messageBox.get() : gameObject();
    DialogBox::Close(*box);
}

void MissionOfferController::Update() {
    engine::GameObject* box = messageBox ? messageBox.get() : gameObject();
    if (DialogBox::BackPressed(*box)) ButtonCloseClick();
}

}  // namespace Korvane::Dashvale
