#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldSystem.h"

namespace engine {
namespace {
// The world most recently made current. A new world keeps the one it displaces in previous_, so
// worlds can nest.
World* current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

World::World() : World(Options{}) {}

World::World(Options options)
    : options_(options), previous_(current), active_(std::make_unique<Scene>("Untitled")) {
    current = this;
    Time::time = Time::deltaTime = Time::unscaledTime = Time::unscaledDeltaTime = Time::fixedTime = 0.0f;
    Time::fixedDeltaTime = 0.02f;
    Time::timeScale = 1.0f;
    Time::realtimeSinceStartup = 0.0;
    Time::frameCount = 0;
    Time::inFixedTimeStep = false;
    Input::Reset();
    if (options_.seed != 0) Random::InitState(options_.seed);
    pendingStart_.reserve(1024);
    toDestroy_.reserve(256);
    destroying_.reserve(256);
    for (Registry* r : {&fixed_, &update_, &late_}) r->items.reserve(1024);
}

World::~World() {
    tearingDown_ = true;
    World* outer = current;
    // Hooks run by the clearing below may ask for Current(), so this world is made current even if
    // another one is at that moment.
    current = this;
    ClearScene(*active_);
    ClearScene(persistent_);
    tasks_.Clear();
    scheduler_.Clear();
    // The list is emptied before the callbacks, so a system that calls RemoveSystem or deletes
    // itself in OnWorldDestroyed does not disturb this loop.
    auto systems = std::move(systems_);
    systems_.clear();
    for (WorldSystem* system : systems) system->OnWorldDestroyed();
    // Falls back to previous_ only if this world was the current one; otherwise the world that was
    // current stays so.
    current = (outer == this) ? previous_ : outer;
}

World* World::Current() {
    return current;
}

// --- registries ----------------------------------------------------------------

void World::Registry::Add(Component* c) {
    // The slot makes Remove a direct lookup instead of a search; Compact has to keep it up to
    // date.
    c->slots_[which] = static_cast<uint32_t>(items.size());
    items.push_back(c);
}

void World::Registry::Remove(Component* c) {
    uint32_t slot = c->slots_[which];
    // The check makes a stale slot or a second removal harmless: the entry must still hold this
    // very component.
    if (slot < items.size() && items[slot] == c) {
        items[slot] = nullptr;
        ++holes;
    }
}

void World::Registry::Compact() {
    if (holes == 0) return;
    size_t out = 0;
    for (Component* c : items)
        if (c) {
            // Survivors keep their order. With items A, null, C, the component C moves from slot 2
            // to slot 1 and the list shrinks to two.
            c->slots_[which] = static_cast<uint32_t>(out);
            items[out++] = c;
        }
    items.resize(out);
    holes = 0;
}

void World::Register(Component* c) {
    if (c->hooks_ & Component::kFixedUpdate) fixed_.Add(c);
    if (c->hooks_ & Component::kUpdate) update_.Add(c);
    if (c->hooks_ & Component::kLateUpdate) late_.Add(c);
}

void World::Unregister(Component* c) {
    if (c->hooks_ & Component::kFixedUpdate) fixed_.Remove(c);
    if (c->hooks_ & Component::kUpdate) update_.Remove(c);
    if (c->hooks_ & Component::kLateUpdate) late_.Remove(c);
    // Compacting during a pass would shift entries under RunRegistry's index, so its outermost
    // call does it at the end instead.
    if (iterating_ == 0)
        for (Registry* r : {&fixed_, &update_, &late_}) r->Compact();
}

void World::ActivateComponent(Component* c) {
    if (!c->awoken_) {
        // Set before the call, so an activation triggered from inside Awake does not run Awake
        // again.
        c->awoken_ = true;
        c->Awake();
        // Awake may have switched the object off or disabled the component.
        if (!c->gameObject_->activeInHierarchy()) return;
    }
    if (!c->enabled_ || c->registered_) return;
    c->registered_ = true;
    Register(c);
    c->OnEnable();
    // OnEnable may have disabled the component again, hence the second look at registered_.
    if (!c->started_ && c->registered_) QueueStart(c);
}

// A queued Start stays in the list. RunPendingStarts drops it while the component is unregistered,
// and a later activation queues it anew because started_ is still false.
void World::DeactivateComponent(Component* c) {
    if (!c->registered_) return;
    c->registered_ = false;
    Unregister(c);
    c->OnDisable();
}

void World::QueueStart(Component* c) {
    if (c->startQueued_) return;
    c->startQueued_ = true;
    pendingStart_.push_back(c);
}

void World::RunPendingStarts() {
    // The size is read on each turn, so components activated by a Start get their own Start in
    // this same pass. Null entries come from DestroyComponent.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        c->startQueued_ = false;
        if (c->registered_ && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
    pendingStart_.clear();
}

void World::RunRegistry(Registry& registry, void (Component::*hook)()) {
    ++iterating_;
    size_t n = registry.items.size();  // components enabled during the pass start next time
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry.items[i];
        // A component enabled earlier in the frame, after the last RunPendingStarts, is registered
        // but not started; it is skipped here so that no step hook precedes its Start.
        if (c && c->registered_ && c->started_) (c->*hook)();
    }
    --iterating_;
    if (iterating_ == 0) registry.Compact();
}

// --- the frame -----------------------------------------------------------------

void World::FixedStep() {
    RunPendingStarts();
    RunRegistry(fixed_, &Component::FixedUpdate);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFixedStep(Time::fixedDeltaTime);
    tasks_.ResumeFixed();
}

void World::Step(float dt) {
    if (!(dt >= 0.0f)) dt = 0.0f;
    ++Time::frameCount;
    unscaledTime_ += dt;
    Time::unscaledDeltaTime = dt;
    Time::unscaledTime = static_cast<float>(unscaledTime_);
    Time::realtimeSinceStartup = unscaledTime_;
    float scale = std::max(0.0f, Time::timeScale);
    double scaled = static_cast<double>(std::min(dt, Time::maximumDeltaTime)) * scale;
    gameTime_ += scaled;

    // 1. Fixed steps catch the physics clock up with the game clock.
    const double fixedDt = Time::fixedDeltaTime;
    int steps = 0;
    Time::inFixedTimeStep = true;
    Time::deltaTime = Time::fixedDeltaTime;
    while (fixedTime_ + fixedDt <= gameTime_ + 1e-9 && steps < kMaxFixedStepsPerFrame) {
        fixedTime_ += fixedDt;
        ++steps;
        Time::fixedTime = static_cast<float>(fixedTime_);
        Time::time = Time::fixedTime;
        FixedStep();
    }
    // A frame too long to catch up with drops the backlog instead of spiralling.
    if (fixedTime_ + fixedDt <= gameTime_)
        fixedTime_ = gameTime_ - std::fmod(gameTime_ - fixedTime_, fixedDt);
    Time::inFixedTimeStep = false;
    Time::time = static_cast<float>(gameTime_);
    Time::deltaTime = static_cast<float>(scaled);

    // 2. Input.
    Input::BeginFrame();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameStart();

    // 3. Update.
    RunPendingStarts();
    RunRegistry(update_, &Component::Update);

    // 4. Tasks, then named calls.
    tasks_.ResumeFrame();
    scheduler_.RunDue(gameTime_);

    // 5. LateUpdate, destruction, scene change.
    RunRegistry(late_, &Component::LateUpdate);
    RunDelayedDestroys();
    DestroyMarked();
    ApplySceneLoad();

    // 6. Render.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameEnd();
}

void World::RunFor(float seconds, float dt) {
    double end = gameTime_ + seconds;
    // Bounded: a stopped clock (time scale 0) must not hang the caller.
    long maxFrames = static_cast<long>(std::ceil(seconds / std::max(dt, 1e-4f))) * 4 + 8;
    // For 2 seconds at dt 0.5 the limit is 4 * 4 + 8 = 24 frames, which leaves room for a slowed
    // clock.
    for (long i = 0; i < maxFrames && gameTime_ + 1e-9 < end; ++i) Step(dt);
}

void World::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

// --- scenes ---------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

// Only records the request, so a later call in the same frame replaces an earlier one. An unknown
// name leaves an earlier request in place.
bool World::LoadScene(std::string_view name) {
    if (builders_.find(name) == builders_.end()) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "'");
        return false;
    }
    pendingScene_ = std::string(name);
    return true;
}

