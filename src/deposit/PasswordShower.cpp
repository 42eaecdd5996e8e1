/*
 * Switches an input field between plain and masked text from two buttons under the same object.
 * Both constructors end in Attach, which finds the buttons and keeps their listener ids; the
 * destructor gives those ids back through Detach.
 */
#include "deposit/PasswordShower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace NetWork {
namespace {

engine::Button* ButtonOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

PasswordShower::PasswordShower(engine::Transform* t) : parent(t) {
    if (t) inputField = t->gameObject()->GetComponent<engine::InputField>();
    Attach();
}

PasswordShower::PasswordShower(engine::InputField* field) : inputField(field) {
    if (field) parent = field->gameObject()->transform();
    Attach();
}

PasswordShower::~PasswordShower() {
    Detach();
}

// Leaves the buttons' visibility and the field's content type as the scene set them; they change
// at the first press.
void PasswordShower::Attach() {
    engine::Transform* t = parent.get();
    if (!t) return;
    gob_showpsw = t->gameObject()->FindChild("OnShowPSW");
    gob_hidepsw = t->gameObject()->FindChild("OnHidePSW");
    if (engine::Button* show = ButtonOf(gob_showpsw.get()))
        showId_ = show->onClick.AddListener([this] { OnShowPSW(); });
    if (engine::Button* hide = ButtonOf(gob_hidepsw.get()))
        hideId_ = hide->onClick.AddListener([this] { OnHidePSW(); });
}

// The listeners capture this, so they must be gone before the object is. The buttons are looked up
// again because they may have been destroyed first.
void PasswordShower::Detach() {
    if (engine::Button* show = ButtonOf(gob_showpsw.get())) show->onClick.RemoveListener(showId_);
    if (engine::Button* hide = ButtonOf(gob_hidepsw.get())) hide->onClick.RemoveListener(hideId_);
}

void PasswordShower::OnShowPSW() {
    if (engine::GameObject* show = gob_showpsw.get()) show->SetActive(false);
    if (engine::GameObject* hide = gob_hidepsw.get()) hide->SetActive(true);
    if (engine::InputField* field = inputField.get()) {
        field->contentType = engine::InputField::ContentType::Standard;
        // Assigning contentType only sets a member; the label is then told to draw the text again.
        field->ForceLabelUpdate();
    }
}

void PasswordShower::OnHidePSW() {
    if (engine::GameObject* show = gob_showpsw.get()) show->SetActive(true);
    if (engine::GameObject* hide = gob_hidepsw.get()) hide->SetActive(false);
    if (engine::InputField* field = inputField.get()) {
        field->contentType = engine::InputField::ContentType::Password;
        field->ForceLabelUpdate();
    }
}

}  // namespace NetWork
