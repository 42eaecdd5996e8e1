#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

// What a track segment knows about itself: its code and length, the codes that may replace it,
// and the objects it shows, hides and resets when it is reused.
class TerrainInformation : public engine::Component {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    std::string codeTerrain = "A00";
    float lengthTerrain = 5.0f;
    std::vector<std::string> listTerrainRan;
    int percentRan = 0;
    // The replacement chance at the top speed; between the run's start speed and the cap the
    // chance moves linearly from percentRan to this, so a faster run meets its denser
    // alternatives more often. -1: percentRan at every speed.
    int percentRanTop = -1;
    bool supportMenu = true;
    ObjectRef objectTwoSide;
    ObjectRef containDisplays, containInsteads;
    ObjectRef coinDisplays, coinInsteads;
    std::vector<ObjectRef> listObjectChilds;

    // Collected by GetStart.
    std::vector<ObjectRef> listDisplays, listInsteads;
    std::vector<glm::vec3> listOriginPointDisplays, listOriginPointInsteads;

    int runReset = 0;
    int typeReset = 0;
    bool startReset = false;
    int handelPerTime = 10;

    // The replacement chance in percent at this world speed, `start` and `top` being the run's
    // start speed and its cap.
    float PercentRanAt(float speedGame, float start, float top) const;

    // Collects the segment's objects and their local positions; once per instance, when built.
    void GetStart();
    // Resets the segment for reuse: at once, or spread over the next frames (handelPerTime
    // objects each) when `handleSafe`, so that no frame resets a whole segment.
    void Restart(bool handleSafe);
    void Update() override;

  private:
    void ResetInstead(size_t index);
    void ResetDisplay(size_t index);
    bool collected_ = false;
};

}  // namespace Korvane::Dashvale
