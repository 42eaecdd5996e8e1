#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The page containers other than the main page, and the dialogs that stay empty until their
// contents arrive. Each page has its title, a home button and a "MainCamera" child carrying a
// PageStandIn; each dialog has its title and close button.
class PageShells {
  public:
    PageShells() = delete;

    static engine::GameObject* Page(engine::GameObject* pages, const char* name, const char* titleKey,
                                    engine::GameObject* dialogLayer);
    static engine::GameObject* Dialog(engine::GameObject* dialogLayer, const char* name,
                                      const char* titleKey);
};

}  // namespace Korvane::Dashvale
