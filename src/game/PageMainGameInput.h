#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ResetOnCopy.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UIEvent.h"
#include "meta/SwipeThresholds.h"

namespace Korvane::Dashvale {

class HeroController;

// The main page's run input: swipes and the double tap, turned into the commands of the hero
// in play (Modules::mainCharacter).
//
// The finger comes through `touchArea`, the full-screen TouchArea of the in-run layer: its
// press, hold and release call InputButtonDown, InputButtonStay and InputButtonUp, so the
// buttons drawn above it (pause, the in-run items) keep their presses, and the menu, where the
// layer is hidden, takes no swipe. A swipe is recognised mid-gesture, in the frame the finger
// has gone far enough; one touch makes at most one swipe. On a desktop the arrows and W, A, S,
// D act as the four swipes and Space as the double tap.
//
// When it awakens it takes the thresholds as set on the page as the originals and puts itself in
// Modules::pageMainGame, where the sensitivity setting reaches it; when it starts it applies the
// setting.
class PageMainGameInput : public engine::Component, public SwipeThresholds {
  public:
    // Two taps closer in time than this, and in space than T, are a double tap.
    static constexpr float kDoubleTapSeconds = 0.25f;

    PageMainGameInput();

    engine::Ref<engine::TouchArea> touchArea;
    glm::vec2 startPos{0.0f};
    glm::vec2 oldTap{-1000.0f, -1000.0f};
    bool firstSwipe = false;
    std::string oldSwipe;

    void InputButtonDown();
    void InputButtonStay();
    void InputButtonUp();
    void ResetDoubleTap();
    void ShowMissionsChallenge();
    void AudoHideChallenge();
    void ReCreateButtonItemBuys();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    enum class Swipe { left, right, up, down };
    struct Binding {
        engine::Ref<engine::TouchArea> area;
        engine::UIEvent<>::Id down = 0, held = 0, up = 0;
    };

    void Bind();
    void Unbind();
    void ReadKeys();
    void Recognised(Swipe swipe);
    void RunSwipe(Swipe swipe, bool checkMoreMove);
    void RunDoubleTap();
    static bool Paused();
    static HeroController* Hero();
    static const char* Word(Swipe swipe);

    engine::ResetOnCopy<Binding> binding_;
};

}  // namespace Korvane::Dashvale
