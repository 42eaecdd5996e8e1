/*
 * Builds a titled dialog, adds a UiDialog to its root and wires the close button to that
 * component.
 */
#include "content/scenes/PageShells.h"

#include "content/scenes/UiDialog.h"
#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"

namespace Korvane::Dashvale {

engine::GameObject* PageShells::Dialog(engine::GameObject* dialogLayer, const char* name,
                                       const char* titleKey) {
    UiKit::DialogParts parts = UiKit::Dialog(dialogLayer, name, {420.0f, 360.0f}, titleKey);
    engine::Ref<UiDialog> dialog(parts.root->AddComponent<UiDialog>());
    // The handler holds a Ref and checks it on the click, so it does nothing once the dialog is
    // gone.
    UiKit::CloseButton(parts.panel, [dialog] {
        if (UiDialog* d = dialog.get()) d->Close();
    });
    return parts.root;
}

}  // namespace Korvane::Dashvale
