/*
 * Each frame sizes the background from the label's character count, then gives the text that width
 * less the margin measured once in Awake.
 */
#include "meta/AutoScaleUILabel.h"

#include "engine/core/GameObject.h"

namespace Korvane::Dashvale {
namespace {

// Characters, not bytes: a label in Russian or Arabic must not grow twice as fast.
int CharacterCount(const std::string& text) {
    int count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "Да", four bytes long,
    // counts as 2.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

void SetWidth(engine::RectTransform* rect, float width) {
    if (rect->size().x != width) rect->SetSizeWithCurrentAnchors(0, width);
}

}  // namespace

void AutoScaleUILabel::Awake() {
    engine::RectTransform* back = Background();
    engine::Text* label = textLabel.get();
    // Without both rectangles the margin stays 0.
    if (back && label) deltaWidth_ = back->size().x - label->rectTransform()->size().x;
}

void AutoScaleUILabel::Update() {
    engine::RectTransform* back = Background();
    engine::Text* label = textLabel.get();
    if (!back || !label) return;
    // With the defaults, ten characters give 100 + 7 * 10 = 170.
    const float width = widthStart + widthPerUnit * static_cast<float>(CharacterCount(label->text));
    SetWidth(back, width);
    SetWidth(label->rectTransform(), width - deltaWidth_);
}

engine::RectTransform* AutoScaleUILabel::Background() {
    if (engine::RectTransform* rect = background.get()) return rect;
    return GetComponent<engine::RectTransform>();
}

}  // namespace Korvane::Dashvale
