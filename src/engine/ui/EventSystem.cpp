/*
 * Turns each frame's pointer state into calls on interface handlers. OnFrameStart reads Input and
 * runs Up, Down and Move as needed; Down raycasts and stores the press and drag targets, which
 * Move and Up then use until Up clears them. Handlers may switch things off or change the
 * hierarchy inside a callback, so stored targets are resolved again through Target::get() before
 * use. One PointerEventData is shared by all callbacks of a press, and its delta is measured from
 * the position of the previous event.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
EventSystem* currentSystem = nullptr;
}

EventSystem::EventSystem() {
    currentSystem = this;
}

EventSystem::~EventSystem() {
    // A newer system may have taken the place already and must keep it.
    if (currentSystem == this) currentSystem = nullptr;
}

EventSystem* EventSystem::current() {
    return currentSystem;
}

void EventSystem::OnWorldDestroyed() {
    press_ = {};
    drag_ = {};
    selected_.reset();
    selectedHandler_ = nullptr;
    // A button still held sends nothing more until the next press. data_ and pressCancelled_ can
    // stay as they are, since Down resets both.
    pointerDown_ = false;
}

// The handler is a plain pointer into the component, so it may be used only after the component is
// known to exist and to be active.
PointerHandler* EventSystem::Target::get() const {
    Component* c = component.get();
    return c && c->isActiveAndEnabled() ? handler : nullptr;
}

GameObject* EventSystem::pressedObject() const {
    Component* c = press_.component.get();
    return c ? c->gameObject() : nullptr;
}

// Depth-first search from front to back. The state is passed by value, so what a group changes
// reaches its own subtree and not its siblings.
Graphic* EventSystem::HitIn(GameObject* object, glm::vec2 screen, CanvasGroup::State state) {
    if (!object->activeInHierarchy()) return nullptr;
    if (auto* group = object->GetComponent<CanvasGroup>(); group && group->enabled())
        state = group->Apply(state);
    // A point outside the mask rules out the whole subtree, this object's own graphics included.
    if (auto* mask = object->GetComponent<RectMask2D>(); mask && mask->enabled())
        if (auto* rt = object->GetComponent<RectTransform>(); rt && !rt->ContainsScreenPoint(screen))
            return nullptr;
    const auto& children = object->children();
    for (size_t i = children.size(); i-- > 0;)
        if (Graphic* hit = HitIn(children[i].get(), screen, state)) return hit;
    // Tested after the children, because each child works out its own state and may hold a group
    // of its own.
    if (!state.blocksRaycasts) return nullptr;
    const auto& components = object->components();
    for (size_t i = components.size(); i-- > 0;) {
        auto* g = ComponentCast<Graphic>(components[i].get());
        if (g && g->raycastTarget && g->isActiveAndEnabled() && g->Raycast(screen)) return g;
    }
    return nullptr;
}

Graphic* EventSystem::Raycast(glm::vec2 screen) {
    const auto& canvases = Canvas::SortedCanvases();
    for (size_t i = canvases.size(); i-- > 0;)
        if (Graphic* hit = HitIn(canvases[i]->gameObject(), screen, CanvasGroup::State{})) return hit;
    return nullptr;
}

// Disabled handlers are skipped and the climb goes on, so a switched-off button lets its parent
// take the press.
EventSystem::Target EventSystem::FindHandler(GameObject* from, bool drag) {
    for (GameObject* o = from; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* h = ComponentCast<PointerHandler>(c.get());
            if (!h || !c->isActiveAndEnabled()) continue;
            if (drag ? h->HandlesDrag() : h->HandlesPress()) return Target{Ref<Component>(c.get()), h};
        }
    }
    return {};
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.get() == object) return;
    // The old handler is used only while its object still exists.
    PointerHandler* old = selected_ ? selectedHandler_ : nullptr;
    selected_ = object;
    selectedHandler_ = nullptr;
    if (object)
        for (const auto& c : object->components())
            if (auto* h = ComponentCast<PointerHandler>(c.get()); h && h->HandlesPress()) {
                selectedHandler_ = h;
                break;
            }
    // Both fields already hold the new selection here, so a handler that asks for the selected
    // object in OnDeselect gets the new one.
    if (old) old->OnDeselect();
    if (selectedHandler_) selectedHandler_->OnSelect();
}

void EventSystem::Select(const Target& pressed) {
    Component* c = pressed.component.get();
    SetSelectedGameObject(c ? c->gameObject() : nullptr);
}

void EventSystem::Down(glm::vec2 position) {
    pointerDown_ = true;
    pressCancelled_ = false;
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = position;
    Graphic* hit = Raycast(position);
    GameObject* over = hit ? hit->gameObject() : nullptr;
    press_ = over ? FindHandler(over, false) : Target{};
    drag_ = over ? FindHandler(over, true) : Target{};
    // An empty target clears the selection, so a press beside all handlers deselects.
    Select(press_);
    if (PointerHandler* h = press_.get()) h->OnPointerDown(data_);
}

void EventSystem::Move(glm::vec2 position) {
    data_.delta = position - data_.position;
    data_.position = position;
    PointerHandler* drag = drag_.get();
    if (!data_.dragging && drag) {
        // At 320 dpi the default 10 becomes 20 pixels. Squares are compared below: a move of (12,
        // 16) gives 400 and starts the drag.
        const float threshold = pixelDragThreshold * std::max(Screen::dpi, 1.0f) / 160.0f;
        const glm::vec2 moved = position - data_.pressPosition;
        if (moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            data_.dragging = true;
            drag->OnBeginDrag(data_);
            // A drag taken by another handler (a list around a button) ends the press without a click.
            PointerHandler* press = press_.get();
            // When one handler takes both press and drag, the press goes on and Up can still send
            // a click after the drag.
            if (press && press != drag) {
                press->OnPointerUp(data_);
                pressCancelled_ = true;
            }
        }
    }
    // The move that crosses the threshold is also sent as the first OnDrag, so its distance is not
    // lost.
    if (data_.dragging && data_.delta != glm::vec2(0.0f))
        if (PointerHandler* d = drag_.get()) d->OnDrag(data_);
}

void EventSystem::Up(glm::vec2 position) {
    data_.delta = position - data_.position;
    data_.position = position;
    PointerHandler* press = pressCancelled_ ? nullptr : press_.get();
    if (press) {
        press->OnPointerUp(data_);
        // The raycast comes after OnPointerUp, so it sees whatever that call changed. Released
        // over another handler, the press ends without a click.
        Graphic* hit = Raycast(position);
        Target over = hit ? FindHandler(hit->gameObject(), false) : Target{};
        if (over.handler == press && over.component.get() == press_.component.get()) {
            PointerHandler* again = press_.get();  // OnPointerUp may have switched it off
            if (again) again->OnPointerClick(data_);
        }
    }
    if (data_.dragging)
        if (PointerHandler* d = drag_.get()) d->OnEndDrag(data_);
    data_.dragging = false;
    press_ = {};
    drag_ = {};
    pointerDown_ = false;
}

void EventSystem::OnFrameStart() {
    Canvas::ForceUpdateCanvases();
    const glm::vec2 position = Input::mousePosition();
    const bool down = Input::GetMouseButtonDown(), up = Input::GetMouseButtonUp(),
               held = Input::GetMouseButton();
    // Several pointer events can arrive within one frame: a release that ends the running press,
    // a new press, and a release of that new press (a quick tap).
    if (up && pointerDown_) Up(position);
    if (down) {
        Down(position);
        // When both edges fall in one frame, held tells their order: still held means the release
        // belonged to the earlier press, so the new one goes on; not held means the new press has
        // ended too.
        if (up && !held) Up(position);
    }
    if (pointerDown_) {
        // Also ends a press whose release was never reported as an edge.
        if (!held) {
            Up(position);
            return;
        }
        Move(position);
        if (!pressCancelled_)
            if (PointerHandler* h = press_.get()) h->OnPointerHeld(data_);
    }
}

}  // namespace engine
