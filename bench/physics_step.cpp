#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

// The run's physics load: a three-lane road of boxes with obstacles standing on the middle lane
// moves towards a runner (one dynamic box) every step; whatever passed behind goes back to the
// front. The runner stands and runs on the road, jumps a little late at each obstacle so that
// it strikes the obstacle's top edge and lands on it, and is held near z 0 as the hero is.
constexpr int kRows = 100;
constexpr int kLanes = 3;
constexpr float kLaneWidth = 2.5f;
constexpr float kRowLength = 2.0f;
constexpr int kObstacleEvery = 10;  // rows
constexpr int kObstacles = kRows / kObstacleEvery;
constexpr int kBoxes = kRows * kLanes + kObstacles;
constexpr float kTrackSpeed = 10.0f;
constexpr float kWrapBehind = -20.0f;
constexpr float kJumpSpeed = 6.0f;
constexpr float kJumpAhead = 0.7f;      // the obstacle's face this far ahead of the runner's
constexpr float kHold = 4.0f;           // per second: how fast the runner is pulled back to z 0
constexpr int kChunk = 64;              // steps timed at a time on each side, in turn
constexpr float kStayDistance = 0.01f;  // the engine's: a touching pair stays so this near

// Where every box starts (the same for both worlds).
struct BoxStart {
    btVector3 half;
    btVector3 position;
    bool obstacle;
};

std::vector<BoxStart> Layout() {
    std::vector<BoxStart> boxes;
    boxes.reserve(kBoxes);
    for (int row = 0; row < kRows; ++row) {
        const float z = static_cast<float>(row) * kRowLength;
        for (int lane = 0; lane < kLanes; ++lane)
            boxes.push_back({btVector3(kLaneWidth / 2, 0.5f, kRowLength / 2),
                             btVector3(static_cast<float>(lane - 1) * kLaneWidth, -0.5f, z), false});
        if (row % kObstacleEvery == kObstacleEvery / 2)
            boxes.push_back({btVector3(kLaneWidth / 2, 0.5f, kRowLength / 2), btVector3(0, 0.5f, z), true});
    }
    return boxes;
}

// The margin the wrapper gives a box: thin boxes get a thinner one.
float MarginFor(const btVector3& half) {
    return std::min(0.04f, 0.5f * std::min({half.x(), half.y(), half.z()}));
}

float Wrapped(float z) {
    z -= kTrackSpeed * Time::fixedDeltaTime;
    return z < kWrapBehind ? z + kRows * kRowLength : z;
}

// The runner's steering, the same on both sides: it reads the body's place and velocity and
// the nearest obstacle ahead, and gives the velocity to set.
btVector3 Steer(const btVector3& p, const btVector3& v, float nearestFace) {
    btVector3 next(-kHold * p.x(), v.y(), -kHold * p.z());
    const bool grounded = std::abs(v.y()) < 0.05f && p.y() < 1.2f;
    const float gap = nearestFace - (p.z() + 0.5f);
    if (grounded && gap > 0.0f && gap < kJumpAhead) next.setY(kJumpSpeed);
    return next;
}

// --- through the engine --------------------------------------------------------------------------

class Counter final : public Component {
  public:
    void OnCollisionEnter(const Collision&) override { ++touching; }
    void OnCollisionExit(const Collision&) override { --touching; }
    int touching = 0;
};

class WrapperRun {
  public:
    WrapperRun() {
        for (const BoxStart& start : Layout()) {
            GameObject* box = GameObject::Create(start.obstacle ? "Obstacle" : "Road");
            box->transform()->SetPosition({start.position.x(), start.position.y(), start.position.z()});
            box->AddComponent<BoxCollider>()->size = {start.half.x() * 2, start.half.y() * 2,
                                                      start.half.z() * 2};
            boxes_.push_back(box->transform());
            if (start.obstacle) obstacles_.push_back(box->transform());
        }
        GameObject* hero = GameObject::Create("Hero");
        hero->transform()->SetPosition({0, 1, 0});
        hero->AddComponent<BoxCollider>()->size = {1, 2, 1};
        body_ = hero->AddComponent<Rigidbody>();
        body_->constraints = RigidbodyConstraints::FreezeRotation;
        counter_ = hero->AddComponent<Counter>();
        hero_ = hero->transform();
        world_.RunFrames(2, Time::fixedDeltaTime);  // Awake, OnEnable, the physics made
        physics_ = PhysicsWorld::Get();
    }

