#pragma once
#include <glm/glm.hpp>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Component;
class GameObject;
class Graphic;

// Routes the pointer (mouse or touch, both through engine::Input) to the interface, once per
// frame before Update. The target is the top-most raycast graphic under the pointer: canvases
// by sort order, then hierarchy order within a canvas (later siblings and children on top).
// A press goes to the first press handler at or above it, a drag to the first drag handler
// (scroll views, sliders) once the pointer has moved past the drag threshold; a click is a
// press and release on the same handler. A graphic without a handler still swallows the
// pointer, so dialogs block what lies behind them.
//
// Add it to the world (World::AddSystem); the most recent one is EventSystem::current().
class EventSystem final : public WorldSystem {
  public:
    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* current();

    // Movement in pixels before a press turns into a drag (scaled with Screen::dpi from 160).
    float pixelDragThreshold = 10.0f;

    void OnFrameStart() override;
    void OnWorldDestroyed() override;

    // The top-most raycast target at a screen point, or null.
    Graphic* Raycast(glm::vec2 screen);
    bool IsPointerOverUI() { return Raycast(Input::mousePosition()) != nullptr; }
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object);
    // The object of the handler holding the current press (null when none).
    GameObject* pressedObject() const;
    // The platform back key of this frame; left for the page or dialog in front to act on.
    static bool BackKeyDown() { return Input::backKeyDown(); }

  private:
    struct Target {
        Ref<Component> component;
        PointerHandler* handler = nullptr;
        PointerHandler* get() const;
    };
    Graphic* HitIn(GameObject* object, glm::vec2 screen, CanvasGroup::State state);
    static Target FindHandler(GameObject* from, bool drag);
    void Down(glm::vec2 position);
    void Move(glm::vec2 position);
    void Up(glm::vec2 position);
    void Select(const Target& pressed);

    Target press_, drag_;
    Ref<GameObject> selected_;
    PointerHandler* selectedHandler_ = nullptr;
    PointerEventData data_;
    bool pointerDown_ = false;
    bool pressCancelled_ = false;
};

}  // namespace engine
