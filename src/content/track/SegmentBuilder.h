#pragma once
#include <vector>

#include "content/track/TrackLayout.h"

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

class CreatePoolTerrains;

// Turns the track data into segment templates: ground, rails, kerbs and roadside blocks in the
// theme's colours; every layout object as a box model with its colliders and its
// BarrierInformation or ItemInformation; coin groups of small gold discs. The templates are
// what the pool builder copies, so nothing here runs during play.
class SegmentBuilder {
  public:
    SegmentBuilder() = delete;

    // Builds every segment of `layout` under `holder` (a hidden root), and fills the pool
    // builder's template list and the themes' code lists by theme index. False when the layout
    // holds no theme (the caller then falls back to stand-in content).
    static bool Fill(CreatePoolTerrains& pool, engine::GameObject& holder, const TrackLayout& layout);
    // One template, as a child of `parent`.
    static engine::GameObject* Build(const TrackSegment& segment, const TrackTheme::Palette& palette,
                                     engine::GameObject* parent);
    // Theme numbers by kind, for the track controller.
    static std::vector<int> NormalThemes(const TrackLayout& layout);
    static std::vector<int> BonusThemes(const TrackLayout& layout);
};

}  // namespace Korvane::Dashvale