    void Control() {
        float face = 1e9f;
        for (const Transform* o : obstacles_) {
            const float z = o->localPosition().z - kRowLength / 2;
            if (z > hero_->localPosition().z) face = std::min(face, z);
        }
        const glm::vec3 p = hero_->localPosition(), v = body_->velocity();
        const btVector3 next = Steer({p.x, p.y, p.z}, {v.x, v.y, v.z}, face);
        body_->SetVelocity({next.x(), next.y(), next.z()});
    }

    // The timed part: the road moved by code, then one physics step with its callbacks.
    void Step() {
        for (Transform* box : boxes_) {
            glm::vec3 p = box->localPosition();
            p.z = Wrapped(p.z);
            box->SetLocalPosition(p);
        }
        physics_->OnFixedStep(Time::fixedDeltaTime);
    }

    int touching() const { return counter_->touching; }
    float heroY() const { return hero_->localPosition().y; }

  private:
    World world_;
    std::vector<Transform*> boxes_;
    std::vector<Transform*> obstacles_;
    Transform* hero_ = nullptr;
    Rigidbody* body_ = nullptr;
    Counter* counter_ = nullptr;
    PhysicsWorld* physics_ = nullptr;
};

// --- Bullet alone, with the same shapes, margins and settings -------------------------------------

