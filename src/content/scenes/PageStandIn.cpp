/*
 * Counts and logs the starts of a page and leads back to the main page, by button or back key.
 * ClickHome swaps the two containers before it runs a single reset.
 */
#include "content/scenes/PageStandIn.h"

#include "content/scenes/FrontLayer.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

PageStandIn::PageStandIn() {
    RegisterMethod("CallStart", &PageStandIn::CallStart);
    RegisterMethod("ClickHome", &PageStandIn::ClickHome);
}

void PageStandIn::CallStart() {
    ++startCount_;
    engine::Log::Info("page " + (container ? container->name : gameObject()->name) + " started");
}

void PageStandIn::ClickHome() {
    if (engine::GameObject* page = container.get()) page->SetActive(false);
    if (engine::GameObject* menu = Modules::containMainGame.get()) menu->SetActive(true);
    // Home is the main page's reset (menu layer, characters, track), not only the run state's.
    if (engine::Component* input = Modules::pageMainGame.get())
        for (const auto& c : input->gameObject()->components())
            if (c->HasMethod("ResetGame")) {
                // The first component with this method does the whole reset, and the return skips
                // the rest. Modules::ResetGame is the fallback when there is no main page or none
                // of its components has the method.
                c->CallMethod("ResetGame");
                return;
            }
    Modules::ResetGame();
}

void PageStandIn::Update() {
    const engine::GameObject* page = container.get();
    // A closed page must not react to the key, since ClickHome would reset the game.
    if (!page || !page->activeInHierarchy()) return;
    if (engine::Input::backKeyDown() && !FrontLayer::AnyShown(dialogLayer.get())) ClickHome();
}

}  // namespace Korvane::Dashvale
