#pragma once
#include <btBulletCollisionCommon.h>

#include <cstdint>

namespace engine {

// Which pairs of Bullet objects Bullet should look at, and the layer collision matrix.
// A pair is kept when it could report something: at least one side moves with a rigid body, a
// solid pair needs a non-kinematic body, the two sides do not belong to the same body, and
// their layers collide. Colliders inside a compound are filtered one by one by the child
// callbacks installed with InstallChildFilter. Internal to the physics module.
class PairFilter final : public btOverlapFilterCallback {
  public:
    // The broadphase group bit the scene gives colliders fixed in place (static, not riding on
    // a body) when it places them, so that the filter tells two of them apart from their proxies.
    static constexpr int kFixedInPlace = 1 << 6;

    PairFilter();

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

    bool LayersCollide(int layer1, int layer2) const { return ((rows_[layer1] >> layer2) & 1u) != 0; }
    uint32_t Row(int layer) const { return rows_[layer]; }
    void SetIgnore(int layer1, int layer2, bool ignore);

    // Bullet's compound child callbacks are process-wide; they find the right matrix through
    // the colliders' scenes.
    static void InstallChildFilter();

  private:
    uint32_t rows_[32];
};

}  // namespace engine
