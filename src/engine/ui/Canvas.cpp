/*
 * Computes how canvas units map to screen pixels and keeps the process-wide list of enabled
 * canvases. OnEnable adds a canvas to the registry with a fresh serial; OnDisable and the
 * destructor take it out. SortedCanvases filters that registry down to root canvases and orders
 * them, and ForceUpdateCanvases rebuilds layouts in that order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}
std::vector<Canvas*>& Sorted() {
    static std::vector<Canvas*> sorted;
    return sorted;
}
uint64_t nextSerial = 1;

}  // namespace

Canvas::~Canvas() {
    Unregister();
}

float Canvas::scaleFactor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    // The lower bounds of 1 keep the ratios below free of division by zero and log2 of zero.
    const float sw = static_cast<float>(std::max(Screen::width, 1));
    const float sh = static_cast<float>(std::max(Screen::height, 1));
    const float rw = std::max(referenceResolution.x, 1.0f), rh = std::max(referenceResolution.y, 1.0f);
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            // A 1080 x 2400 screen gives min(2.25, 3) = 2.25, so the canvas is 480 units wide and
            // about 1067 high.
            return std::min(sw / rw, sh / rh);
        case ScreenMatchMode::Shrink:
            return std::max(sw / rw, sh / rh);
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // Blending logarithms treats doubling and halving as opposites: ratios 2 and 0.5 at m
            // = 0.5 give 1, where a plain average would give 1.25.
            const float logWeighted = std::log2(sw / rw) * (1.0f - m) + std::log2(sh / rh) * m;
            return std::exp2(logWeighted);
        }
    }
    return 1.0f;
}

glm::vec2 Canvas::size() const {
    return glm::vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)) / scaleFactor();
}

bool Canvas::isRootCanvas() const {
    // Any Canvas on an ancestor counts, enabled or not.
    for (const GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

RectTransform::Placement Canvas::rootPlacement() const {
    RectTransform::Placement p;
    const float k = scaleFactor();
    p.scale = glm::vec2(k);
    p.size = size();
    return p;
}

void Canvas::OnEnable() {
    if (registered_) return;
    registered_ = true;
    // Enabling again takes a new serial, which moves the canvas behind its equals in sortingOrder.
    serial_ = nextSerial++;
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    Unregister();
}

void Canvas::Unregister() {
    if (!registered_) return;
    registered_ = false;
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    auto& sorted = Sorted();
    sorted.erase(std::remove(sorted.begin(), sorted.end(), this), sorted.end());
}

// Callers share one list: the next call clears and refills it, and disabling a canvas erases its
// entry.
const std::vector<Canvas*>& Canvas::SortedCanvases() {
    auto& sorted = Sorted();
    sorted.clear();
    for (Canvas* c : Registry())
        if (c->isRootCanvas()) sorted.push_back(c);
    // Insertion sort: stable, allocation-free, and the list is short and nearly always sorted.
    for (size_t i = 1; i < sorted.size(); ++i) {
        Canvas* c = sorted[i];
        size_t j = i;
        while (j > 0 &&
               (sorted[j - 1]->sortingOrder > c->sortingOrder ||
                (sorted[j - 1]->sortingOrder == c->sortingOrder && sorted[j - 1]->serial_ > c->serial_))) {
            sorted[j] = sorted[j - 1];
            --j;
        }
        sorted[j] = c;
    }
    return sorted;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : SortedCanvases()) LayoutRebuilder::Rebuild(c->gameObject());
}

}  // namespace engine
