/*
 * Builds the nodes of the scene tree, moves them between owners, switches them on and off and
 * copies them. A node in the tree is owned by its parent's children_ or by its scene, so a move
 * takes the shared_ptr out of one owner and hands it to the next. AttachTo, SetParent and
 * SetActive end in RefreshActive, which compares the wanted state with activeInHierarchy_ and, on
 * a difference, walks down through Activate or Deactivate. Copies are built detached and
 * re-pointed before they are attached, so activation starts on a complete tree.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// Wires the Transform by hand, as AddComponent would but without hooks_, so that it takes slot 0
// before any other component. The result has no parent and no scene, and stays inactive until
// AttachTo.
std::shared_ptr<GameObject> GameObject::Make(std::string name) {
    auto object = std::shared_ptr<GameObject>(new GameObject());
    object->name = std::move(name);
    auto t = std::make_shared<Transform>();
    t->cloner_ = [](const Component& c) -> std::shared_ptr<Component> {
        return std::make_shared<Transform>(static_cast<const Transform&>(c));
    };
    t->typeId_ = ComponentTypeIdOf<Transform>();
    t->gameObject_ = object.get();
    object->transform_ = t.get();
    object->components_.push_back(std::move(t));
    return object;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    World* world = World::Current();
    if (!world) {
        Log::Error("GameObject::Create with no world");
        return nullptr;
    }
    auto object = Make(std::move(name));
    // Taken before the move below empties object; from then on the parent or the scene owns it.
    GameObject* raw = object.get();
    raw->AttachTo(parent, std::move(object));
    return raw;
}

GameObject::~GameObject() = default;

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

// Expects a detached object, since it does not take it out of an earlier list. RefreshActive comes
// last because it reads parent_ or scene_.
void GameObject::AttachTo(GameObject* parent, std::shared_ptr<GameObject> self) {
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        World::Current()->active_->Add(std::move(self));
    }
    RefreshActive();
}

// The caller receives ownership and must keep it, or the object may die while its own method runs.
// The active state is left for the caller to refresh. Without parent or scene the result is empty.
std::shared_ptr<GameObject> GameObject::DetachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
        // Moved out first, so that erase drops an empty pointer and not this object.
        std::shared_ptr<GameObject> self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        return self;
    }
    return scene_ ? scene_->Remove(this) : nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ && (newParent || scene_)) return;
    // The climb starts at newParent itself, so an object cannot become its own parent either. A
    // cycle would leave the subtree owning itself, out of reach of any scene.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::Error("SetParent: '" + name + "' cannot become a child of its own descendant");
            return;
        }
    // World values and scene are read while the old parent is still in place; after the detach the
    // climb through parent_ would end at this object.
    glm::vec3 worldPos = transform_->position();
    glm::quat worldRot = transform_->rotation();
    glm::vec3 worldScale = transform_->lossyScale();
    Scene* keepScene = scene();
    auto self = DetachFromParent();
    if (!self) return;
    ++reparentCount_;
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else if (keepScene) {
        // An object moved to the root stays in the scene its tree was in, which need not be the
        // active one.
        keepScene->Add(std::move(self));
    } else {
        World::Current()->active_->Add(std::move(self));
    }
    if (worldPositionStays) {
        transform_->SetPosition(worldPos);
        transform_->SetRotation(worldRot);
        glm::vec3 parentScale = newParent ? newParent->transform_->lossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent of scale 4 gives local scale 0.5. The floor of 1e-6 keeps a
        // parent scale of zero from causing a division by zero.
        transform_->SetLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
    } else {
        // The same local values under another parent: a new world rotation and scale too.
        transform_->SetLocalScale(transform_->localScale());
    }
    RefreshActive();
}

int GameObject::GetSiblingIndex() const {
    // With neither parent nor scene, the object's own children_ serve as a list that cannot
    // contain it, so the result is 0.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list || list->empty()) return;
    int from = GetSiblingIndex();
    // An object is always in its parent's (or its scene's) list; moving slot 0 otherwise would
    // move a sibling instead.
    DV_ASSERT_MSG((*list)[static_cast<size_t>(from)].get() == this,
                  "object missing from its parent's children");
    // The index is the final position, counted after the removal: in A B C D, moving A to 2 first
    // leaves B C D, then gives B C A D. The clamp allows size - 1 at most, which is the end of the
    // shortened list and still valid for insert.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    auto self = std::move((*list)[static_cast<size_t>(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(self));
}

// Under an inactive parent this only records the wish; it takes effect when the parent becomes
// active.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActive();
}

void GameObject::RefreshActive() {
    // An object marked for destruction cannot come back on. A child also needs an active parent, a
    // root needs a scene.
    bool should =
        activeSelf_ && !IsMarkedForDestroy() && (parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
    // Ends the walk here when nothing changes, so the subtree below is not visited.
    if (should == activeInHierarchy_) return;
    if (should)
        Activate();
    else
        Deactivate();
}

void GameObject::Activate() {
    World* world = World::Current();
    // Set before the loops because children read it in RefreshActive. The loops test it again, so
    // a hook that switches this object off also stops the rest of the walk.
    activeInHierarchy_ = true;
    // Index loops: hooks may add components or children while we walk.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i)
        world->ActivateComponent(components_[i].get());
    for (size_t i = 0; i < children_.size() && activeInHierarchy_; ++i) children_[i]->RefreshActive();
}

void GameObject::Deactivate() {
    World* world = World::Current();
    // Cleared first, so that each child sees an inactive parent and switches itself off; children
    // that were already inactive return at once.
    activeInHierarchy_ = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        world->DeactivateComponent(c);
        world->tasks_.StopAll(c);
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before activation, so the component can already reach its object. On an
    // inactive object the component waits for Activate.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) World::Current()->ActivateComponent(raw);
}

// For "Panel/Button" the first pass matches "Panel" and leaves "Button"; the second finds no
// slash, matches the whole rest and empties path. The first child of a name wins, with no return
// to a later namesake. Inactive children count, and an empty path gives null.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : node->children_)
            if (child->name == part) {
                next = child.get();
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node == this ? nullptr : node);
}

namespace {
// Depth first, parent before children. An inactive node ends its branch, as nothing below it can
// be active.
GameObject* FindByName(GameObject* node, std::string_view name) {
    if (!node->activeInHierarchy()) return nullptr;
    if (node->name == name) return node;
    for (auto& child : node->children())
        if (GameObject* found = FindByName(child.get(), name)) return found;
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view path) {
    World* world = World::Current();
    if (!world || path.empty()) return nullptr;
    for (Scene* scene : {&world->activeScene(), &world->persistentScene()}) {
        for (auto& root : scene->roots()) {
            if (path.find('/') != std::string_view::npos) {
                size_t slash = path.find('/');
                if (root->name != path.substr(0, slash) || !root->activeInHierarchy()) continue;
                GameObject* found = root->FindChild(path.substr(slash + 1));
                // FindChild ignores the active state, so it is checked here; on a miss the search
                // goes on with the next root.
                if (found && found->activeInHierarchy()) return found;
            } else if (GameObject* found = FindByName(root.get(), path)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Called on a child, this moves the whole tree from its root.
void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    World* world = World::Current();
    if (!world || root->scene_ == &world->persistentScene() || !root->scene_) return;
    auto self = root->scene_->Remove(root);
    world->persistentScene().Add(std::move(self));
}

std::shared_ptr<GameObject> GameObject::CloneTree(CloneContext& context) const {
    auto copy = std::shared_ptr<GameObject>(new GameObject());
    copy->name = name;
    copy->tag = tag;
    copy->layer = layer;
    copy->activeSelf_ = activeSelf_;
    // Records original and copy as a pair, for RepointAll to look up.
    context.copies[this] = copy;
    for (auto& component : components_) {
        // AddComponent sets no cloner_ for a type without a copy constructor.
        if (!component->cloner_) {
            Log::Error("Instantiate: component of '" + name + "' cannot be copied; it is left out");
            continue;
        }
        auto c = component->cloner_(*component);
        c->gameObject_ = copy.get();
        if (component.get() == transform_) copy->transform_ = static_cast<Transform*>(c.get());
        context.copies[component.get()] = c;
        copy->components_.push_back(std::move(c));
    }
    copy->children_.reserve(children_.capacity());
    for (auto& child : children_) {
        auto c = child->CloneTree(context);
        c->parent_ = copy.get();
        copy->children_.push_back(std::move(c));
    }
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    if (!World::Current()) return nullptr;
    CloneContext context;
    // The previous context is put back after the copying, so a nested Instantiate does not disturb
    // the one around it.
    CloneContext* outer = CloneContext::active;
    CloneContext::active = &context;
    auto copy = original.CloneTree(context);
    CloneContext::active = outer;
    // Waits until the whole tree is copied, since a reference may lead to an object that is copied
    // later.
    context.RepointAll();
    GameObject* raw = copy.get();
    raw->AttachTo(parent, std::move(copy));
    return raw;
}

GameObject* GameObject::Instantiate(const GameObject& original, const glm::vec3& position,
                                    const glm::quat& rotation, GameObject* parent) {
    // Placed before activation so Awake/OnEnable already see the final placement.
    if (!World::Current()) return nullptr;
    CloneContext context;
    CloneContext* outer = CloneContext::active;
    CloneContext::active = &context;
    auto copy = original.CloneTree(context);
    CloneContext::active = outer;
    context.RepointAll();
    GameObject* raw = copy.get();
    bool wasActive = raw->activeSelf_;
    // Switched off so that AttachTo activates nothing. The placement follows the attachment
    // because it is meant in world space, under the final parent; SetActive then restores the
    // copied flag.
    raw->activeSelf_ = false;
    raw->AttachTo(parent, std::move(copy));
    raw->transform_->SetPosition(position);
    raw->transform_->SetRotation(rotation);
    raw->SetActive(wasActive);
    return raw;
}

}  // namespace engine
