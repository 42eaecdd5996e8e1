/*
 * A problem raises its counter by one and goes straight to the engine's log, with the given place
 * after "track: ".
 */
#include "content/track/LayoutReport.h"

#include "engine/core/Log.h"

namespace Korvane::Dashvale {

void LayoutReport::Error(const std::string& where, const std::string& what) {
    ++errors_;
    engine::Log::Error("track: " + where + ": " + what);
}

void LayoutReport::Warning(const std::string& where, const std::string& what) {
    ++warnings_;
    engine::Log::Warning("track: " + where + ": " + what);
}

}  // namespace Korvane::Dashvale
