/*
 * Looks up each clip's catalog field, turns its play kind into a speed and builds the clip with
 * it; clips keep the order they were added in until Take moves them out.
 */
#include "content/models/ClipSet.h"

#include "engine/core/Log.h"

namespace Korvane::Dashvale {

ClipSet::ClipSet(std::span<const ClipField> catalog, const ClipSpeeds& speeds, const BodyReach& reach)
    : catalog_(catalog), speeds_(speeds), reach_(reach) {}

void ClipSet::Add(const PoseClipWriter& writer, float seconds) {
    const ClipField* field = ClipCatalog::OwnerOf(catalog_, writer.name());
    if (!field) {
        engine::Log::Error("ClipSet: no clip field is served by '" + writer.name() + "'");
        return;
    }
    clips_.push_back(writer.Build(seconds, ClipTiming::Speed(field->play, speeds_), reach_));
}

}  // namespace Korvane::Dashvale
