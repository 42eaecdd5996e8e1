#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The ways off a full page that the shop and the character page share: Play, Home and the
// score boards. `page` is the container being left; `who` names the page in log lines.
class PageNavigation {
  public:
    PageNavigation() = delete;

    // Calls the first component's registered `method` on `object`; false when none has it.
    static bool CallOnObject(engine::GameObject* object, std::string_view method);

    // Button sound, the auto-start flag, back to the main page, then the ended run reset (the
    // reset starts the run itself when it finds the flag) or the main page asked to start.
    static void Play(engine::GameObject* page, const char* who);
    // Button sound, back to the main page, and the ended run reset.
    static void Home(engine::GameObject* page);
    // Button sound, then the leaderboard page in place of this one.
    static void Rank(engine::GameObject* page, const char* who);

  private:
    static void LeaveToMainPage(engine::GameObject* page);
};

}  // namespace Korvane::Dashvale
