/*
 * Turns the rows of the card form around to suit the reading direction. Enabling the object runs
 * SetTextLanguage, which reads the current language index, finds the form's content and walks its
 * cells. The same method is registered by name, so it can also be called that way. Positions are
 * assigned outright rather than added to, so repeated runs give the same layout.
 */
#include "content/scenes/CardFormLanguage.h"

#include "deposit/CreditCardUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/AllLanguages.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

void Align(engine::GameObject* object, bool rtl) {
    engine::Text* label = object ? object->GetComponent<engine::Text>() : nullptr;
    if (label) label->alignment = rtl ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
}

// Puts a child at the start of its row: the left end, or the right end right to left.
void ToStart(engine::GameObject* object, bool rtl, float inset) {
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Anchor and pivot go to the same edge, so the inset runs inwards from it: an inset of 12
    // gives x = 12 on the left and x = -12 on the right.
    const float side = rtl ? 1.0f : 0.0f;
    rect->anchorMin.x = rect->anchorMax.x = side;
    rect->pivot.x = side;
    rect->anchoredPosition.x = rtl ? -inset : inset;
}

void ToEnd(engine::GameObject* object, bool rtl, float inset) {
    ToStart(object, !rtl, inset);
}

}  // namespace

CardFormLanguage::CardFormLanguage() {
    RegisterMethod("SetTextLanguage", &CardFormLanguage::SetTextLanguage);
}

bool CardFormLanguage::IsRightToLeft(int language) {
    // The range test has to come first, since the index goes straight into the lookup.
    return language >= 0 && language < AllLanguages::languageCount &&
           AllLanguages::listLangShort[static_cast<size_t>(language)] == "SA";
}

void CardFormLanguage::OnEnable() {
    SetTextLanguage();
}

void CardFormLanguage::SetTextLanguage() {
    const bool rtl = IsRightToLeft(Modules::indexLanguage);
    engine::GameObject* content = gameObject()->FindChild(NetWork::CreditCardUI::kContentPath);
    if (!content) return;
    for (const auto& cell : content->children()) {
        Align(cell->FindChild("Title"), rtl);
        Align(cell->FindChild("Notice/Text"), rtl);
        for (const char* mark : {"Notice/W", "Notice/R"}) ToStart(cell->FindChild(mark), rtl, 0.0f);
        // The text keeps its anchors and just shifts 12 units away from the side that holds the
        // marks.
        if (auto* text = cell->FindChild("Notice/Text")
                             ? cell->FindChild("Notice/Text")->GetComponent<engine::RectTransform>()
                             : nullptr)
            text->anchoredPosition.x = rtl ? -12.0f : 12.0f;
        ToEnd(cell->FindChild("Title/HelpBtn"), rtl, 0.0f);
    }
}

}  // namespace Korvane::Dashvale
