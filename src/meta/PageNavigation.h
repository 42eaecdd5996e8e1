#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

// The ways off a full page that the shop and the character page share: Play, Home and the
// score boards. `page` is the container being left; `who` names the page in log lines. Also how
// a full page's component is found from an object of it, and its container.
class PageNavigation {
  public:
    PageNavigation() = delete;

    // The page component T for `object`: on it or an ancestor, or on the "MainCamera" child of
    // one of them; failing that, the one on the "MainCamera" child of `container` (the scene's
    // page); null when there is none.
    template <class T>
    static T* FindPage(engine::GameObject* object, engine::GameObject* container) {
        for (engine::GameObject* at = object; at; at = at->parent()) {
            if (auto* page = at->GetComponent<T>()) return page;
            if (engine::GameObject* camera = at->FindChild("MainCamera"))
                if (auto* page = camera->GetComponent<T>()) return page;
        }
        engine::GameObject* camera = container ? container->FindChild("MainCamera") : nullptr;
        return camera ? camera->GetComponent<T>() : nullptr;
    }
    // A page's own container, or the scene's one (`shared`) when the page was given none.
    static engine::GameObject* Container(const engine::Ref<engine::GameObject>& own,
                                         const engine::Ref<engine::GameObject>& shared);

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
