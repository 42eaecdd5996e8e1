/*
 * Keeps a notice as a state and its English text, and brings the marks, the label and the object's
 * visibility in line with them. SetW and SetR both go through Set, which stores the new values
 * before Refresh writes the label. A child that was not found is skipped.
 */
#include "deposit/NoticePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace NetWork {

NoticePanel::NoticePanel(engine::Transform* t) : BaseCell(t) {
    if (!gameObject) return;
    w = gameObject->FindChild("W");
    r = gameObject->FindChild("R");
    if (engine::GameObject* label = gameObject->FindChild("Text")) text = label->GetComponent<engine::Text>();
}

void NoticePanel::SetW(const std::string& message) {
    Set(State::wrong, message);
}

void NoticePanel::SetR(const std::string& message) {
    Set(State::right, message);
}

// The activeSelf() test matters at the start: an object the scene left active is still hidden
// although state_ is already hidden.
void NoticePanel::Clear() {
    if (state_ == State::hidden && !activeSelf()) return;
    state_ = State::hidden;
    message_.clear();
    activeSelf(false);
}

const std::string& NoticePanel::message() const {
    static const std::string none;
    return state_ == State::hidden ? none : message_;
}

void NoticePanel::Set(State state, const std::string& message) {
    // Visibility is compared too, so a notice whose object was switched off elsewhere is shown
    // again.
    if (state_ == state && message_ == message && activeSelf()) return;
    state_ = state;
    message_ = message;
    activeSelf(true);
    if (engine::GameObject* mark = w.get()) mark->SetActive(state == State::wrong);
    if (engine::GameObject* mark = r.get()) mark->SetActive(state == State::right);
    Refresh();
}

void NoticePanel::Refresh() {
    engine::Text* label = text.get();
    if (!label) return;
    label->text = localize && !message_.empty() ? localize(message_) : message_;
}

}  // namespace NetWork
