#pragma once

namespace engine {

class Renderer2D;

// What a graphic needs while its canvas is drawn: the 2D renderer (null in headless runs:
// graphics still refresh their caches), the alpha of the canvas groups above it and the
// canvas' pixels per unit.
struct UIDrawContext {
    Renderer2D* renderer = nullptr;
    float alpha = 1.0f;
    float canvasScale = 1.0f;
};

}  // namespace engine
