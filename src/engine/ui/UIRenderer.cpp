/*
 * Draws canvases through a Renderer2D, either as an overlay of a Renderer or with a 2D renderer of
 * its own when a world frame ends. Both entry points lead to DrawCanvases, which gives every
 * canvas a fresh context and walks its tree depth first.
 */
#include "engine/ui/UIRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

UIRenderer::UIRenderer(Renderer& renderer) : renderer_(&renderer) {
    renderer.AddOverlay(this);
}

UIRenderer::UIRenderer(World& world) : world_(&world), own_(std::make_unique<Renderer2D>()) {
    world.AddSystem(this);
}

UIRenderer::~UIRenderer() {
    // A constructor sets just one of these pointers. OnWorldDestroyed nulls world_, so a world
    // that went first is not called here.
    if (renderer_) renderer_->RemoveOverlay(this);
    if (world_) world_->RemoveSystem(this);
}

void UIRenderer::OnFrameEnd() {
    if (!own_) return;
    own_->Begin(Screen::width, Screen::height);
    DrawCanvases(*own_);
    own_->End();
}

void UIRenderer::DrawOverlay(Renderer2D& renderer2D, int, int) {
    DrawCanvases(renderer2D);
}

void UIRenderer::DrawCanvases(Renderer2D& renderer2D) {
    Canvas::ForceUpdateCanvases();
    for (Canvas* canvas : Canvas::SortedCanvases()) {
        UIDrawContext context;
        context.renderer = &renderer2D;
        context.canvasScale = canvas->scaleFactor();
        DrawTree(canvas->gameObject(), context, CanvasGroup::State{});
    }
}

// The group state is passed by value, so a group fades its own subtree and not its siblings.
void UIRenderer::DrawTree(GameObject* object, UIDrawContext& context, CanvasGroup::State state) {
    if (!object->activeInHierarchy()) return;
    if (auto* group = object->GetComponent<CanvasGroup>(); group && group->enabled())
        state = group->Apply(state);
    if (state.alpha <= 0.0f) return;  // invisible subtree: nothing to draw
    RectTransform* maskRect = nullptr;
    if (auto* mask = object->GetComponent<RectMask2D>(); mask && mask->enabled())
        maskRect = object->GetComponent<RectTransform>();
    if (maskRect) context.renderer->PushClipRect(maskRect->screenRect());
    // The context is shared by the whole walk, so alpha is set again for each object before its
    // graphics draw.
    context.alpha = state.alpha;
    for (const auto& c : object->components()) {
        auto* g = ComponentCast<Graphic>(c.get());
        if (g && g->isActiveAndEnabled()) g->Draw(context);
    }
    for (const auto& child : object->children()) DrawTree(child.get(), context, state);
    // Popped after the children, so the mask clips the whole subtree. The early returns come
    // before the push, which keeps the clip stack balanced.
    if (maskRect) context.renderer->PopClipRect();
}

}  // namespace engine
