#pragma once
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// A tunnel's roof seen from the run camera, which follows high behind the runner: once the
// runner is inside, the roof lies between the camera and the runner and would hide the runner
// for the whole tunnel. The roof's picture (not its collider) is taken away while it stands
// between the two, so the tunnel reads as a cut-away: walls, the runner and the way ahead.
class TunnelRoof : public engine::Component {
  public:
    TunnelRoof() = default;
    TunnelRoof(const TunnelRoof&) = default;

    float halfLength = 0.0f;  // along the track, from the roof's centre
    float halfHeight = 0.0f;  // of the roof slab

    // A segment is switched off behind the camera and on again when placed ahead, where its
    // tunnel is seen whole: the roof comes back at once, not a frame after the track has moved.
    void OnEnable() override;
    void LateUpdate() override;

  private:
    bool BetweenCameraAndRunner() const;
    void Show(bool shown);
};

}  // namespace Korvane::Dashvale
