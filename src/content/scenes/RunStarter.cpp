/*
 * Drives a run from reset to play through Modules::statusGame. Start resets once; Update then
 * watches for the start state, plays the hero's clip and schedules BeginPlay for its end, with
 * starting_ keeping that to one schedule per start.
 */
#include "content/scenes/RunStarter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "game/HeroController.h"
#include "game/TerrainController.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

// Invoke finds its target by name, so BeginPlay must be registered before Update schedules it.
RunStarter::RunStarter() {
    RegisterMethod("ResetRun", &RunStarter::ResetRun);
    RegisterMethod("BeginPlay", &RunStarter::BeginPlay);
}

void RunStarter::Start() {
    ResetRun();
    // The menu's painted street would show through the real track standing on the same spot.
    auto* terrain = dynamic_cast<TerrainController*>(track.get());
    if (engine::GameObject* street = engine::GameObject::Find("Street"); street && terrain && !terrain->listShowTerrain.empty())
        street->SetActive(false);
}

void RunStarter::ResetRun() {
    // Drops a BeginPlay still pending from an interrupted start, which could otherwise cut the
    // next start short.
    CancelInvoke();
    starting_ = false;
    Modules::ResetGame();
    if (auto* terrain = dynamic_cast<TerrainController*>(track.get())) terrain->ResetTerrain();
    if (auto* runner = dynamic_cast<HeroController*>(hero.get()))
        runner->transform()->SetPosition({0.0f, Modules::pointHeroTerrain, 0.0f});
}

void RunStarter::Update() {
    if (Modules::statusGame == StatusGame::menu && engine::Input::GetKeyDown(engine::KeyCode::Return))
        Modules::statusGame = StatusGame::start;
    // Not an else: pressing Return starts the clip in the same frame.
    if (Modules::statusGame != StatusGame::start || starting_) return;
    starting_ = true;
    auto* runner = dynamic_cast<HeroController*>(hero.get());
    const float clip = runner ? runner->CallAniMenu(runner->aniOhNoMenu, 1.0f, false) : 0.0f;
    Invoke("BeginPlay", clip > 0.0f ? clip : kStartSeconds);
}

void RunStarter::BeginPlay() {
    starting_ = false;
    // The state may have changed while the clip played.
    if (Modules::statusGame != StatusGame::start) return;
    Modules::statusGame = StatusGame::play;
    if (auto* runner = dynamic_cast<HeroController*>(hero.get())) runner->ReStart();
}

}  // namespace Korvane::Dashvale
