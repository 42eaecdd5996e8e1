/*
 * Holds two parallel lists in which one index names both a root and whether to show it, so they
 * must grow and be cleared together; after ActivateAll the collector is empty.
 */
#include "content/scenes/SceneRoots.h"

#include "engine/core/GameObject.h"

namespace Korvane::Dashvale {

engine::GameObject* SceneRoots::Add(std::string name, bool shown) {
    engine::GameObject* root = engine::GameObject::Create(std::move(name));
    root->SetActive(false);
    roots_.push_back(root);
    shown_.push_back(shown);
    return root;
}

void SceneRoots::ActivateAll() {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (shown_[i]) roots_[i]->SetActive(true);
    roots_.clear();
    shown_.clear();
}

}  // namespace Korvane::Dashvale
