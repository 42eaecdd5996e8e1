/*
 * Tallies each problem by severity, then writes it to the engine log as "track: where: what";
 * neither tally is ever reset.
 */
#include "content/track/LayoutReport.h"

#include "engine/core/Log.h"

namespace Korvane::Dashvale {

void LayoutReport::Error(const std::string& where, const std::string& what) {
    ++_errors;
    engine::Log::Error("track: " + where + ": " + what);
}

void LayoutReport::Warning(const std::string& where, const std::string& what) {
    ++_warnings;
    engine::Log::Warning("track: " + where + ": " + what);
}

}  // namespace Korvane::Dashvale
