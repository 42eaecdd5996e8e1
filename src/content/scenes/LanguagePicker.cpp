/*
 * Assembles the language dialog: a titled panel, a content area with one hidden entry, and a close
 * button. It makes no entries itself, but passes the template, grid measures and colours to the
 * MessageListLanguage component on the dialog's root.
 */
#include "content/scenes/LanguagePicker.h"

#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/ButtonLanguage.h"
#include "meta/MessageListLanguage.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec2 kPanelSize{440.0f, 600.0f};
constexpr glm::vec2 kSpacing{12.0f, 10.0f};
constexpr float kGridTop = 88.0f;

}  // namespace

MessageListLanguage* LanguagePicker::Build(engine::GameObject* dialogLayer) {
    UiKit::DialogParts parts = UiKit::Dialog(dialogLayer, "MessageListLanguage", kPanelSize, "menuLanguage");
    auto* picker = parts.root->AddComponent<MessageListLanguage>();
    engine::GameObject* content = UiKit::Node(parts.panel, "Content", UiRect::Fill());
    picker->content = content;
    picker->itemTemplate = Template(content);
    picker->textTitle = parts.title;
    picker->columnCount = 2;
    picker->spacing = kSpacing;
    picker->colorItem = UiStyle::kPanelInner;
    picker->colorItemSelected = UiStyle::kHighlight;
    // The handler keeps a Ref and checks it at each press, so a press without a live picker does
    // nothing.
    engine::Ref<MessageListLanguage> self(picker);
    UiKit::CloseButton(parts.panel, [self] {
        if (MessageListLanguage* p = self.get()) p->CloseListLanguage();
    });
    return picker;
}

engine::GameObject* LanguagePicker::Template(engine::GameObject* content) {
    // Two columns of 196 plus the gap of 12 make 404, which leaves a margin of (440 - 404) / 2 =
    // 18 on either side. The 2 has to agree with columnCount in Build, or the grid is no longer
    // centred.
    const float columnsWidth = 2 * kItemWidth + kSpacing.x;
    const float left = (kPanelSize.x - columnsWidth) / 2;
    engine::Image* face =
        UiKit::Panel(content, "Item", UiRect::At({0.0f, 1.0f}, {left, -kGridTop}, {kItemWidth, kItemHeight}),
                     UiStyle::kPanelInner);
    engine::GameObject* item = face->gameObject();
    // Hidden before its button exists: only the copies listen to clicks.
    item->SetActive(false);
    item->AddComponent<engine::Button>()->targetGraphic = face;
    item->AddComponent<ButtonLanguage>();
    // The same size as the drawn flags in LanguageIcons, so they are shown without scaling.
    auto* avatar = UiKit::Node(item, "Avatar", UiRect::At({0.0f, 0.5f}, {14.0f, 0.0f}, {48.0f, 32.0f}))
                       ->AddComponent<engine::Image>();
    // Lets a press on the flag reach the entry's button.
    avatar->raycastTarget = false;
    UiKit::LabelSetup name;
    name.size = UiStyle::kLabelSize;
    name.localized = false;
    engine::Text* label = UiKit::Label(item, "Name", UiRect::Fill(), name);
    auto* rect = label->rectTransform();
    // The name starts at 70: the flag's inset of 14, its width of 48 and a gap of 8.
    rect->SetOffsetMin({70.0f, 6.0f});
    rect->SetOffsetMax({-8.0f, -6.0f});
    return item;
}

}  // namespace Korvane::Dashvale
