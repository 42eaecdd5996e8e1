/*
 * Switches between full pages by turning their containers on and off, and calls page methods by
 * registered name so that no page type is needed here. Play and Home both go through
 * LeaveToMainPage and then look at Modules::statusGame to decide whether an ended run must be
 * reset. Rank goes to the leaderboard instead and starts it with CallStart.
 */
#include "meta/PageNavigation.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "meta/DialogBox.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

bool PageNavigation::CallOnObject(engine::GameObject* object, std::string_view method) {
    if (!object) return false;
    // The search stops at the first component that has the method, and the result of that call is
    // returned, so false can also come from the call itself.
    for (const auto& c : object->components())
        if (c->HasMethod(method)) return c->CallMethod(method);
    return false;
}

engine::GameObject* PageNavigation::Container(const engine::Ref<engine::GameObject>& own,
                                              const engine::Ref<engine::GameObject>& shared) {
    if (engine::GameObject* page = own.get()) return page;
    return shared.get();
}

void PageNavigation::LeaveToMainPage(engine::GameObject* page) {
    if (page) page->SetActive(false);
    if (engine::GameObject* menu = Modules::containMainGame.get()) menu->SetActive(true);
}

void PageNavigation::Play(engine::GameObject* page, const char* who) {
    DialogBox::ButtonSound();
    // Set before the reset below, which reads it to start the run.
    Modules::autoTapPlay = true;
    LeaveToMainPage(page);
    if (Modules::statusGame == StatusGame::over) {
        // Modules::ResetGame is the fallback for when the main page does not take the call; a run
        // that is not over goes to CheckTapNow instead.
        if (!Modules::CallMainPage("ResetGame")) Modules::ResetGame();
    } else if (!Modules::CallMainPage("CheckTapNow")) {
        engine::Log::Warning(std::string(who) + ": no main page to start the run");
    }
}

void PageNavigation::Home(engine::GameObject* page) {
    DialogBox::ButtonSound();
    LeaveToMainPage(page);
    // The reset is tried only for an ended run; otherwise Home just swaps the pages.
    if (Modules::statusGame == StatusGame::over && !Modules::CallMainPage("ResetGame")) Modules::ResetGame();
}

void PageNavigation::Rank(engine::GameObject* page, const char* who) {
    DialogBox::ButtonSound();
    engine::GameObject* board = Modules::containAchievement.get();
    // Tested before the current page is hidden, so the player is not left without a page.
    if (!board) {
        engine::Log::Error(std::string(who) + ": the leaderboard page is not in the scene");
        return;
    }
    if (page) page->SetActive(false);
    board->SetActive(true);
    if (!CallOnObject(board->FindChild("MainCamera"), "CallStart"))
        engine::Log::Warning(std::string(who) + ": the leaderboard page has no CallStart on its MainCamera");
}

}  // namespace Korvane::Dashvale
