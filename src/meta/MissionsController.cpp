#include "meta/MissionsController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/SafeLogText.h"
#include "engine/ui/RectTransform.h"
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

engine::Sprite Icon(const std::vector<engine::Sprite>& icons, int index) {
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[static_cast<size_t>(index)]
                                                                : engine::Sprite{};
}

// The language writes right to left: its title has Hebrew or Arabic letters (U+0590–U+07FF).
bool ReadsRightToLeft(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xD6 && byte <= 0xDF;
    });
}

// The card of `image` on the reading side it belongs to: the item first, then the reward.
void PlaceCard(const engine::Ref<engine::Image>& image, bool first, bool rightToLeft) {
    engine::Image* icon = image.get();
    engine::GameObject* card = icon ? icon->gameObject()->parent() : nullptr;
    auto* rect = card ? card->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    const float side = (first != rightToLeft) ? -1.0f : 1.0f;
    rect->anchoredPosition.x = side * std::abs(rect->anchoredPosition.x);
}

}  // namespace

MissionsController::MissionsController() {
    RegisterMethod("StartShowMessage", &MissionsController::StartShowMessageRefreshed);
    RegisterMethod("UpdateLanguage", &MissionsController::UpdateLanguage);
    RegisterMethod("SetTextLanguage", &MissionsController::UpdateLanguage);
    RegisterMethod("ButtonApplyCancelClick", &MissionsController::ButtonApplyCancelClick);
    RegisterMethod("ButtonCloseClick", &MissionsController::ButtonCloseClick);
}

void MissionsController::OnEnable() {
    StartShowMessage(true);
}

void MissionsController::StartShowMessageRefreshed() {
    StartShowMessage(true);
}

void MissionsController::OnDisable() {
    fetch_.Abort();
    fetchTask_ = 0;
}

void MissionsController::StartShowMessage(bool updateLanguages) {
    if (updateLanguages) UpdateLanguage();
    HandleFailLoad();
    if (Modules::dataMissionsUse.empty()) {
        StartFetch();
        return;
    }
    Modules::autoGetMissions = false;
    SetShown(textNoContent, false);
    ShowRecord(Modules::dataMissionsUse);
    SetButton(true);
    Modules::ResetMissions();
}

void MissionsController::UpdateLanguage() {
    const int l = Modules::indexLanguage;
    LanguageFont::SetLabel(textTitle.get(), AllLanguages::menuMissions[l], l, false);
    LanguageFont::SetLabel(textInfo.get(), AllLanguages::menuTitleMissions[l], l, true);
    LanguageFont::SetLabel(textNote.get(), AllLanguages::menuNoteMissions[l], l, true);
    LanguageFont::SetLabel(textNoContent.get(), AllLanguages::menuNoMissions[l], l, false);
    const bool rightToLeft = ReadsRightToLeft(AllLanguages::menuMissions[l]);
    PlaceCard(iconRequire, true, rightToLeft);
    PlaceCard(iconResult, false, rightToLeft);
    const bool active = !Modules::dataMissionsUse.empty();
    LanguageFont::SetLabel(textApplyCancel.get(),
                           (active ? AllLanguages::menuCancel : AllLanguages::menuApply)[l], l, false);
}

void MissionsController::StartFetch() {
    if (fetchTask_ != 0) StopCoroutine(fetchTask_);
    fetchTask_ = 0;
    if (!gameObject()->activeInHierarchy()) return;
    fetchTask_ = StartCoroutine(GetValueMissions());
}

engine::Task MissionsController::GetValueMissions() {
    fetch_.Send(Modules::linkGetMissions, MissionRecordCheck::kMissionTable, maxTime);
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

void MissionsController::TakeAnswer(const std::string& text) {
    if (text.empty() || text == "null") {
        HandleFailLoad();
        return;
    }
    if (auto problem = MissionRecordCheck::MissionProblem(text, Modules::listMissions.size())) {
        engine::Log::Warning("MissionsController: the mission \"" + engine::SafeLogText::Answer(text) +
                             "\" is refused: " + *problem);
        HandleFailLoad();
        return;
    }
    // The mission just completed comes back only on a new day.
    if (!Modules::newMissions && text == Modules::dataMissionsOld) {
        HandleFailLoad();
        return;
    }
    Modules::dataMissionsNew = text;
    SetShown(textNoContent, false);
    ShowRecord(text);
    SetButton(false);
    if (Modules::autoGetMissions) GetNewMissions();
}

void MissionsController::ShowRecord(const std::string& record) {
    SetShown(parentContent, true);
    SetValueContent(record);
}

void MissionsController::SetValueContent(const std::string& dataString) {
    const std::vector<std::string> fields = SplitText(dataString, ';');
    if (fields.size() != 6) return;
    std::vector<engine::Sprite> items;
    for (const ListMissionsClass& kind : Modules::listMissions) items.push_back(kind.icon);
    if (engine::Image* icon = iconRequire.get()) icon->sprite = Icon(items, Modules::IntParseFast(fields[2]));
    if (engine::Text* number = numRequire.get()) number->text = "x" + fields[3];
    if (engine::Image* icon = iconResult.get())
        icon->sprite = Icon(Modules::listIconBonus, Modules::IntParseFast(fields[4]));
    if (engine::Text* number = numResult.get()) number->text = "x" + fields[5];
}

void MissionsController::GetNewMissions() {
    SetButton(true);
    Modules::dataMissionsUse = Modules::dataMissionsNew;
    Modules::SaveDataMissions();
    Modules::ResetMissions();
    Modules::autoGetMissions = false;
}

void MissionsController::HandleFailLoad() {
    SetButton(false);
    SetShown(textNoContent, true);
    SetShown(parentContent, false);
}

void MissionsController::SetButton(bool cancel) {
    const int l = Modules::indexLanguage;
    LanguageFont::SetLabel(textApplyCancel.get(),
                           (cancel ? AllLanguages::menuCancel : AllLanguages::menuApply)[l], l, false);
    if (engine::Image* image = imageButApplyCancel.get()) image->color = cancel ? colorCancel : colorApply;
}

void MissionsController::ButtonApplyCancelClick() {
    DialogBox::ButtonSound();
    const engine::Text* button = textApplyCancel.get();
    if (button && IsCancelText(button->text)) {
        SetButton(false);
        Modules::dataMissionsUse.clear();
        Modules::SaveDataMissions();
        HandleFailLoad();
        StartFetch();
        return;
    }
    const engine::Text* empty = textNoContent.get();
    if (empty && empty->gameObject()->activeSelf()) {
        ButtonCloseClick();
        return;
    }
    GetNewMissions();
}

void MissionsController::ButtonCloseClick() {
    Modules::SaveDataMissions();
    DialogBox::ButtonSound();
    engine::GameObject* box = messageBox ? messageBox.get() : gameObject();
    DialogBox::Close(*box);
}

void MissionsController::Update() {
    engine::GameObject* box = messageBox ? messageBox.get() : gameObject();
    if (DialogBox::BackPressed(*box)) ButtonCloseClick();
}

}  // namespace Korvane::Dashvale
