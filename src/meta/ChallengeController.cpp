#include "meta/ChallengeController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/SafeLogText.h"
#include "meta/AllLanguages.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/MissionRecordCheck.h"
#include "meta/Modules.h"
#include "meta/TextSplit.h"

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
    for (int l = 0; l < AllLanguages::languageCount; ++l)
        if (AllLanguages::menuCancel[l] == text) return true;
    return false;
}

}  // namespace

ChallengeController::ChallengeController() {
    RegisterMethod("StartShowMessage", &ChallengeController::StartShowMessageRefreshed);
    RegisterMethod("UpdateLanguage", &ChallengeController::UpdateLanguage);
    RegisterMethod("SetTextLanguage", &ChallengeController::UpdateLanguage);
    RegisterMethod("ButtonApplyCancelClick", &ChallengeController::ButtonApplyCancelClick);
    RegisterMethod("ButtonCloseClick", &ChallengeController::ButtonCloseClick);
}

void ChallengeController::OnEnable() {
    StartShowMessage(true);
}

void ChallengeController::StartShowMessageRefreshed() {
    StartShowMessage(true);
}

void ChallengeController::OnDisable() {
    fetch_.Abort();
    fetchTask_ = 0;
}

void ChallengeController::StartShowMessage(bool updateLanguages) {
    if (updateLanguages) UpdateLanguage();
    HandleFailLoad();
    if (Modules::dataChallengeUse.empty()) {
        StartFetch();
        return;
    }
    Modules::autoGetChallenge = false;
    SetShown(textNoContent, false);
    ShowRecord(Modules::dataChallengeUse);
    SetButton(true);
    Modules::ResetChallenge();
}

void ChallengeController::UpdateLanguage() {
    const int l = Modules::indexLanguage;
    LanguageFont::SetLabel(textTitle.get(), AllLanguages::menuChallenge[l], l, false);
    LanguageFont::SetLabel(textInfo.get(), AllLanguages::menuTitleChallenge[l], l, true);
    LanguageFont::SetLabel(textNote.get(), AllLanguages::menuNoteChallenge[l], l, false);
    LanguageFont::SetLabel(textNoContent.get(), AllLanguages::menuNoChallenge[l], l, false);
    const bool active = !Modules::dataChallengeUse.empty();
    LanguageFont::SetLabel(textApplyCancel.get(),
                           (active ? AllLanguages::menuCancel : AllLanguages::menuApply)[l], l, false);
}

void ChallengeController::StartFetch() {
    if (fetchTask_ != 0) StopCoroutine(fetchTask_);
    fetchTask_ = 0;
    if (!gameObject()->activeInHierarchy()) return;
    fetchTask_ = StartCoroutine(GetValueChallenge());
}

engine::Task ChallengeController::GetValueChallenge() {
    fetch_.Send(Modules::linkGetChallenge, MissionRecordCheck::kChallengeTable, maxTime);
    // A step that does not advance would wait for ever on a silent service.
    const float step = requestTime > 0.0f ? requestTime : 0.1f;
    float waited = 0.0f;
    while (!fetch_.Done() && waited < maxTime) {
        co_await engine::WaitForSeconds(step);
        waited += step;
    }
    const std::string text = fetch_.Text();
    fetch_.Abort();
    fetchTask_ = 0;
    TakeAnswer(text);
}

void ChallengeController::TakeAnswer(const std::string& text) {
    if (text.empty() || text == "null") {
        HandleFailLoad();
        return;
    }
    if (auto problem = MissionRecordCheck::ChallengeProblem(text, Modules::listChallenge)) {
        engine::Log::Warning("ChallengeController: the challenge \"" + engine::SafeLogText::Answer(text) +
                             "\" is refused: " + *problem);
        HandleFailLoad();
        return;
    }
    // The challenge just completed comes back only on a new day.
    if (!Modules::newChallenge && text == Modules::dataChallengeOld) {
        HandleFailLoad();
        return;
    }
    Modules::dataChallengeNew = text;
    SetShown(textNoContent, false);
    ShowRecord(text);
    SetButton(false);
    if (Modules::autoGetChallenge) GetNewChallenge();
}

void ChallengeController::ShowRecord(const std::string& record) {
    SetShown(parentContent, true);
    SetValueContent(record);
}

void ChallengeController::SetValueContent(const std::string& dataString) {
    const std::vector<std::string> fields = SplitText(dataString, ';');
    if (fields.size() != 5) return;
    if (engine::Text* word = textValueText.get()) word->text = fields[2];
}

void ChallengeController::GetNewChallenge() {
    SetButton(true);
    Modules::dataChallengeUse = Modules::dataChallengeNew;
    Modules::SaveDataChallenge();
    Modules::ResetChallenge();
    Modules::autoGetChallenge = false;
}

void ChallengeController::HandleFailLoad() {
    SetButton(false);
    SetShown(textNoContent, true);
    SetShown(parentContent, false);
}

void ChallengeController::SetButton(bool cancel) {
    const int l = Modules::indexLanguage;
    LanguageFont::SetLabel(textApplyCancel.get(),
                           (cancel ? AllLanguages::menuCancel : AllLanguages::menuApply)[l], l, false);
    if (engine::Image* image = imageButApplyCancel.get()) image->color = cancel ? colorCancel : colorApply;
}

void ChallengeController::ButtonApplyCancelClick() {
    DialogBox::ButtonSound();
    const engine::Text* button = textApplyCancel.get();
    if (button && IsCancelText(button->text)) {
        SetButton(false);
        Modules::dataChallengeUse.clear();
        Modules::SaveDataChallenge();
        HandleFailLoad();
        StartFetch();
        return;
    }
    const engine::Text* empty = textNoContent.get();
    if (empty && empty->gameObject()->activeSelf()) {
        ButtonCloseClick();
        return;
    }
    GetNewChallenge();
}

void ChallengeController::ButtonCloseClick() {
    Modules::SaveDataChallenge();
    DialogBox::ButtonSound();
    engine::GameObject* box = messageBox ? messageBox.get() : gameObject();
    DialogBox::Close(*box);
}

void ChallengeController::Update() {
    engine::GameObject* box = messageBox ? messageBox.get() : gameObject();
    if (DialogBox::BackPressed(*box)) ButtonCloseClick();
}

}  // namespace Korvane::Dashvale
