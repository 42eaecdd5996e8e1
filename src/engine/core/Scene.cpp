/*
 * Lists a scene's root objects; Add and Remove keep each root's scene pointer in step with that
 * list.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& root : roots_)
        if (root->name == name) return root.get();
    return nullptr;
}

// The reserve counts from the present size: with 3 roots, calls for 10 and then 5 leave room for
// 18.
void Scene::ReserveRoots(size_t more) {
    spareRoots_ += more;
    roots_.reserve(roots_.size() + spareRoots_);
}

void Scene::Add(std::shared_ptr<GameObject> root) {
    root->scene_ = this;
    roots_.push_back(std::move(root));
}

std::shared_ptr<GameObject> Scene::Remove(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    // Moved out before the erase, which would otherwise drop this reference and could end the
    // object.
    auto kept = std::move(*it);
    roots_.erase(it);
    kept->scene_ = nullptr;
    return kept;
}

}  // namespace engine
