/*
 * Builds the language picker from a hidden template and applies the choice. Opening rebuilds the
 * entries, so supported languages and the highlighted one are current; each entry's button gets
 * its language index and a pointer back to this dialog. ChangeLanguage stores the index in
 * Modules, which the refreshed texts read, and then closes. The closing_ flag blocks further input
 * while the closing animation runs.
 */
#include "meta/MessageListLanguage.h"

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/AllLanguages.h"
#include "meta/ButtonLanguage.h"
#include "meta/LanguageFont.h"
#include "meta/ListResourcesGame.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

const engine::Sprite& IconOf(int language) {
    // Shared empty sprite, returned by reference when the resources object or its component is
    // absent.
    static const engine::Sprite none;
    const engine::GameObject* resources = Modules::listResources.get();
    const auto* list = resources ? resources->GetComponent<ListResourcesGame>() : nullptr;
    return list ? list->IconLanguage(language) : none;
}

void CallOnTree(engine::GameObject& object, std::string_view method) {
    // Copied first: a refresh may add or remove components.
    auto components = object.components();
    for (const auto& component : components)
        if (component->HasMethod(method)) component->CallMethod(method);
    // Taken after this object's own components have run, so children they add or remove are
    // already accounted for. The copy keeps the loop valid if a child's refresh changes the list.
    auto children = object.children();
    for (const auto& child : children) CallOnTree(*child, method);
}

}  // namespace

MessageListLanguage::MessageListLanguage() {
    RegisterMethod("OpenListLanguage", &MessageListLanguage::OpenListLanguage);
    RegisterMethod("StartShowMessage", &MessageListLanguage::StartShowMessage);
    RegisterMethod("CloseListLanguage", &MessageListLanguage::CloseListLanguage);
}

void MessageListLanguage::OnEnable() {
    closing_ = false;
}

void MessageListLanguage::OpenListLanguage() {
    gameObject()->SetActive(true);
    // Activating an object that is already active would not bring the flag back through OnEnable,
    // for example when the picker is reopened during its closing animation.
    closing_ = false;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
    StartShowMessage();
}

void MessageListLanguage::StartShowMessage() {
    engine::GameObject* item = itemTemplate.get();
    if (!item) {
        engine::Log::Error("MessageListLanguage: the template \"Item\" is not assigned");
        return;
    }
    // The template is switched off before copying, and AddEntry activates each copy once it is
    // filled.
    item->SetActive(false);
    ClearEntries();
    // Slots count supported languages only, so the grid has no gaps: if language 1 is unsupported,
    // language 2 takes slot 1.
    int slot = 0;
    for (int i = 0; i < AllLanguages::languageCount; ++i)
        if (AllLanguages::listSupport[static_cast<size_t>(i)]) AddEntry(i, slot++);
    RefreshTitle();
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
    if (closing_) return;  // a second tap while the picker closes changes nothing
    const bool known = indexLang >= 0 && indexLang < AllLanguages::languageCount &&
                       AllLanguages::listSupport[static_cast<size_t>(indexLang)];
    if (!known) {
        engine::Log::Error("MessageListLanguage: there is no language " + std::to_string(indexLang));
        return;
    }
    // The index must change before the refresh, because the labels look up their text and font
    // through it. Closing comes last, once the title and the screens show the new language.
    Modules::indexLanguage = indexLang;
    Modules::SaveSettingValue();
    RefreshScreens();
    RefreshTitle();
    CloseListLanguage();
}

void MessageListLanguage::CloseListLanguage() {
    // Returning early keeps the sound and the trigger from repeating; OnEnable clears the flag for
    // the next showing.
    if (closing_ || !gameObject()->activeInHierarchy()) return;
    closing_ = true;
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
    else
        gameObject()->SetActive(false);
}

void MessageListLanguage::Update() {
    if (!closing_ && engine::Input::backKeyDown() && IsInFront()) CloseListLanguage();
}

