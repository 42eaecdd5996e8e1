/*
 * Counts down one step per UpdateValueCount call and, at zero, restores the time scale and removes
 * its own object.
 */
#include "meta/UpdateCountTime.h"

#include <string>

#include "engine/core/Time.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

UpdateCountTime::UpdateCountTime() {
    RegisterMethod("UpdateValueCount", &UpdateCountTime::UpdateValueCount);
}

void UpdateCountTime::Awake() {
    value_ = timeBegin;
    Show();
}

void UpdateCountTime::UpdateValueCount() {
    // A call can still arrive after Finish has requested destruction; it must not finish twice.
    if (gameObject()->IsMarkedForDestroy()) return;
    --value_;
    // With timeBegin 3, two calls show 2 and 1, and the third finishes.
    if (value_ <= 0) {
        Finish();
        return;
    }
    Show();
}

void UpdateCountTime::Show() {
    if (engine::Text* label = myText.get()) {
        label->text = std::to_string(value_);
        label->font = LanguageFont::A(Modules::indexLanguage);
    }
}

void UpdateCountTime::Finish() {
    engine::Time::timeScale = 1.0f;
    if (engine::GameObject* panel = parentMe.get()) panel->SetActive(false);
    engine::Object::Destroy(gameObject());
}

}  // namespace Korvane::Dashvale
