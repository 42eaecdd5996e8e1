/*
 * Turns a segment's displays into numbered arrangements. The constructor sorts displays by their
 * distinct outcomes: one outcome goes to fixed_, several become a choice, and count_ is the
 * product of the choices' sizes. Shown and Describe both read an arrangement's index as digits,
 * the first choice being the lowest, so they must walk choices_ in the same order. The pointers
 * lead into the segment, which has to stay alive and unmoved.
 */
#include "content/track/LayoutVariants.h"

#include <algorithm>

namespace Korvane::Dashvale {
namespace {

using Outcomes = std::vector<std::vector<const LayoutObject*>>;

// What one object can turn into: itself, or what its alternative can turn into (nothing when
// it has none). Links were checked for loops when read; the depth bound is a second guard.
Outcomes OutcomesOf(const TrackSegment& segment, const LayoutObject& o, int depth) {
    // With percentShow 50 and no alternative this gives two outcomes, {o} and {}; with 100 it
    // gives just {o}. A chain cut at depth 16 also ends in {}.
    Outcomes out;
    if (o.percentShow > 0) out.push_back({&o});
    if (o.percentShow < 100) {
        if (o.other >= 0 && depth < 16) {
            Outcomes rest = OutcomesOf(segment, segment.insteads[static_cast<size_t>(o.other)], depth + 1);
            out.insert(out.end(), rest.begin(), rest.end());
        } else {
            out.push_back({});
        }
    }
    return out;
}

std::vector<const LayoutObject*> Solids(const std::vector<const LayoutObject*>& objects) {
    std::vector<const LayoutObject*> solids;
    for (const LayoutObject* o : objects)
        if (InfoOf(o->kind).solid) solids.push_back(o);
    return solids;
}

}  // namespace

LayoutVariants::LayoutVariants(const TrackSegment& segment) : segment_(segment) {
    for (size_t d = 0; d < segment.displays.size(); ++d) {
        Outcomes outcomes = OutcomesOf(segment, segment.displays[d], 0);
        // Outcomes alike in their solids are one outcome; the first of them stands for the rest.
        Outcomes distinct;
        std::vector<std::vector<const LayoutObject*>> keys;
        for (auto& outcome : outcomes) {
            std::vector<const LayoutObject*> key = Solids(outcome);
            if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
            keys.push_back(std::move(key));
            distinct.push_back(std::move(outcome));
        }
        // A lone pick-up with percentShow 50 has the outcomes {o} and {}, both without solids, so
        // one is left and the pick-up counts as shown.
        if (distinct.size() == 1) {
            fixed_.insert(fixed_.end(), distinct[0].begin(), distinct[0].end());
        } else {
            count_ *= distinct.size();
            choices_.push_back({d, std::move(distinct)});
        }
    }
}

std::vector<const LayoutObject*> LayoutVariants::Shown(size_t i) const {
    std::vector<const LayoutObject*> shown = fixed_;
    for (const Choice& c : choices_) {
        // With choices of 2 and 3 outcomes, index 5 picks 5 % 2 = 1, then 5 / 2 = 2 picks 2 % 3 =
        // 2.
        const auto& outcome = c.outcomes[i % c.outcomes.size()];
        i /= c.outcomes.size();
        shown.insert(shown.end(), outcome.begin(), outcome.end());
    }
    return shown;
}

std::string LayoutVariants::Describe(size_t i) const {
    std::string text;
    for (const Choice& c : choices_) {
        const size_t pick = i % c.outcomes.size();
        i /= c.outcomes.size();
        const auto& outcome = c.outcomes[pick];
        const LayoutObject* display = &segment_.displays[c.display];
        // An outcome holds at most one object, so its front tells whether the display itself
        // stayed.
        if (!outcome.empty() && outcome.front() == display) continue;
        if (!text.empty()) text += ", ";
        text += "displays[" + std::to_string(c.display) + "] gave way";
        if (!outcome.empty())
            text += " to insteads[" + std::to_string(outcome.front() - segment_.insteads.data()) + "]";
    }
    return text;
}

}  // namespace Korvane::Dashvale
