/*
 * Keeps a list that pairs worlds with their physics and hands physics calls on to the Bullet scene
 * behind them. Get() looks up the current world, makes its physics on the first request and adds
 * it to that world as a system. From then on the system hooks drive it: fixed steps, destroyed
 * components and the end of the world. The last hook destroys the object, so a pointer from Get()
 * must not outlive its world.
 */
#include "engine/physics/PhysicsWorld.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/physics/detail/BulletScene.h"

namespace engine {
namespace {

struct Entry {
    World* world;
    std::unique_ptr<PhysicsWorld> physics;
};

// One physics world per World; main thread only, like the worlds themselves.
std::vector<Entry>& Registry() {
    static std::vector<Entry> registry;
    return registry;
}

}  // namespace

PhysicsWorld* PhysicsWorld::Get() {
    World* world = World::Current();
    if (!world) return nullptr;
    auto& registry = Registry();
    for (auto& entry : registry)
        if (entry.world == world) return entry.physics.get();
    // The constructor is private, so std::make_unique could not reach it; the plain new works
    // because this is a member.
    registry.push_back({world, std::unique_ptr<PhysicsWorld>(new PhysicsWorld())});
    // Points at the heap object, not the entry, so it stays good when the vector grows and moves
    // its entries.
    PhysicsWorld* physics = registry.back().physics.get();
    world->AddSystem(physics);
    return physics;
}

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<BulletScene>()) {}

// Defaulted here, where BulletScene is complete; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const {
    return scene_->gravity();
}
void PhysicsWorld::SetGravity(const glm::vec3& value) {
    scene_->SetGravity(value);
}
void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    scene_->IgnoreLayerCollision(layer1, layer2, ignore);
}
bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return scene_->GetIgnoreLayerCollision(layer1, layer2);
}
bool PhysicsWorld::queriesHitTriggers() const {
    return scene_->queriesHitTriggers();
}
void PhysicsWorld::SetQueriesHitTriggers(bool value) {
    scene_->SetQueriesHitTriggers(value);
}

// The scene syncs before it casts, so colliders moved since the last step are met where they are
// now.
bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           int layerMask, RaycastHit& hit, QueryTriggerInteraction triggers) {
    return scene_->Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                QueryTriggerInteraction triggers, std::vector<Collider*>& results) {
    return scene_->OverlapSphere(center, radius, layerMask, triggers, results);
}

void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
    scene_->Step(fixedDeltaTime);
}

void PhysicsWorld::OnComponentDestroyed(Component& component) {
    scene_->Forget(component);
}

void PhysicsWorld::OnWorldDestroyed() {
    auto& registry = Registry();
    for (auto it = registry.begin(); it != registry.end(); ++it)
        if (it->physics.get() == this) {
            // Moved out first, so the destructor runs after erase() has finished with the registry
            // and not in the middle of it.
            std::unique_ptr<PhysicsWorld> self = std::move(it->physics);
            registry.erase(it);
            return;  // `self` deletes this world's physics on the way out
        }
}

}  // namespace engine
