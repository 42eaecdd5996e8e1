/*
 * Animates a label by a method that re-schedules itself through Invoke, from the moment the
 * component is enabled until OnDisable cancels the pending call.
 */
#include "meta/TextLoading.h"

#include "engine/core/GameObject.h"
#include "meta/AllLanguages.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

TextLoading::TextLoading() {
    // These names must match the strings given to Invoke and CancelInvoke.
    RegisterMethod("CallStart", &TextLoading::CallStart);
    RegisterMethod("UpdateText", &TextLoading::UpdateText);
}

void TextLoading::OnEnable() {
    CallStart();
}

void TextLoading::OnDisable() {
    // Named calls outlive a hidden object; a hidden label has nothing to count.
    CancelInvoke("UpdateText");
}

void TextLoading::CallStart() {
    // Without this, a second call would leave two chains running and the dots would advance twice
    // per interval.
    CancelInvoke("UpdateText");
    textBase_ = AllLanguages::topLoading[Modules::indexLanguage];
    countDot_ = 0;
    if (engine::Text* label = Label()) {
        label->text = textBase_;
        label->font = LanguageFont::A(Modules::indexLanguage);
    }
    Invoke("UpdateText", kFirstDelay);
}

void TextLoading::UpdateText() {
    countDot_ = countDot_ >= kMaxDots ? 0 : countDot_ + 1;
    if (engine::Text* label = Label()) {
        label->text.assign(textBase_);
        label->text.append(static_cast<size_t>(countDot_), '.');
    }
    Invoke("UpdateText", kInterval);
}

// Can return null when neither label exists, so callers check it.
engine::Text* TextLoading::Label() {
    if (engine::Text* label = textLoading.get()) return label;
    return GetComponent<engine::Text>();
}

}  // namespace Korvane::Dashvale
