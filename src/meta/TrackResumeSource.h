#pragma once
#include <glm/glm.hpp>
#include <string>

namespace Korvane::Dashvale {

// What the end of a run needs from the track controller: where the next run resumes. The track
// controller component implements it and puts itself in Modules::terrainController.
class TrackResumeSource {
  public:
    // (theme index, segment index, first segment position, hero ground height). It also brings
    // the code list below up to date.
    virtual glm::vec4 GetPointRunTerrain() = 0;
    // Codes of the alternative segments still to come, joined by ";".
    virtual std::string GetListCodeTerrain() const = 0;

  protected:
    ~TrackResumeSource() = default;
};

}  // namespace Korvane::Dashvale
