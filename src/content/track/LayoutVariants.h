#pragma once
#include <string>
#include <vector>

#include "content/track/TrackSegment.h"

namespace Korvane::Dashvale {

// Every arrangement of obstacles a segment can show. Each display is shown or, by its
// percentShow, gives way to its alternative, which may itself give way in turn; the draws are
// independent. Only solids are told apart: two arrangements that differ in pick-ups alone are
// one arrangement here.
class LayoutVariants {
  public:
    explicit LayoutVariants(const TrackSegment& segment);

    size_t size() const { return count_; }
    // The objects shown in arrangement i (0 ≤ i < size()).
    std::vector<const LayoutObject*> Shown(size_t i) const;
    // Which displays gave way in arrangement i ("displays[2] gave way to insteads[0]"); empty
    // when nothing did.
    std::string Describe(size_t i) const;

  private:
    struct Choice {
        size_t display;
        std::vector<std::vector<const LayoutObject*>> outcomes;
    };

    const TrackSegment& segment_;
    std::vector<const LayoutObject*> fixed_;
    std::vector<Choice> choices_;
    size_t count_ = 1;
};

}  // namespace Korvane::Dashvale
