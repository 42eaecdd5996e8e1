/*
 * Wires the button on its own object to the support mail and closes the surrounding panel on a
 * press.
 */
#include "deposit/ContactUsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"

namespace NetWork {

void ContactUsUI::Awake() {
    contactUsBtn = GetComponent<engine::Button>();
    if (!contactUsBtn) {
        engine::Log::Error("ContactUsUI: no button on \"" + gameObject()->name + "\"");
        return;
    }
    // A copied button still carries the original's listener.
    contactUsBtn->onClick.RemoveAllListeners();
    // The listener tests a Ref to the component, so a press after its destruction does nothing.
    engine::Ref<ContactUsUI> self(this);
    contactUsBtn->onClick.AddListener([self] {
        if (self) self->OnContactUs();
    });
}

void ContactUsUI::OnContactUs() {
    SupportMail::Send(engine::Device::Instance());
    // The panel closes whatever Send returned, so a missing support address does not keep it open.
    if (engine::GameObject* panel = contactUsBtn ? contactUsBtn->gameObject()->parent() : nullptr)
        panel->SetActive(false);
}

}  // namespace NetWork
