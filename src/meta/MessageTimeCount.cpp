/*
 * Starts the resume countdown by copying a number template under this panel, placing the copy and
 * waking it. The counting is left to the copy's UpdateCountTime, which receives the start number
 * and this panel. Time is resumed directly here only when there is no template.
 */
#include "meta/MessageTimeCount.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "meta/AllLanguages.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"
#include "meta/UpdateCountTime.h"

namespace Korvane::Dashvale {

MessageTimeCount::MessageTimeCount() {
    RegisterMethod("StartCount", &MessageTimeCount::StartCount);
    RegisterMethod("SetTextLanguage", &MessageTimeCount::SetTextLanguage);
}

void MessageTimeCount::SetTextLanguage() {
    if (engine::Text* label = textStartIn.get()) {
        label->text = AllLanguages::playStartIn[Modules::indexLanguage];
        label->font = LanguageFont::A(Modules::indexLanguage);
    }
}

void MessageTimeCount::StartCount() {
    // The caption is refreshed at each start, so it matches the language in use even if that
    // changed while the panel was away.
    SetTextLanguage();
    const engine::GameObject* original = effectTimeShow.get();
    if (!original) {
        // Nothing could ever restart the clock: resume at once rather than freeze the run.
        engine::Log::Error("MessageTimeCount: no number template; resuming without a countdown");
        engine::Time::timeScale = 1.0f;
        gameObject()->SetActive(false);
        return;
    }
    // The template stays hidden, so the copy is set up before it wakes.
    engine::GameObject* number = engine::GameObject::Instantiate(*original, gameObject());
    number->name = "CountNumber";
    // A copy with a RectTransform is placed by its anchor and uses only x and y of pointShow; any
    // other copy takes all three coordinates.
    if (auto* rect = number->GetComponent<engine::RectTransform>())
        rect->anchoredPosition = glm::vec2(pointShow);
    else
        number->transform()->SetLocalPosition(pointShow);
    // The identity rotation, w first, so the number stands upright whatever the template's own
    // rotation.
    number->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* count = number->GetComponent<UpdateCountTime>()) {
        count->parentMe = gameObject();
        count->timeBegin = numberBegin;
    }
    number->SetActive(true);
}

}  // namespace Korvane::Dashvale
