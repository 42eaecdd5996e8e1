/*
 * Handles a click on a list entry in two steps: the entry's code goes to a receiver on the main
 * camera, then the entry takes its front state. Opening and closing run the same three helpers
 * with opposite values, so a change to one usually needs its counterpart in the other. The helpers
 * rely on child order: child 0 is the model, child 1 carries the rotator.
 */
#include "meta/ChangeImageClick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "meta/CodeMessageReceiver.h"

namespace Korvane::Dashvale {
namespace {

void SetLayerTree(engine::GameObject& object, int layer) {
    object.layer = layer;
    for (const auto& child : object.children()) SetLayerTree(*child, layer);
}

engine::GameObject* ChildAt(engine::GameObject& object, size_t index) {
    const auto& children = object.children();
    return index < children.size() ? children[index].get() : nullptr;
}

// Offers the message to the camera's components in order and stops at the first that accepts it,
// so later receivers never see it.
bool SendToMainCamera(std::string_view name, std::string_view code) {
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    if (!camera) return false;
    for (const auto& component : camera->components())
        if (auto* receiver = dynamic_cast<CodeMessageReceiver*>(component.get());
            receiver && receiver->ReceiveCodeMessage(name, code))
            return true;
    return false;
}

}  // namespace

void ChangeImageClick::ButtonClick(std::string_view nameFunction) {
    if (!SendToMainCamera(nameFunction, codeObject))
        engine::Log::Warning("ChangeImageClick: nothing on the main camera takes \"" +
                             std::string(nameFunction) + "\"");
    // Runs after the message, accepted or not, so a CloseImageFront the receiver calls on this
    // entry is undone here.
    OpenImageFront();
}

void ChangeImageClick::OpenImageFront() {
    SetLook(spriteFrontButton, colorFontButton);
    SetModelLayer(kFrontLayer);
    CallOnRotator("StartRotate");
}

void ChangeImageClick::CloseImageFront() {
    SetLook(spriteOriginButton, colorOriginButton);
    SetModelLayer(kHiddenLayer);
    CallOnRotator("StopRotate");
}

void ChangeImageClick::SetLook(const engine::Sprite& sprite, glm::vec4 color) {
    if (auto* image = GetComponent<engine::Image>()) {
        image->sprite = sprite;
        image->color = color;
    }
}

void ChangeImageClick::SetModelLayer(const char* layerName) {
    // The whole subtree changes layer, not just the model's root.
    if (engine::GameObject* model = ChildAt(*gameObject(), 0))
        SetLayerTree(*model, engine::LayerMask::NameToLayer(layerName));
}

void ChangeImageClick::CallOnRotator(std::string_view method) {
    engine::GameObject* second = ChildAt(*gameObject(), 1);
    if (!second) return;
    // Every component with a method of that name is called, not only the first.
    for (const auto& component : second->components())
        if (component->HasMethod(method)) component->CallMethod(method);
}

}  // namespace Korvane::Dashvale