class RawRun {
  public:
    RawRun()
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          heroBox_(btVector3(0.5f, 1.0f, 0.5f)) {
        current_.reserve(16);
        previous_.reserve(16);
        world_.setForceUpdateAllAabbs(false);
        broadphase_.setVelocityPrediction(2.0f);
        world_.setGravity(btVector3(0, -9.81f, 0));
        const std::vector<BoxStart> layout = Layout();
        shapes_.reserve(layout.size());
        objects_.reserve(layout.size());
        for (const BoxStart& start : layout) {
            auto shape = std::make_unique<btBoxShape>(start.half);
            shape->setMargin(MarginFor(start.half));
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), start.position));
            world_.addCollisionObject(object.get());
            object->forceActivationState(ISLAND_SLEEPING);
            if (start.obstacle) obstacles_.push_back(object.get());
            shapes_.push_back(std::move(shape));
            objects_.push_back(std::move(object));
        }
        // The engine gives every body a compound of its colliders.
        heroBox_.setMargin(MarginFor(heroBox_.getHalfExtentsWithMargin()));
        compound_.addChildShape(btTransform::getIdentity(), &heroBox_);
        btVector3 inertia;
        compound_.calculateLocalInertia(1.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &compound_, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(0, 1, 0));
        hero_ = std::make_unique<btRigidBody>(info);
        hero_->setSleepingThresholds(0.1f, 0.1f);
        hero_->setFlags(hero_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        hero_->setAngularFactor(btVector3(0, 0, 0));
        world_.addRigidBody(hero_.get());
        hero_->setGravity(btVector3(0, -9.81f, 0));
    }

    ~RawRun() {
        world_.removeRigidBody(hero_.get());
        for (auto& object : objects_) world_.removeCollisionObject(object.get());
    }

    void Control() {
        float face = 1e9f;
        const btVector3& p = hero_->getWorldTransform().getOrigin();
        for (const btCollisionObject* o : obstacles_) {
            const float z = o->getWorldTransform().getOrigin().z() - kRowLength / 2;
            if (z > p.z()) face = std::min(face, z);
        }
        hero_->setLinearVelocity(Steer(p, hero_->getLinearVelocity(), face));
        hero_->activate(true);
    }

    void Step() {
        for (auto& object : objects_) {
            btTransform& pose = object->getWorldTransform();
            pose.getOrigin().setZ(Wrapped(pose.getOrigin().z()));
            world_.updateSingleAabb(object.get());
        }
        world_.stepSimulation(Time::fixedDeltaTime, 0, Time::fixedDeltaTime);
        TrackContacts();
    }

    int touching() const { return touching_; }

  private:
    using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;

    // What a game on Bullet alone must do for enter and exit events, as the engine does: the
    // pairs touching now (a point overlapping, or within the stay distance for a pair already
    // touching), in a stable order, against those of the step before.
    void TrackContacts() {
        std::swap(previous_, current_);
        current_.clear();
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
            float nearest = std::numeric_limits<float>::infinity();
            for (int k = 0; k < m->getNumContacts(); ++k)
                nearest = std::min(nearest, m->getContactPoint(k).getDistance());
            Pair pair = std::minmax(m->getBody0(), m->getBody1());
            const bool was = std::binary_search(previous_.begin(), previous_.end(), pair);
            if (nearest <= 0.0f || (was && nearest <= kStayDistance)) current_.push_back(pair);
        }
        std::sort(current_.begin(), current_.end());
        size_t p = 0;
        for (const Pair& pair : current_) {
            while (p < previous_.size() && previous_[p] < pair) {
                --touching_;  // an exit
                ++p;
            }
            if (p < previous_.size() && previous_[p] == pair)
                ++p;
            else
                ++touching_;  // an enter
        }
        touching_ -= static_cast<int>(previous_.size() - p);
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btBoxShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<const btCollisionObject*> obstacles_;
    btBoxShape heroBox_;
    btCompoundShape compound_;
    std::unique_ptr<btRigidBody> hero_;
    std::vector<Pair> current_, previous_;
    int touching_ = 0;
};

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// The same world stepped through the engine and through Bullet alone, in turns of kChunk steps
// so both meet the same machine. Counters: microseconds per step of each, their ratio, the
// engine side's touching pairs per step (the runner on the road or an obstacle) and the
// engine side's allocations per step.
void BM_PhysicsStepRunnerOnMovingTrack(benchmark::State& state) {
    WrapperRun wrapper;
    RawRun raw;
    for (int i = 0; i < 120;
         ++i) {  // landed, pairs and manifolds in place, every box wrapped near the runner
        wrapper.Control();
        wrapper.Step();
        raw.Control();
        raw.Step();
    }
    double wrapperSeconds = 0, rawSeconds = 0;
    long steps = 0, touching = 0, rawTouching = 0, allocs = 0, airborne = 0;
    for (auto _ : state) {
        const long before = alloc_counter::Count();
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kChunk; ++i) {
            wrapper.Control();
            wrapper.Step();
            touching += wrapper.touching();
            airborne += wrapper.heroY() > 1.2f ? 1 : 0;
        }
        wrapperSeconds += Seconds(start);
        allocs += alloc_counter::Count() - before;
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < kChunk; ++i) {
            raw.Control();
            raw.Step();
            rawTouching += raw.touching();
        }
        rawSeconds += Seconds(start);
        steps += kChunk;
    }
    const double n = static_cast<double>(steps);
    state.counters["wrapper_us"] = benchmark::Counter(wrapperSeconds / n * 1e6);
    state.counters["raw_us"] = benchmark::Counter(rawSeconds / n * 1e6);
    state.counters["wrapper_to_raw"] = benchmark::Counter(rawSeconds > 0 ? wrapperSeconds / rawSeconds : 0.0);
    state.counters["contacts_per_step"] = benchmark::Counter(static_cast<double>(touching) / n);
    state.counters["raw_contacts_per_step"] = benchmark::Counter(static_cast<double>(rawTouching) / n);
    state.counters["above_road_share"] = benchmark::Counter(static_cast<double>(airborne) / n);
    state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(allocs) / n);
}
BENCHMARK(BM_PhysicsStepRunnerOnMovingTrack)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
