#pragma once

namespace engine {

class GameObject;
class Component;

// A service the frame loop drives (physics, HTTP polling, the interface's event routing,
// the renderer). World::AddSystem registers one; the World never owns it.
// Frame order: [fixed steps: components' FixedUpdate, then OnFixedStep, then fixed-step tasks]
//              input, OnFrameStart, Update, tasks and named calls, LateUpdate,
//              destruction of marked objects, OnFrameEnd (rendering).
class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
    virtual void OnFrameStart() {}
    virtual void OnFrameEnd() {}
    // Called just before an object or a component is really destroyed (end of frame).
    virtual void OnObjectDestroyed(GameObject& /*object*/) {}
    virtual void OnComponentDestroyed(Component& /*component*/) {}
    // Called once when the world ends, after its scenes are cleared; the world forgets the
    // system first, so the system may delete itself here.
    virtual void OnWorldDestroyed() {}
};

}  // namespace engine
