#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/DeactiveMessageBox.h"

namespace Korvane::Dashvale {

// What the missions and the challenge dialogs share: the dialog with its controller, close
// button and line under the title, and the Apply / Cancel button at its foot. `Controller` is
// MissionsController or ChallengeController, which have the same members for these parts.
class MissionDialogParts {
  public:
    MissionDialogParts() = delete;

    static constexpr float kSideInset = 26.0f;

    // A label whose controller fills text and font.
    static UiKit::LabelSetup Owned(int size, glm::vec4 color = UiStyle::kText);

    // The dialog `name` under `dialogs` (its parts in `d`) run by a new Controller, which gets
    // the title, the close button and the line under the title; the controller.
    template <class Controller>
    static Controller* Open(engine::GameObject* dialogs, const char* name, glm::vec2 panelSize,
                            const char* titleKey, UiKit::DialogParts& d) {
        d = UiKit::Dialog(dialogs, name, panelSize, titleKey);
        d.root->AddComponent<DeactiveMessageBox>();
        auto* c = d.root->AddComponent<Controller>();
        c->messageBox = d.root;
        c->textTitle = d.title;
        engine::Ref<Controller> self(c);
        UiKit::CloseButton(d.panel, [self] {
            if (Controller* m = self.get()) m->ButtonCloseClick();
        });
        UiKit::LabelSetup info = Owned(UiStyle::kNoteSize);
        info.notes = true;
        c->textInfo = UiKit::Label(d.panel, "TextInfo", UiRect::TopBand(80.0f, 60.0f, kSideInset), info);
        return c;
    }

    // The Apply / Cancel button at the foot of `panel`, and its looks.
    template <class Controller>
    static void ApplyCancel(engine::GameObject* panel, Controller& c) {
        engine::Ref<Controller> self(&c);
        engine::Button* apply = ApplyCancelButton(panel, [self] {
            if (Controller* m = self.get()) m->ButtonApplyCancelClick();
        });
        c.imageButApplyCancel = apply->gameObject()->GetComponent<engine::Image>();
        c.textApplyCancel = apply->gameObject()->FindChild("Text")->GetComponent<engine::Text>();
        c.textApplyCancel->color = UiStyle::kText;
        c.colorApply = kApply;
        c.colorCancel = UiStyle::kClose;
    }

  private:
    static constexpr glm::vec4 kApply{0.20f, 0.66f, 0.32f, 1.0f};
    static engine::Button* ApplyCancelButton(engine::GameObject* panel, std::function<void()> onClick);
};

}  // namespace Korvane::Dashvale
