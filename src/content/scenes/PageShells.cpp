/*
 * Builds simple pages and dialogs and ties their buttons to the component that closes them. Page
 * puts a background, a title, a PageStandIn child and a home button in a container, while Dialog
 * adds a UiDialog to the root of a kit dialog. Both return the outermost object.
 */
#include "content/scenes/PageShells.h"

#include "content/scenes/PageStandIn.h"
#include "content/scenes/UiDialog.h"
#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"

namespace Korvane::Dashvale {

engine::GameObject* PageShells::Page(engine::GameObject* pages, const char* name, const char* titleKey,
                                     engine::GameObject* dialogLayer) {
    engine::GameObject* container = UiKit::Node(pages, name, UiRect::Fill());
    // Hidden from the start; PageStandIn gets this same container below, and its ClickHome hides
    // it again.
    container->SetActive(false);
    UiKit::Panel(container, "Background", UiRect::Fill(), UiStyle::kPanel, false);
    UiKit::LabelSetup title;
    title.key = titleKey;
    title.size = 44;
    title.color = UiStyle::kAccent;
    UiKit::Label(container, "Title", UiRect::TopBand(60.0f, 70.0f, 20.0f), title);
    auto* page = UiKit::Node(container, "MainCamera", UiRect::Fill())->AddComponent<PageStandIn>();
    page->container = container;
    page->dialogLayer = dialogLayer;
    UiKit::LabelSetup home;
    home.key = "playGoHome";
    home.size = UiStyle::kButtonTextSize;
    // The handler keeps a Ref and asks it at each tap, so a tap does nothing once the component
    // can no longer be reached.
    engine::Ref<PageStandIn> self(page);
    UiKit::Button(container, "ButtonHome",
                  UiRect::At({0.5f, 0.0f}, {0.0f, 120.0f}, {260.0f, UiStyle::kButtonHeight}),
                  UiKit::ButtonStyle::primary, home, [self] {
                      if (PageStandIn* p = self.get()) p->ClickHome();
                  });
    return container;
}

engine::GameObject* PageShells::Dialog(engine::GameObject* dialogLayer, const char* name,
                                       const char* titleKey) {
    UiKit::DialogParts parts = UiKit::Dialog(dialogLayer, name, {420.0f, 360.0f}, titleKey);
    engine::Ref<UiDialog> dialog(parts.root->AddComponent<UiDialog>());
    UiKit::CloseButton(parts.panel, [dialog] {
        if (UiDialog* d = dialog.get()) d->Close();
    });
    return parts.root;
}

}  // namespace Korvane::Dashvale
