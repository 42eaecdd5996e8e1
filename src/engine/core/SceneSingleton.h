#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// Base of scene components that keep exactly one instance. The first one created becomes
// Instance, is kept across scene loads and runs _OnCreated; any later one destroys its whole
// object at creation and does nothing else.
template <class T>
class SceneSingleton : public Component {
  public:
    static inline T* Instance = nullptr;

    void Awake() override {
        if (Instance) {
            isDuplicate_ = true;
            Object::Destroy(gameObject());
            return;
        }
        Instance = static_cast<T*>(this);
        gameObject()->DontDestroyOnLoad();
        _OnCreated();
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

  protected:
    virtual void _OnCreated() {}
    bool isDuplicate() const { return isDuplicate_; }

  private:
    bool isDuplicate_ = false;
};

}  // namespace engine
