#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips everything below its object to its rectangle, for drawing and for the pointer (scroll
// view viewports). Nested masks intersect.
class RectMask2D final : public Component {};

}  // namespace engine
