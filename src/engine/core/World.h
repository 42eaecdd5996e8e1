#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TaskRunner.h"

namespace engine {

class Component;
class Object;
class GameObject;
class WorldSystem;

// The frame loop and owner of the loaded scenes. One world is current at a time; objects made
// with GameObject::Create land in its active scene.
//
// Step(dt), dt being the unscaled frame time:
//  1. fixed steps while the accumulator holds fixedDeltaTime (at most 8 per frame): pending
//     Starts, every FixedUpdate, the systems' OnFixedStep (physics and its callbacks), then the
//     tasks waiting for a fixed step;
//  2. the queued input becomes this frame's state; systems' OnFrameStart (UI routing, HTTP);
//  3. pending Starts, then Update of every active, enabled component;
//  4. resumed tasks, then due named calls in due-time order;
//  5. LateUpdate; objects marked for destruction are destroyed; a requested scene load happens;
//  6. systems' OnFrameEnd (rendering).
class World {
  public:
    struct Options {
        bool headless = true;
        uint32_t seed = 0;  // 0: keep the generator's state
    };
    World();
    explicit World(Options options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    void Step(float dt);
    // Steps until the game clock has advanced by `seconds` (or the frame limit is reached).
    void RunFor(float seconds, float dt = 1.0f / 60.0f);
    void RunFrames(int frames, float dt = 1.0f / 60.0f);
    bool headless() const { return options_.headless; }

    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterScene(std::string name, SceneBuilder builder);
    // Replaces the active scene at the end of the frame; roots kept with DontDestroyOnLoad stay.
    bool LoadScene(std::string_view name);
    // Loads immediately (for start-up and tests, outside Step).
    bool LoadSceneNow(std::string_view name);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }

    void AddSystem(WorldSystem* system);
    void RemoveSystem(WorldSystem* system);

    Scheduler& scheduler() { return scheduler_; }
    TaskRunner& tasks() { return tasks_; }
    size_t liveComponentCount() const { return update_.size(); }
    // Set by a quit request; drivers end their loop.
    bool quitRequested = false;

  private:
    friend class Component;
    friend class GameObject;
    friend class Object;
    // Components receiving one per-step hook, in the order they were enabled. Removal leaves a
    // hole (the component remembers its slot), filled in when no iteration runs.
    struct Registry {
        int which;  // index into Component::slots_
        std::vector<Component*> items;
        size_t holes = 0;
        void Add(Component* c);
        void Remove(Component* c);
        void Compact();
        size_t size() const { return items.size() - holes; }
    };
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void Register(Component* c);
    void Unregister(Component* c);
    void QueueStart(Component* c);
    void RunPendingStarts();
    void FixedStep();
    void RunRegistry(Registry& registry, void (Component::*hook)());
    void MarkForDestroy(Object* object);
    void DestroyMarked();
    void DestroyNow(Object* object);
    void DestroyObjectTree(GameObject* object);
    void DestroyComponent(Component* component);
    void RunDelayedDestroys();
    void ApplySceneLoad();
    void ClearScene(Scene& scene);

    Options options_;
    World* previous_ = nullptr;
    Scene persistent_{"DontDestroyOnLoad"};
    std::unique_ptr<Scene> active_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::string pendingScene_;
    Registry fixed_{0, {}, 0}, update_{1, {}, 0}, late_{2, {}, 0};
    std::vector<Component*> pendingStart_;
    std::vector<std::weak_ptr<Object>> toDestroy_;
    std::vector<std::weak_ptr<Object>> destroying_;  // DestroyMarked's batch
    std::vector<std::pair<double, std::weak_ptr<Object>>> delayedDestroy_;
    std::vector<WorldSystem*> systems_;
    Scheduler scheduler_;
    TaskRunner tasks_;
    int iterating_ = 0;
    double gameTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    bool tearingDown_ = false;
};

}  // namespace engine