bool World::LoadSceneNow(std::string_view name) {
    if (!LoadScene(name)) return false;
    ApplySceneLoad();
    return true;
}

void World::ApplySceneLoad() {
    if (pendingScene_.empty()) return;
    // The request is taken out first, so a LoadScene made by a destroy hook or by the builder is
    // kept for the next call.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    ClearScene(*active_);
    // The new scene becomes active before its builder runs, so objects the builder creates land in
    // it.
    active_ = std::make_unique<Scene>(name);
    auto it = builders_.find(name);
    if (it != builders_.end()) it->second(*active_);
}

void World::ClearScene(Scene& scene) {
    // Copy: destroying removes roots from the scene's list.
    auto roots = scene.roots_;
    for (auto& root : roots) DestroyNow(root.get());
}

// --- destruction ------------------------------------------------------------------

void World::MarkForDestroy(Object* object) {
    // The flag keeps an object from being listed twice; the weak pointer lets it disappear earlier
    // without leaving a dangling entry.
    if (object->markedForDestroy_) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroy: a Transform cannot be destroyed; destroy its object instead");
        return;
    }
    object->markedForDestroy_ = true;
    toDestroy_.push_back(object->weak_from_this());
}

void World::RunDelayedDestroys() {
    if (delayedDestroy_.empty()) return;
    for (auto& [due, weak] : delayedDestroy_)
        if (due <= gameTime_)
            if (auto target = weak.lock()) MarkForDestroy(target.get());
    // Drops the entries just handled and also those whose object is already gone, whatever their
    // due time.
    delayedDestroy_.erase(std::remove_if(delayedDestroy_.begin(), delayedDestroy_.end(),
                                         [&](auto& e) { return e.first <= gameTime_ || e.second.expired(); }),
                          delayedDestroy_.end());
}

