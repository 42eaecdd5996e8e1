#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The dialog shells whose contents are filled in by their own builders (or stay empty, as the
// invite dialog does): each has its title and close button.
class PageShells {
  public:
    PageShells() = delete;

    static engine::GameObject* Dialog(engine::GameObject* dialogLayer, const char* name,
                                      const char* titleKey);
};

}  // namespace Korvane::Dashvale