void MessageListLanguage::ClearEntries() {
    // Must resolve to the same parent as AddEntry, or old entries would stay beside the new ones.
    // Everything under it except the template is removed, so nothing else may be kept there.
    engine::GameObject* parent = content ? content.get() : itemTemplate->parent();
    if (!parent) return;
    for (const auto& child : parent->children()) {
        // Entries destroyed earlier in the same frame are still in the list and need no second
        // pass.
        if (child.get() == itemTemplate.get() || child->IsMarkedForDestroy()) continue;
        // Hidden now, gone at the end of the frame: the new entries are the only ones shown.
        child->SetActive(false);
        engine::Object::Destroy(child.get());
    }
}

void MessageListLanguage::AddEntry(int language, int slot) {
    engine::GameObject* item = itemTemplate.get();
    engine::GameObject* parent = content ? content.get() : item->parent();
    engine::GameObject* entry = engine::GameObject::Instantiate(*item, parent);
    entry->name = "Item" + std::string(AllLanguages::listLangShort[static_cast<size_t>(language)]);
    if (auto* rect = entry->GetComponent<engine::RectTransform>()) {
        const auto* from = item->GetComponent<engine::RectTransform>();
        // Keeps the division and remainder below from dividing by zero when the column count is
        // zero or negative.
        const int columns = columnCount > 0 ? columnCount : 1;
        const glm::vec2 step = from->sizeDelta + spacing;
        // Column is slot % columns and row is slot / columns; y decreases so that rows run
        // downwards. With 2 columns, a 100 by 40 template and spacing of 12 by 10, slot 3 lies 112
        // right of and 50 below the template.
        rect->anchoredPosition =
            from->anchoredPosition + glm::vec2(step.x * static_cast<float>(slot % columns),
                                               -step.y * static_cast<float>(slot / columns));
    }
    if (auto* avatar = entry->FindChild("Avatar"); avatar && avatar->GetComponent<engine::Image>())
        avatar->GetComponent<engine::Image>()->sprite = IconOf(language);
    if (auto* name = entry->FindChild("Name"); name && name->GetComponent<engine::Text>()) {
        auto* label = name->GetComponent<engine::Text>();
        label->text = AllLanguages::listLanguage[static_cast<size_t>(language)];
        // Uses the entry's own language rather than the selected one, so each name is drawn in a
        // font meant for its script.
        label->font = LanguageFont::A(language);
    }
    if (auto* background = entry->GetComponent<engine::Image>())
        background->color = language == Modules::indexLanguage ? colorItemSelected : colorItem;
    // The raw back pointer lets the entry's button report its choice to this picker; it is not
    // owned by the entry.
    if (auto* button = entry->GetComponent<ButtonLanguage>()) {
        button->indexLang = language;
        button->listLanguageBox = this;
    }
    entry->SetActive(true);
}

void MessageListLanguage::RefreshTitle() {
    if (engine::Text* title = textTitle.get()) {
        title->text = AllLanguages::menuLanguage[Modules::indexLanguage];
        title->font = LanguageFont::A(Modules::indexLanguage);
    }
}

void MessageListLanguage::RefreshScreens() {
    for (const auto& object : listRefreshLanguage)
        if (engine::GameObject* target = object.get()) CallOnTree(*target, "SetTextLanguage");
}

bool MessageListLanguage::IsInFront() const {
    // Dialogs are siblings drawn in order: one shown after this one covers it.
    const engine::GameObject* self = gameObject();
    const engine::GameObject* parent = self->parent();
    if (!parent) return true;
    bool after = false;
    for (const auto& sibling : parent->children()) {
        if (sibling.get() == self) {
            after = true;
            continue;
        }
        // Siblings share one parent, so their own active flag is enough to compare them. Those
        // marked for destruction no longer cover anything.
        if (after && sibling->activeSelf() && !sibling->IsMarkedForDestroy()) return false;
    }
    return true;
}

}  // namespace Korvane::Dashvale