void World::DestroyMarked() {
    // Destroy hooks may mark more objects: loop until the list stays empty.
    // The two lists trade places, so both keep their room from frame to frame.
    for (int round = 0; round < 16 && !toDestroy_.empty(); ++round) {
        destroying_.clear();
        std::swap(destroying_, toDestroy_);
        for (auto& weak : destroying_)
            if (auto target = weak.lock()) DestroyNow(target.get());
    }
    destroying_.clear();
}

void World::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectTree(go);
        go->DetachFromParent();  // the last owner lets go: every Ref to it now reads as missing
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) return;
        GameObject* owner = c->gameObject_;
        DestroyComponent(c);
        if (owner) {
            auto& list = owner->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }),
                       list.end());
        }
    }
}

void World::DestroyObjectTree(GameObject* object) {
    auto keep = object->shared_from_this();  // alive until the end of this function
    object->markedForDestroy_ = true;
    // Deactivation comes first, while the children and components are still in place.
    if (object->activeInHierarchy_) object->Deactivate();
    // Children go before the object's own components, so systems hear of the deepest objects
    // first.
    for (size_t i = 0; i < object->children_.size(); ++i) DestroyObjectTree(object->children_[i].get());
    for (auto& c : object->components_) DestroyComponent(c.get());
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnObjectDestroyed(*object);
}

void World::DestroyComponent(Component* c) {
    c->markedForDestroy_ = true;
    DeactivateComponent(c);
    // Follows OnDisable, so tasks and named calls started there are stopped as well.
    tasks_.StopAll(c);
    scheduler_.Cancel(c);
    if (c->startQueued_) {
        // Overwritten rather than erased, because RunPendingStarts may be walking this list by
        // index.
        std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
        c->startQueued_ = false;
    }
    // A component that never ran Awake gets no OnDestroy, and clearing the flag prevents a second
    // one.
    if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnComponentDestroyed(*c);
}

// --- systems -----------------------------------------------------------------------

void World::AddSystem(WorldSystem* system) {
    if (system && std::find(systems_.begin(), systems_.end(), system) == systems_.end())
        systems_.push_back(system);
}

void World::RemoveSystem(WorldSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

}  // namespace engine
