#pragma once
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class BulletCollider;

// Turns Bullet's contact manifolds into begin and end events per pair of colliders. After each
// step Collect() reads the touching points, groups them by pair (ordered by the colliders'
// instance ids, so the same scene gives the same order) and compares the set of touching pairs
// with the one of the previous step. A pair begins touching when a point overlaps and stays
// touching while a point is within kStayDistance, so a body resting on a surface (whose distance
// wavers around zero) does not flicker. All storage is reused from step to step.
// Internal to the physics module.
class ContactTracker {
  public:
    static constexpr float kStayDistance = 0.01f;

    struct Point {
        uint64_t idA = 0, idB = 0;
        BulletCollider* a = nullptr;
        BulletCollider* b = nullptr;
        uint32_t sequence = 0;
        glm::vec3 onA{0.0f}, onB{0.0f};
        glm::vec3 normalOnB{0.0f};  // from B towards A
        float distance = 0.0f;
    };
    struct Pair {
        uint64_t idA = 0, idB = 0;  // idA < idB
        BulletCollider* a = nullptr;
        BulletCollider* b = nullptr;
        bool trigger = false;
        uint32_t first = 0, count = 0;  // points of this step (enters only)
    };

    ContactTracker();

    void Collect(btDispatcher& dispatcher);
    const std::vector<Pair>& exits() const { return exits_; }
    const std::vector<Pair>& enters() const { return enters_; }
    const std::vector<Point>& points() const { return points_; }
    // The pairs touching after the last Collect.
    const std::vector<Pair>& touching() const { return current_; }
    // Drops, without an event, every pair of a collider that left the scene.
    void Forget(const BulletCollider* collider);
    void Clear();

  private:
    void AddManifold(const btPersistentManifold& manifold);
    void GroupPoints();

    std::vector<Point> points_;
    std::vector<Pair> candidates_;  // one per pair with points this step, in key order
    std::vector<Pair> current_, previous_;
    std::vector<Pair> exits_, enters_;
};

}  // namespace engine
